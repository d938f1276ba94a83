#include "DBComboBox.h"

#include "Colors.h"
#include "EntryValidator.h"
#include "FieldLink.h"
#include "FieldText.h"
#include "platform/Messages.h"
#include "sqlclient/SqlError.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QWheelEvent>

namespace dbcontrols {

namespace {

// Keys with which a closed combo box steps to another item.
bool changesItem(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return !(e->modifiers() & Qt::AltModifier); // Alt+Down opens the list
    default:
        return false;
    }
}

} // namespace

DBComboBox::DBComboBox(QWidget* parent)
    : QComboBox(parent), link_(new FieldLink(this)), validator_(new EntryValidator(this)) {
    setEditable(true);
    setInsertPolicy(NoInsert); // Enter never adds the typed text to the items
    validator_->accepts = [this](QChar c) {
        sqlclient::Field* f = link_ ? link_->field() : nullptr;
        return f && acceptsChar(*f, c);
    };
    lineEdit()->setValidator(validator_);
    link_->onDataChange = [this] { showField(); };
    link_->onEditingChange = [this] { updateReadOnly(); };
    link_->onUpdateData = [this] { setFieldText(*link_->field(), currentText()); };
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& t) {
        validator_->baseline = t.size();
        if (!loading_ && link_)
            link_->setModified();
    });
    connect(this, &QComboBox::activated, this, [this] { run(onClick); });
    updateReadOnly();
}

// The link goes first, so that nothing the data source says while the
// widget is being torn down reaches it.
DBComboBox::~DBComboBox() {
    delete link_;
    link_ = nullptr;
}

void DBComboBox::setDataSource(sqlclient::DataSource* source) {
    link_->setDataSource(source);
}

sqlclient::DataSource* DBComboBox::dataSource() const {
    return link_->dataSource();
}

void DBComboBox::setDataField(const QString& name) {
    link_->setFieldName(name);
}

QString DBComboBox::dataField() const {
    return link_->fieldName();
}

sqlclient::Field* DBComboBox::field() const {
    return link_->field();
}

void DBComboBox::setItems(const QStringList& items) {
    loading_ = true;
    const QString shown = currentText();
    clear();
    addItems(items);
    showText(shown);
    loading_ = false;
}

void DBComboBox::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateReadOnly();
}

void DBComboBox::updateReadOnly() {
    lineEdit()->setReadOnly(readOnly_ || !link_->editing() || !link_->canModify());
}

void DBComboBox::setText(const QString& text) {
    validator_->baseline = text.size();
    showText(text);
    if (link_->editing())
        link_->updateRecord();
}

bool DBComboBox::modified() const {
    return link_->modified();
}

void DBComboBox::reset() {
    link_->reset();
}

void DBComboBox::updateRecord() {
    link_->updateRecord();
}

void DBComboBox::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor DBComboBox::color() const {
    return backgroundColor(this);
}

void DBComboBox::showText(const QString& text) {
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != currentIndex())
        setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

void DBComboBox::showField() {
    QString t;
    if (sqlclient::Field* f = link_->field())
        t = entered() ? dbcontrols::editText(*f) : dbcontrols::displayText(*f);
    loading_ = true;
    validator_->baseline = t.size();
    showText(t);
    loading_ = false;
}

void DBComboBox::showPopup() {
    if (readOnly_ || !link_->edit())
        return;
    QComboBox::showPopup();
}

void DBComboBox::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    QKeyEvent* ev = key.event;
    const QChar c = key.typed;
    if (c.unicode() == 27 && link_->modified()) {
        link_->reset();
        lineEdit()->selectAll();
        e->accept();
        return;
    }
    if (!c.isNull() && c.unicode() >= 32) {
        sqlclient::Field* f = link_->field();
        if (!f || !acceptsChar(*f, c)) {
            e->accept();
            return;
        }
    }
    if ((changesText(ev, c) || changesItem(ev)) && (readOnly_ || !link_->edit())) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(ev);
    e->setAccepted(ev->isAccepted());
}

void DBComboBox::wheelEvent(QWheelEvent* e) {
    // The wheel passing over the box starts no edit.
    if (readOnly_ || !link_->editing()) {
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void DBComboBox::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QComboBox::contextMenuEvent(e);
}

void DBComboBox::controlEntered() {
    if (!link_->modified())
        showField();
}

bool DBComboBox::controlExiting() {
    try {
        link_->updateRecord();
    } catch (const sqlclient::SqlError& error) {
        setFocus(Qt::OtherFocusReason);
        lineEdit()->selectAll();
        platform::showError(error.message());
        return false;
    }
    return true;
}

void DBComboBox::controlExited() {
    if (!link_->modified())
        showField();
}

} // namespace dbcontrols
