#pragma once
// What DBEdit and DBComboBox share: the text of a one-line editor tied to
// one field of a data source (FieldLink). It shows the field, formatted
// outside the focus and plain under it, from its start; counts a text that
// differs from the field as a change (typed, or set by code); keeps the
// editor read-only whenever the control's own option says so or the data
// set cannot take a change from it; writes the text back when the data
// source asks; limits what the user brings in to the control's own length,
// or else to the size of a text field; and treats the keys both controls
// share alike (Esc bringing the field back, characters the field cannot hold
// refused with a beep, AutoEdit before a change).

#include "FieldLink.h"

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;

namespace dbcontrols {

class ControlEvents;
class EntryValidator;

class DataText : public QObject {
    Q_OBJECT
public:
    // control: the data-aware control (its hooks say whether it is entered);
    // editor: where its text is typed; show: how the control shows a text.
    DataText(QWidget* control, QLineEdit* editor, const ControlEvents* events,
             std::function<void(const QString&)> show);
    ~DataText() override;

    FieldLink& link() { return *link_; }
    sqlclient::Field* field() const { return link_->field(); }

    void setMaxLength(int length); // 0: the field's size, for a text field
    int maxLength() const { return maxLength_; }
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }

    // Text set by code: a change like typing, written at once while the
    // data set is editing. Control characters become blanks.
    void setText(const QString& text);
    // Shows the field again (a new row, a cancel, the focus coming or going).
    void showField();
    // Shows text as the field's own: no change, from its start.
    void display(const QString& text);
    // Runs change to the editor's text without counting it as a change.
    void quietly(const std::function<void()>& change);

    // True when a key must go no further: Esc in a changed box (the field
    // comes back), a character the field cannot hold (with a beep), a key
    // that would change the text while no change can be made. text is the
    // key's whole text: a key may bring several characters at once (one
    // outside the basic plane comes as two halves), each judged alike.
    bool keyRefused(QChar typed, bool changesText, const QString& text = {});
    // The text may change now: not read-only, the data set editing or put
    // into edit state for this control (AutoEdit).
    bool canChange();

    void entered();
    bool exiting();
    void exited();

private:
    void updateReadOnly();

    QWidget* control_;
    QLineEdit* editor_;
    const ControlEvents* events_;
    std::function<void(const QString&)> show_;
    FieldLink* link_;
    EntryValidator* validator_;
    int maxLength_ = 0;
    bool readOnly_ = false;
    bool loading_ = false;
};

} // namespace dbcontrols
