#pragma once
// Guards what the user brings into a one-line box, however it arrives
// (typed, pasted, dropped, from an input method). Only the characters the
// change brings in are looked at: of several lines the first is kept, a tab
// becomes a blank and other control characters are left out; a character
// the box cannot take is left out with a beep and the rest kept; and what
// goes past the limit is cut, with a beep, to the room left, as the classic
// edit boxes limit typing. A text the box is given by code passes whole (set
// `before` to it first): a field of 70 characters shows whole in a box that
// takes 40 typed ones, and deleting from it is allowed.

#include <QValidator>

#include <functional>

class QLineEdit;

namespace dbcontrols {

class EntryValidator : public QValidator {
    Q_OBJECT
public:
    // Installs itself as edit's validator and follows its text.
    explicit EntryValidator(QLineEdit* edit);

    // The most characters the user may bring the text to; unset or 0: no limit.
    std::function<int()> limit;
    // The characters the box takes; unset: any Windows-1252 character.
    std::function<bool(QChar)> accepts;
    // The text before the next change.
    QString before;

    State validate(QString& input, int& pos) const override;
};

// A control character: C0, DEL or C1.
bool isControl(QChar c);

// A text fit for a one-line box: every control character (a line break, a
// tab...) becomes a blank, a CR LF pair one blank.
QString withoutControls(const QString& text);

} // namespace dbcontrols
