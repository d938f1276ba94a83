#include "DBGrid.h"

#include "EntryValidator.h"
#include "FieldText.h"

#include "platform/Messages.h"
#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/DataSource.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>

namespace dbcontrols {

// Lets the screen colour each cell before the standard drawing paints it.
class DBGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_->onDrawColumnCell)
            return;
        const bool selected = grid_->model_ && index.row() == grid_->model_->currentRow();
        Cell cell{index.row() + 1, index.column(), selected, *option};
        grid_->onDrawColumnCell(cell);
        // A background chosen by the screen replaces the view's own.
        if (option->backgroundBrush.style() != Qt::NoBrush)
            option->palette.setBrush(QPalette::Highlight, option->backgroundBrush);
    }

    // A cell's editor takes what the field can hold, as the edit boxes do:
    // characters of its code page, no control characters, at most the
    // field's size.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return editor;
        // The field is looked up at each key: the model's columns are made
        // again when its data set reopens.
        const auto field = [grid = grid_, column = index.column()]() -> sqlclient::Field* {
            return grid->model_ ? grid->model_->fieldAt(column) : nullptr;
        };
        auto* guard = new EntryValidator(line);
        guard->accepts = [field](QChar c) {
            const sqlclient::Field* f = field();
            return !f || acceptsChar(*f, c);
        };
        guard->limit = [field] {
            const sqlclient::Field* f = field();
            const bool text = f && (f->dataType() == sqlclient::FieldType::String ||
                                    f->dataType() == sqlclient::FieldType::FixedChar);
            return text ? f->size() : 0;
        };
        return editor;
    }

    // The grid's hooks see an editor's keys before the editor's own
    // handling (Enter closing it, Esc reverting it).
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && object->isWidgetType() &&
            grid_->editorKeyPress(static_cast<QWidget*>(object), static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    DBGrid* grid_;
};

DBGrid::DBGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new Delegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(true);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    setReadOnly(false); // editable until a screen says otherwise: typing opens the cell
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(sqlclient::DataSource* source) {
    if (source_ == source)
        return;
    source_ = source;
    rebuild();
}

void DBGrid::setColumns(const QList<Column>& columns) {
    columns_ = columns;
    rebuild();
}

void DBGrid::rebuild() {
    auto* old = model_;
    model_ = nullptr;
    if (source_ && source_->dataSet()) {
        model_ = new sqlclient::ClientDataSetModel(source_->dataSet(), this);
        QStringList names, titles;
        for (const Column& c : columns_) {
            names << c.field;
            titles << c.title;
        }
        model_->setColumns(names);
        model_->setTitles(titles);
        model_->setReadOnly(readOnly_);
    }
    setModel(model_);
    delete old;
    if (!model_)
        return;
    // A reset (open, close, refresh) lays the header out anew at its default
    // widths; connected after the view, the chosen widths come back after it.
    connect(model_, &QAbstractItemModel::modelReset, this, &DBGrid::applyWidths);
    model_->followCurrentRow(selectionModel());
    applyWidths();
}

void DBGrid::applyWidths() {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].width >= 0)
            setColumnWidth(i, columns_[i].width);
}

void DBGrid::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (model_)
        model_->setReadOnly(readOnly);
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setRowSelect(bool rowSelect) {
    setSelectionBehavior(rowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DBGrid::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    if (rowKey(key.event)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(key.event);
    e->setAccepted(key.event->isAccepted());
}

bool DBGrid::editorKeyPress(QWidget* editor, QKeyEvent* e) {
    if (forwarding_)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        commitData(editor);
    Key key;
    if (!dispatchKey(e, key))
        return true;
    if (!key.replacement)
        return false;
    forwarding_ = true;
    QCoreApplication::sendEvent(editor, key.replacement.get());
    forwarding_ = false;
    return true;
}

bool DBGrid::rowKey(QKeyEvent* e) {
    sqlclient::ClientDataSet* ds = source_ ? source_->dataSet() : nullptr;
    if (readOnly_ || !ds || !ds->active() || !source_->enabled)
        return false;
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    if (e->key() == Qt::Key_Insert && mods == Qt::NoModifier) {
        ds->insert();
        return true;
    }
    if (e->key() == Qt::Key_Delete && (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        if (ds->visibleRowCount() > 0 && platform::confirmYesNo(QStringLiteral("Excluir registro?")))
            ds->remove();
        return true;
    }
    // Down from the last row opens a new one, unless that row is a new one
    // still untouched.
    if (e->key() == Qt::Key_Down && mods == Qt::NoModifier && ds->currentIndex() == ds->visibleRowCount() - 1 &&
        !(ds->state() == sqlclient::ClientDataSet::State::Insert && !ds->modified())) {
        ds->append();
        return true;
    }
    // Typing into an empty grid types into a new row.
    if (ds->visibleRowCount() == 0 && !typedChar(e).isNull() && typedChar(e).unicode() >= 32)
        ds->insert();
    return false;
}

void DBGrid::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QTableView::contextMenuEvent(e);
}

} // namespace dbcontrols
