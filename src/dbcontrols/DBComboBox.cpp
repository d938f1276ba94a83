/*
 * Wraps QComboBox around a DataText helper that holds the field link; the box forwards its
 * data-source, read-only and write-back calls to it and gives it showText as the way field values
 * are displayed. Key presses run the shared hooks first, then ask DataText whether the key may go
 * through before the base class sees it. Opening the list and the wheel are checked against
 * DataText in the same way, and focus entry and exit are handed to it.
 */
#include "DBComboBox.h"

#include "Colors.h"
#include "DataText.h"
#include "platform/ErrorReport.h"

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
        // Any other modifier, such as Ctrl+Down, still counts as stepping the item.
        return !(e->modifiers() & Qt::AltModifier); // Alt+Down opens the list
    default:
        return false;
    }
}

} // namespace

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent) {
    // Editable first: lineEdit() is null on a non-editable combo box, and DataText below is given
    // it.
    setEditable(true);
    setInsertPolicy(NoInsert); // Enter never adds the typed text to the items
    // Field values arrive through showText, so a value equal to an item also selects that item.
    text_ = std::make_unique<DataText>(this, lineEdit(), this, [this](const QString& t) { showText(t); });
    // activated fires only on user picks, not on setCurrentIndex from showText, so showing a
    // record never runs onClick.
    connect(this, &QComboBox::activated, this, platform::reported([this] { run(onClick); }));
}

DBComboBox::~DBComboBox() = default;

void DBComboBox::setDataSource(sqlclient::DataSource* source) {
    text_->link().setDataSource(source);
}

sqlclient::DataSource* DBComboBox::dataSource() const {
    return text_->link().dataSource();
}

void DBComboBox::setDataField(const QString& name) {
    text_->link().setFieldName(name);
}

QString DBComboBox::dataField() const {
    return text_->link().fieldName();
}

sqlclient::Field* DBComboBox::field() const {
    return text_->field();
}

void DBComboBox::setItems(const QStringList& items) {
    // The shown text is kept before clear() empties the box and is displayed again afterwards, so
    // changing the items leaves the value as it was.
    const QString shown = currentText();
    text_->quietly([&] {
        clear();
        addItems(items);
    });
    text_->display(shown);
}

void DBComboBox::setReadOnly(bool readOnly) {
    text_->setReadOnly(readOnly);
}

bool DBComboBox::isReadOnly() const {
    return text_->isReadOnly();
}

void DBComboBox::setText(const QString& text) {
    text_->setText(text);
}

bool DBComboBox::modified() const {
    return text_->link().modified();
}

void DBComboBox::reset() {
    text_->link().reset();
}

void DBComboBox::updateRecord() {
    text_->link().updateRecord();
}

void DBComboBox::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor DBComboBox::color() const {
    return backgroundColor(this);
}

void DBComboBox::showText(const QString& text) {
    // Items {"A","B"} with text "C": findText gives -1, setCurrentIndex(-1) empties the edit text,
    // and setEditText then puts "C" back. The comparisons skip calls that would change nothing.
    const int index = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index != currentIndex())
        setCurrentIndex(index);
    if (currentText() != text)
        setEditText(text);
}

void DBComboBox::showPopup() {
    // Every way of opening the list, mouse or keyboard, goes through showPopup, so all of them
    // stay closed when no change can start.
    if (!text_->canChange())
        return;
    QComboBox::showPopup();
}

void DBComboBox::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    // Item-stepping keys count as changes along with text-changing ones, so Up on a box that
    // cannot change goes nowhere.
    if (text_->keyRefused(key.typed, changesText(key.event, key.typed) || changesItem(key.event), key.event->text())) {
        e->accept();
        return;
    }
    QComboBox::keyPressEvent(key.event);
    // The possibly replaced event's outcome is copied back to the original, so parents see whether
    // the key was used.
    e->setAccepted(key.event->isAccepted());
}

void DBComboBox::wheelEvent(QWheelEvent* e) {
    // The wheel passing over the box starts no edit.
    if (text_->isReadOnly() || !text_->link().editing()) {
        // Ignored, the wheel goes on to the parent, so a scroll area under the box still scrolls.
        e->ignore();
        return;
    }
    QComboBox::wheelEvent(e);
}

void DBComboBox::contextMenuEvent(QContextMenuEvent* e) {
    // False means no pop-up menu is set, so the combo box's standard menu shows.
    if (!dispatchContextMenu(e))
        QComboBox::contextMenuEvent(e);
}

void DBComboBox::controlEntered() {
    text_->entered();
}

bool DBComboBox::controlExiting() {
    return text_->exiting();
}

void DBComboBox::controlExited() {
    text_->exited();
}

} // namespace dbcontrols
