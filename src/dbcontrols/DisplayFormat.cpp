/*
 * Writes numbers and dates after display patterns, with '.' between thousands and ',' before
 * decimals. A number pattern is split on ';' into sections by splitSections. parseSection turns
 * one section into a NumberSection of digit counts and literal text, and writeNumber renders the
 * value's absolute digits after it. The double overload converts to a Decimal first. Dates are
 * written run by run of one letter, and parsing is left to sqlclient.
 */
#include "DisplayFormat.h"

#include "sqlclient/DateText.h"
#include "sqlclient/SqlError.h"

#include <QStringList>

#include <cmath>

namespace dbcontrols {
namespace {

// Output separators only: inside a pattern, '.' and ',' are placeholders.
constexpr QChar kThousands = u'.';
constexpr QChar kDecimal = u',';

// One section of a number pattern, split around its digit placeholders.
struct NumberSection {
    QString prefix, suffix;
    int minInteger = 0;  // '0' before the point
    int minDecimals = 0; // '0' after the point
    int maxDecimals = 0; // '0' and '#' after the point
    bool grouping = false;
    bool hasDigits = false;
};

// Quotes stay in each section's text so parseSection can treat them as literals, and a ';' inside
// quotes does not split. There is always at least one section; "a;;b" gives three, the middle one
// empty.
QStringList splitSections(const QString& pattern) {
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            sections << QString();
            continue;
        }
        sections.last() += c;
    }
    return sections;
}

// Placeholders count only in the first run of digits: once literal text follows them, a later '0'
// or '#' goes into the suffix. Example: "#,##0.00 kg" gives grouping, minInteger 1, minDecimals 2,
// maxDecimals 2 and the suffix " kg".
NumberSection parseSection(const QString& text) {
    NumberSection s;
    bool point = false;
    bool inDigits = false, afterDigits = false;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                (afterDigits || inDigits ? s.suffix : s.prefix) += c;
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            // A quote ends the digit run, so later placeholders are copied as text.
            if (inDigits) {
                inDigits = false;
                afterDigits = true;
            }
            continue;
        }
        const bool placeholder = c == u'0' || c == u'#' || c == u'.' || c == u',';
        if (placeholder && !afterDigits) {
            inDigits = true;
            if (c == u'.') {
                point = true;
            } else if (c == u',') {
                // A ',' after the point does not turn grouping on.
                s.grouping = s.grouping || !point;
            } else {
                s.hasDigits = true;
                if (point) {
                    ++s.maxDecimals;
                    if (c == u'0')
                        s.minDecimals = s.maxDecimals;
                } else if (c == u'0') {
                    ++s.minInteger;
                }
            }
            continue;
        }
        if (inDigits) {
            inDigits = false;
            afterDigits = true;
        }
        (afterDigits ? s.suffix : s.prefix) += c;
    }
    return s;
}

// A separator goes before each position that leaves a multiple of three digits: "1234567" becomes
// "1.234.567".
QString group(const QString& digits) {
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += kThousands;
        out += digits[i];
    }
    return out;
}

