/*
 * Builds the data-aware line edit on the same DataText helper as DBComboBox, with the QLineEdit
 * serving as both the widget and its text area; every data-source, length, read-only and
 * write-back call is forwarded to it. Keys run the shared hooks and then DataText's refusal check
 * before QLineEdit sees them. A left click released over the edit runs onClick, and focus entry
 * and exit go to DataText.
 */
#include "DBEdit.h"

#include "Colors.h"
#include "DataText.h"

#include <QMouseEvent>

namespace dbcontrols {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent) {
    // The display callback calls QLineEdit::setText directly, bypassing this class's setText, so
    // showing a field value is not counted as a user change.
    text_ = std::make_unique<DataText>(this, this, this, [this](const QString& t) {
        if (t != text())
            QLineEdit::setText(t); // an equal text keeps the cursor and the selection
    });
}

DBEdit::~DBEdit() = default;

void DBEdit::setDataSource(sqlclient::DataSource* source) {
    text_->link().setDataSource(source);
}

sqlclient::DataSource* DBEdit::dataSource() const {
    return text_->link().dataSource();
}

void DBEdit::setDataField(const QString& name) {
    text_->link().setFieldName(name);
}

QString DBEdit::dataField() const {
    return text_->link().fieldName();
}

sqlclient::Field* DBEdit::field() const {
    return text_->field();
}

void DBEdit::setMaxLength(int length) {
    // The limit is kept by DataText; QLineEdit's own maxLength is not set here.
    text_->setMaxLength(length);
}

int DBEdit::maxLength() const {
    return text_->maxLength();
}

void DBEdit::setReadOnly(bool readOnly) {
    text_->setReadOnly(readOnly);
}

bool DBEdit::isReadOnly() const {
    return text_->isReadOnly();
}

void DBEdit::setText(const QString& text) {
    // Unlike the display callback, this goes through DataText, which counts it as a change.
    text_->setText(text);
}

bool DBEdit::modified() const {
    return text_->link().modified();
}

void DBEdit::reset() {
    text_->link().reset();
}

void DBEdit::updateRecord() {
    text_->link().updateRecord();
}

void DBEdit::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor DBEdit::color() const {
    return backgroundColor(this);
}

void DBEdit::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    // The text passed is the forwarded event's, which differs from e's when onKeyPress swapped the
    // character.
    if (text_->keyRefused(key.typed, changesText(key.event, key.typed), key.event->text())) {
        e->accept(); // nothing can change: the key goes nowhere
        return;
    }
    QLineEdit::keyPressEvent(key.event);
    e->setAccepted(key.event->isAccepted());
}

void DBEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // Only a left release inside the widget counts, so a drag ending outside runs no onClick; the
    // base class has already placed the cursor when onClick runs.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        run(onClick);
}

void DBEdit::contextMenuEvent(QContextMenuEvent* e) {
    // False means no pop-up menu is set, so QLineEdit's standard menu shows.
    if (!dispatchContextMenu(e))
        QLineEdit::contextMenuEvent(e);
}

void DBEdit::controlEntered() {
    text_->entered();
}

bool DBEdit::controlExiting() {
    return text_->exiting();
}

void DBEdit::controlExited() {
    text_->exited();
}

} // namespace dbcontrols
