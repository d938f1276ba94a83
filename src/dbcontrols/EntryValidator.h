#pragma once
// Guards what the user enters into an edit box, however it arrives (typed,
// pasted, dropped): a character the box cannot take refuses the change, and
// a maximum length stops the text from growing past it, as the classic edit
// boxes limit typing. A text set by code is never cut: a field of 70
// characters shows whole in a box that takes 40 typed ones, and deleting from
// it is allowed.

#include <QValidator>

#include <functional>

namespace dbcontrols {

class EntryValidator : public QValidator {
    Q_OBJECT
public:
    explicit EntryValidator(QObject* parent = nullptr);

    int maxLength = 0; // 0: no limit
    // The characters the box takes; unset: any Windows-1252 character.
    std::function<bool(QChar)> accepts;
    // The length of the text before the next change; the box updates it on
    // every change.
    qsizetype baseline = 0;

    State validate(QString& input, int& pos) const override;
};

} // namespace dbcontrols
