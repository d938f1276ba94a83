/*
 * Parses dates and times from text in two ways: by walking a display pattern along the input, and
 * by matching fixed ISO regular expressions. parseDateText fills day, month, year, hour, minute
 * and second from the pattern's letter runs, then checks the result with QDate and QTime. The ISO
 * parsers share timeOf, which builds a time of day in ten-thousandths of a second.
 */
#include "DateText.h"

#include <QRegularExpression>

namespace sqlclient {

std::optional<QDateTime> parseDateText(const QString& pattern, const QString& input) {
    const QString text = input.trimmed();
    int day = 1, month = 1, year = 1900, hour = 0, minute = 0, second = 0;
    bool twoDigitYear = false;
    int at = 0;
    // Reads up to maxDigits ASCII digits at the cursor and advances it, failing only when no digit
    // is there. So "dd/mm/yy" accepts "1/3/24".
    const auto number = [&](int maxDigits, int& into) {
        int n = 0, digits = 0;
        while (at < text.size() && digits < maxDigits && text[at].isDigit() && text[at].unicode() < 128) {
            n = n * 10 + (text[at++].unicode() - '0');
            ++digits;
        }
        into = n;
        return digits > 0;
    };
    // The pattern is taken in runs of one letter, ignoring case. A letter run reads a single
    // number whatever its length, while a literal run must match the input character by character.
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i].toLower();
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c)
            ++run;
        bool ok = true;
        switch (c.unicode()) {
        case 'd':
            ok = number(2, day);
            break;
        case 'm':
            ok = number(2, month);
            break;
        case 'h':
            ok = number(2, hour);
            break;
        case 'n':
            ok = number(2, minute);
            break;
        case 's':
            ok = number(2, second);
            break;
        case 'y': {
            const int start = at;
            ok = number(4, year);
            // Two or fewer digits read mark a two-digit year, to be placed near the current year
            // below.
            twoDigitYear = at - start <= 2;
            break;
        }
        default:
            for (int k = 0; k < run && ok; ++k, ++at)
                ok = at < text.size() && text[at] == pattern[i + k];
            break;
        }
        if (!ok)
            return std::nullopt;
        i += run;
    }
    // Leftover input after the pattern is used up rejects the text.
    if (at != text.size())
        return std::nullopt;
    // Pivot example with 2024 as the current year: "30" becomes 2030, while "80" becomes 2080,
    // which is past 2073, so it drops to 1980.
    if (twoDigitYear) {
        const int current = QDate::currentDate().year();
        year += (current / 100) * 100;
        if (year > current + 49)
            year -= 100;
        else if (year < current - 50)
            year += 100;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // QDate and QTime reject impossible values such as 31/02 or 25:00.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

namespace {

// "hh:mm[:ss[.f{1,4}]]" from captures 1 to 4 of a match.
std::optional<TimeOfDay> timeOf(const QRegularExpressionMatch& m, int first) {
    const QTime t(m.captured(first).toInt(), m.captured(first + 1).toInt(), m.captured(first + 2).toInt());
    if (!t.isValid())
        return std::nullopt;
    // The fraction is padded on the right to four digits, so ".1" is 1000. "12:30:45.1" gives
    // 45045000 ms × 10 + 1000 = 450451000.
    const QString fraction = m.captured(first + 3).leftJustified(4, u'0');
    return TimeOfDay{unsigned(t.msecsSinceStartOfDay()) * 10u + fraction.toUInt()};
}

} // namespace

std::optional<Timestamp> parseIsoTimestamp(const QString& text) {
    static const QRegularExpression iso(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,4}))?)?)?$)"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!date.isValid())
        return std::nullopt;
    const std::optional<TimeOfDay> time = timeOf(m, 4);
    if (!time)
        return std::nullopt;
    // A date with no time leaves the time captures empty, and they read as 0, giving midnight. The
    // time is set afterwards to keep all four decimals.
    Timestamp t = Timestamp::fromDateTime(QDateTime(date, QTime(0, 0)));
    t.time = time->time;
    return t;
}

std::optional<TimeOfDay> parseIsoTime(const QString& text) {
    static const QRegularExpression iso(QStringLiteral(R"(^(\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,4}))?)?$)"));
    const QRegularExpressionMatch m = iso.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return timeOf(m, 1);
}

} // namespace sqlclient
