/*
 * Keeps a one-line editor and one field in step, through a FieldLink. The constructor points the
 * link's callbacks at showField, updateReadOnly and a write of the editor's text, and fills the
 * validator's accepts and limit hooks. loading_ tells text shown for the field, set inside
 * quietly, from a real change: only a text change made while loading_ is false marks the link
 * modified. The focus hooks (entered, exiting, exited) show the field plain while the box is
 * entered and formatted otherwise, and write the pending text on leaving.
 */
#include "DataText.h"

#include "ControlEvents.h"
#include "EntryValidator.h"
#include "FieldText.h"
#include "platform/Beep.h"
#include "platform/Messages.h"
#include "sqlclient/Field.h"
#include "sqlclient/SqlError.h"

#include <QLineEdit>

namespace dbcontrols {

DataText::DataText(QWidget* control, QLineEdit* editor, const ControlEvents* events,
                   std::function<void(const QString&)> show)
    : control_(control), editor_(editor), events_(events), show_(std::move(show)), link_(new FieldLink(this)),
      validator_(new EntryValidator(editor)) {
    // With no field bound, every character is refused.
    validator_->accepts = [this](QChar c) {
        sqlclient::Field* f = link_->field();
        return f && acceptsChar(*f, c);
    };
    // The control's own length wins; otherwise a String or FixedChar field gives its size and any
    // other field 0, meaning no limit. Example: maxLength_ 0 and a String field of size 40 give
    // 40.
    validator_->limit = [this] {
        if (maxLength_ > 0)
            return maxLength_;
        const sqlclient::Field* f = link_->field();
        const bool text =
            f && (f->dataType() == sqlclient::FieldType::String || f->dataType() == sqlclient::FieldType::FixedChar);
        return text ? f->size() : 0;
    };
    link_->onDataChange = [this] { showField(); };
    link_->onEditingChange = [this] { updateReadOnly(); };
    // FieldLink calls this only after canModify, which needs a field, so the dereference has one.
    link_->onUpdateData = [this] { setFieldText(*link_->field(), editor_->text()); };
    connect(editor_, &QLineEdit::textChanged, this, [this] {
        if (!loading_)
            link_->setModified();
    });
    updateReadOnly();
}

// The validator stays with the editor a little longer than this object.
DataText::~DataText() {
    // Both hooks capture this. Once cleared, validate falls back to no limit and any Windows-1252
    // character.
    validator_->accepts = nullptr;
    validator_->limit = nullptr;
}

void DataText::setMaxLength(int length) {
    // A negative length counts as 0, the field's size.
    maxLength_ = std::max(length, 0);
}

void DataText::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateReadOnly();
}

void DataText::updateReadOnly() {
    editor_->setReadOnly(readOnly_ || !link_->editing() || !link_->canModify());
}

void DataText::setText(const QString& text) {
    // This is not run through quietly, so textChanged marks the link modified. While the data set
    // is editing, updateRecord then writes the text at once.
    const QString t = withoutControls(text);
    validator_->before = t; // passes whole
    show_(t);
    if (link_->editing())
        link_->updateRecord();
}

void DataText::showField() {
    QString t;
    if (sqlclient::Field* f = link_->field())
        t = withoutControls(events_->entered() ? editText(*f) : displayText(*f));
    display(t);
}

void DataText::display(const QString& text) {
    // Compared before showing, since afterwards the texts are equal.
    const bool changed = editor_->text() != text;
    quietly([&] {
        validator_->before = text;
        show_(text);
    });
    // A long text shows from its start: on another row, and whenever the
    // box is not the one being typed into.
    if (changed || !events_->entered())
        editor_->setCursorPosition(0);
}

void DataText::quietly(const std::function<void()>& change) {
    const bool was = loading_;
    loading_ = true;
    change();
    // The earlier value is restored rather than false, so a nested quietly call does not end the
    // outer one early.
    loading_ = was;
}

bool DataText::keyRefused(QChar typed, bool changesText, const QString& text) {
    // Esc only acts on a pending change; with none, it falls through like any other key.
    if (typed.unicode() == 27 && link_->modified()) {
        link_->reset();
        editor_->selectAll();
        return true;
    }
    // A key with no single typed character is judged by its whole text only when that holds more
    // than one character, such as a surrogate pair.
    const QString brought = !typed.isNull() ? QString(typed) : text.size() > 1 ? text : QString();
    if (!brought.isEmpty() && brought[0].unicode() >= 32) {
        sqlclient::Field* f = link_->field();
        if (!f || !acceptsText(*f, brought)) {
            // No field: the key is still refused, but without a beep.
            if (f)
                platform::beep();
            return true;
        }
    }
    return changesText && !canChange();
}

bool DataText::canChange() {
    // readOnly_ short-circuits, so a read-only control never starts an edit.
    return !readOnly_ && link_->edit();
}

void DataText::entered() {
    if (!link_->modified())
        showField(); // the plain value, ready to be changed
}

bool DataText::exiting() {
    try {
        // On an SqlError the change stays pending, because FieldLink rethrows before reset. Focus
        // goes back to the control with its text selected, and false tells the caller not to let
        // the focus leave.
        link_->updateRecord();
    } catch (const sqlclient::SqlError& error) {
        control_->setFocus(Qt::OtherFocusReason);
        editor_->selectAll();
        platform::showError(error.message());
        return false;
    }
    return true;
}

void DataText::exited() {
    if (!link_->modified())
        showField(); // formatted again
}

} // namespace dbcontrols
