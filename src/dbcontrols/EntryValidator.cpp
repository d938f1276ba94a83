/*
 * Filters what enters a one-line box. The validator compares each new text with before to find the
 * span the change brought in, keeps what the box may hold within the limit, and rewrites input and
 * cursor to match. withoutControls readies text set by code, which passes whole once before holds
 * it.
 */
#include "EntryValidator.h"

#include "platform/Beep.h"
#include "platform/Win1252.h"

#include <QLineEdit>

#include <algorithm>

namespace dbcontrols {

bool isControl(QChar c) {
    const char16_t u = c.unicode();
    // C0 below 32, DEL at 127, and C1 up to 159.
    return u < 32 || (u >= 127 && u < 160);
}

QString withoutControls(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!isControl(text[i]))
            out += text[i];
        else if (!(text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n'))
            out += u' ';
    }
    return out;
}

EntryValidator::EntryValidator(QLineEdit* edit) : QValidator(edit), before(edit->text()) {
    edit->setValidator(this);
    // before follows every text change, so the next validate compares against the current text.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { before = text; });
}

QValidator::State EntryValidator::validate(QString& input, int& pos) const {
    if (input == before)
        return Acceptable;
    // The change put something in place of a part of the text before it;
    // what it brought in ends at the cursor.
    qsizetype end = std::clamp<qsizetype>(pos, 0, input.size());
    // When the text after the cursor is not the end of before, everything up to the end counts as
    // changed.
    if (input.size() - end > before.size() || !before.endsWith(QStringView(input).mid(end)))
        end = input.size();
    const qsizetype suffix = input.size() - end;
    qsizetype start = 0;
    // The common prefix may not overlap the suffix. Example: before "abc", input "abXc" with pos 3
    // gives end 3, a suffix of 1 and room 2, so start is 2 and brought is "X".
    const qsizetype prefixRoom = std::min(end, before.size() - suffix);
    while (start < prefixRoom && input[start] == before[start])
        ++start;
    const QString brought = input.mid(start, end - start);

    QString kept;
    bool refused = false;
    for (QChar c : brought) {
        if (c == u'\r' || c == u'\n')
            break; // the first line only
        if (c == u'\t')
            c = u' ';
        if (isControl(c))
            continue;
        if (accepts ? !accepts(c) : !platform::isWin1252(QString(c))) {
            refused = true;
            continue;
        }
        kept += c;
    }
    if (const int max = limit ? limit() : 0; max > 0) {
        // Room is the limit minus the rest of the text. Example: limit 10 and a 12-character input
        // bringing 4 leave room 2, so 4 kept characters are cut to 2.
        const qsizetype room = std::max<qsizetype>(0, max - (input.size() - brought.size()));
        if (kept.size() > room) {
            kept.truncate(room);
            refused = true;
        }
    }
    if (refused)
        platform::beep();
    // A deletion brings nothing, so kept equals brought and it always passes.
    if (kept == brought)
        return Acceptable;
    if (refused && kept.isEmpty())
        return Invalid; // nothing got in: the change is undone, the selection kept
    const QString result = input.left(start) + kept + input.mid(end);
    if (result == before)
        return Invalid;
    input = result;
    pos = int(start + kept.size());
    return Acceptable;
}

} // namespace dbcontrols