// The digits of |value| rounded to the section's decimals, written out.
QString writeNumber(const NumberSection& s, const sqlclient::Decimal& absolute) {
    const sqlclient::Decimal r = absolute.rescaled(s.maxDecimals);
    QString digits = QString::number(quint64(r.units()));
    // Left-padded so at least one integer digit remains. Units 5 at two decimals become "005",
    // giving integer "0" and decimals "05".
    if (digits.size() <= s.maxDecimals)
        digits = QString(s.maxDecimals - digits.size() + 1, u'0') + digits;
    QString integer = digits.left(digits.size() - s.maxDecimals);
    QString decimals = digits.right(s.maxDecimals);
    while (integer.size() > 1 && integer.startsWith(u'0'))
        integer.remove(0, 1);
    // A lone zero is cleared and minInteger puts zeros back: 0.5 with "#.00" gives ",50", and with
    // "0.00" gives "0,50".
    if (integer == QStringLiteral("0"))
        integer.clear();
    if (integer.size() < s.minInteger)
        integer = QString(s.minInteger - integer.size(), u'0') + integer;
    // Trailing zeros are dropped only down to the decimals written with '0'.
    while (decimals.size() > s.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (s.grouping)
        integer = group(integer);
    if (!decimals.isEmpty())
        integer += kDecimal + decimals;
    return integer;
}

sqlclient::Decimal absoluteOf(const sqlclient::Decimal& d) {
    return d.units() < 0 ? sqlclient::Decimal(-d.units(), d.scale()) : d;
}

QString plainNumber(const sqlclient::Decimal& value) {
    QString s = value.toString();
    // Trailing zeros are chopped only after a point, so "100" stays whole and "1.500" becomes
    // "1,5".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    s.replace(u'.', kDecimal);
    return s;
}

QString pad(int value, int width) {
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

} // namespace

QString formatFloat(const QString& pattern, const sqlclient::Decimal& value) {
    if (pattern.isEmpty())
        return plainNumber(value);
    const QStringList sections = splitSections(pattern);
    const NumberSection first = parseSection(sections[0]);
    const sqlclient::Decimal absolute = absoluteOf(value);
    // Zero is judged after rounding to the first section's decimals. Example: -0.004 with "0.00"
    // counts as zero, takes no sign and uses the zero section.
    const bool zero = absolute.rescaled(first.maxDecimals).units() == 0;
    const bool negative = value.units() < 0 && !zero;
    NumberSection s = first;
    bool sign = negative;
    // An absent or empty zero or negative section falls back to the first one, which keeps the '-'
    // sign. A negative section shows no sign.
    if (zero && sections.size() > 2 && !sections[2].isEmpty()) {
        s = parseSection(sections[2]);
    } else if (negative && sections.size() > 1 && !sections[1].isEmpty()) {
        s = parseSection(sections[1]);
        sign = false;
    }
    // A section without digit placeholders shows only its literal text.
    if (!s.hasDigits)
        return s.prefix + s.suffix;
    return (sign ? QStringLiteral("-") : QString()) + s.prefix + writeNumber(s, absolute) + s.suffix;
}

QString formatFloat(const QString& pattern, double value) {
    if (!std::isfinite(value))
        return QString::number(value);
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15).replace(u'.', kDecimal);
    // Rounded once, to the most decimals any section shows, from the 15
    // significant digits a double carries.
    int decimals = 0;
    // Every section is parsed once so the value is rounded a single time to the most decimals any
    // of them shows.
    for (const QString& s : splitSections(pattern))
        decimals = std::max(decimals, parseSection(s).maxDecimals);
    try {
        return formatFloat(pattern, sqlclient::Decimal::fromDouble(value, decimals));
    } catch (const sqlclient::SqlError&) {
        // Too large for an exact decimal: plain digits in the pattern's place.
        return QString::number(value, 'f', decimals).replace(u'.', kDecimal);
    }
}

QString formatDateTime(const QString& pattern, const QDateTime& value) {
    const QDate d = value.date();
    const QTime t = value.time();
    QString out;
    for (int i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'"' || c == u'\'') {
            // An unterminated quote copies the rest of the pattern.
            const int end = int(pattern.indexOf(c, i + 1));
            out += pattern.mid(i + 1, end < 0 ? -1 : end - i - 1);
            i = end < 0 ? int(pattern.size()) : end + 1;
            continue;
        }
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run].toLower() == c.toLower())
            ++run;
        // Letters match without regard to case, and longer runs act like the two-letter form. 'm'
        // is always the month; minutes use 'n'.
        switch (c.toLower().unicode()) {
        case 'd':
            out += run >= 2 ? pad(d.day(), 2) : QString::number(d.day());
            break;
        case 'm':
            out += run >= 2 ? pad(d.month(), 2) : QString::number(d.month());
            break;
        case 'y':
            // "y" and "yy" both give the last two digits of the year; three or more letters give
            // four.
            out += run >= 3 ? pad(d.year(), 4) : pad(d.year() % 100, 2);
            break;
        case 'h':
            out += run >= 2 ? pad(t.hour(), 2) : QString::number(t.hour());
            break;
        case 'n':
            out += run >= 2 ? pad(t.minute(), 2) : QString::number(t.minute());
            break;
        case 's':
            out += run >= 2 ? pad(t.second(), 2) : QString::number(t.second());
            break;
        default:
            // A character that is no date letter is copied, with its whole run.
            out += pattern.mid(i, run);
            break;
        }
        i += run;
    }
    return out;
}

std::optional<QDateTime> parseDateTime(const QString& pattern, const QString& input) {
    return sqlclient::parseDateText(pattern, input);
}

} // namespace dbcontrols
