#include "DBEdit.h"

#include "Colors.h"
#include "EntryValidator.h"
#include "FieldLink.h"
#include "FieldText.h"
#include "platform/Messages.h"
#include "sqlclient/SqlError.h"

#include <QMouseEvent>

namespace dbcontrols {

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), link_(new FieldLink(this)), validator_(new EntryValidator(this)) {
    validator_->accepts = [this](QChar c) {
        sqlclient::Field* f = link_ ? link_->field() : nullptr;
        return f && acceptsChar(*f, c);
    };
    setValidator(validator_);
    link_->onDataChange = [this] { showField(); };
    link_->onEditingChange = [this] { updateReadOnly(); };
    link_->onUpdateData = [this] { setFieldText(*link_->field(), text()); };
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        validator_->baseline = t.size();
        if (!loading_ && link_)
            link_->setModified();
    });
    updateReadOnly();
}

// The link goes first, so that nothing the data source says while the
// widget is being torn down reaches it.
DBEdit::~DBEdit() {
    delete link_;
    link_ = nullptr;
}

void DBEdit::setDataSource(sqlclient::DataSource* source) {
    link_->setDataSource(source);
}

sqlclient::DataSource* DBEdit::dataSource() const {
    return link_->dataSource();
}

void DBEdit::setDataField(const QString& name) {
    link_->setFieldName(name);
}

QString DBEdit::dataField() const {
    return link_->fieldName();
}

sqlclient::Field* DBEdit::field() const {
    return link_->field();
}

void DBEdit::setMaxLength(int length) {
    validator_->maxLength = std::max(length, 0);
}

int DBEdit::maxLength() const {
    return validator_->maxLength;
}

void DBEdit::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateReadOnly();
}

void DBEdit::updateReadOnly() {
    QLineEdit::setReadOnly(readOnly_ || !link_->editing() || !link_->canModify());
}

void DBEdit::setText(const QString& text) {
    validator_->baseline = text.size();
    QLineEdit::setText(text);
    if (link_->editing())
        link_->updateRecord();
}

bool DBEdit::modified() const {
    return link_->modified();
}

void DBEdit::reset() {
    link_->reset();
}

void DBEdit::updateRecord() {
    link_->updateRecord();
}

void DBEdit::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor DBEdit::color() const {
    return backgroundColor(this);
}

void DBEdit::showField() {
    QString t;
    if (sqlclient::Field* f = link_->field())
        t = entered() ? dbcontrols::editText(*f) : dbcontrols::displayText(*f);
    if (t == text())
        return; // keeps the cursor and the selection where they are
    loading_ = true;
    validator_->baseline = t.size();
    QLineEdit::setText(t);
    loading_ = false;
}

void DBEdit::keyPressEvent(QKeyEvent* e) {
    Key key;
    if (!dispatchKey(e, key))
        return;
    QKeyEvent* ev = key.event;
    const QChar c = key.typed;
    if (c.unicode() == 27 && link_->modified()) {
        link_->reset();
        selectAll();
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
    if (changesText(ev, c) && (readOnly_ || !link_->edit())) {
        e->accept(); // nothing can change: the key goes nowhere
        return;
    }
    QLineEdit::keyPressEvent(ev);
    e->setAccepted(ev->isAccepted());
}

void DBEdit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        run(onClick);
}

void DBEdit::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QLineEdit::contextMenuEvent(e);
}

void DBEdit::controlEntered() {
    if (!link_->modified())
        showField(); // the plain value, ready to be changed
}

bool DBEdit::controlExiting() {
    try {
        link_->updateRecord();
    } catch (const sqlclient::SqlError& error) {
        setFocus(Qt::OtherFocusReason);
        selectAll();
        platform::showError(error.message());
        return false;
    }
    return true;
}

void DBEdit::controlExited() {
    if (!link_->modified())
        showField(); // formatted again
}

} // namespace dbcontrols
