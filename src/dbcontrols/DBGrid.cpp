#include "DBGrid.h"

#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/DataSource.h"

#include <QContextMenuEvent>
#include <QHeaderView>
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

    // Enter and Esc typed in a cell editor reach the grid's key hooks, as a
    // classic grid hands its in-place editor's keys to the grid: Enter once
    // the editor has written its text into the row, Esc once it has dropped
    // it. Grids without key hooks keep the standard editor keys.
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::KeyPress && (grid_->onKeyDown || grid_->onKeyPress)) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter || key->key() == Qt::Key_Escape) {
                if (enter)
                    emit commitData(editor);
                emit closeEditor(editor, enter ? NoHint : RevertModelCache);
                grid_->editorKey(key);
                return true;
            }
        }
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
    // A reset (open, close, refresh) lays the header out anew: the widths
    // follow once the header has done so, hence connected after it.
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
    QTableView::keyPressEvent(key.event);
    e->setAccepted(key.event->isAccepted());
}

void DBGrid::editorKey(QKeyEvent* e) {
    Key key;
    dispatchKey(e, key);
}

void DBGrid::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QTableView::contextMenuEvent(e);
}

} // namespace dbcontrols
