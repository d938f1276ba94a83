/*
 * Implements the Decimal, Timestamp and TimeOfDay conversions and two helpers. A Decimal is a
 * qint64 count of units at a decimal scale. Parsing, conversion from double, rescaling and
 * comparison all widen to __int128 for intermediate products, and they call overflow() when a
 * result leaves qint64, so a failure surfaces as a DatabaseError. fromDouble and rescaled both
 * round halves away from zero. Timestamps and times convert through kEpoch and tenths of a
 * millisecond, and lose the last digit when they become Qt types.
 */
#include "Values.h"

#include "SqlError.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace sqlclient {
namespace {

// Largest scale parse keeps. 10^18 is also the largest power of ten pow10 can return within
// qint64.
constexpr int kMaxScale = 18;

// Computes 10^n by repeated multiplication. An n of zero or below gives 1; any n up to 18 fits in
// qint64.
qint64 pow10(int n) {
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Every out-of-range numeric result is reported through this one DatabaseError.
[[noreturn]] void overflow() { throw DatabaseError(QStringLiteral("Valor numérico fora do limite")); }

// Day zero of Timestamp::date: fromDateTime counts days from here and toDateTime adds them back.
const QDate kEpoch(1858, 11, 17);

} // namespace

Decimal Decimal::parse(const QString& input) {
    const QString text = input.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // Accumulates in __int128 so that multiplying by 10 cannot wrap before the qint64 check below.
    // For example, "0,050" ends as units 50, scale 3.
    __int128 units = 0;
    int scale = 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only ASCII digits count, since QChar::isDigit alone also accepts digits of other
        // scripts.
        if (c.isDigit() && c.unicode() < 128) {
            if (point && scale == kMaxScale)
                continue; // digits past the 18th decimal cannot be kept
            units = units * 10 + (c.unicode() - '0');
            // The check is made on the magnitude, before the sign is applied.
            if (units > std::numeric_limits<qint64>::max())
                overflow();
            digits = true;
            if (point)
                ++scale;
        } else if ((c == u'.' || c == u',') && !point) {
            // A second '.' or ',' falls through to the error branch.
            point = true;
        } else {
            throw DatabaseError(QStringLiteral("'%1' não é um número válido").arg(input));
        }
    }
    // Rejects empty text and a lone sign or separator such as "-" or ".".
    if (!digits)
        throw DatabaseError(QStringLiteral("'%1' não é um número válido").arg(input));
    return {negative ? -qint64(units) : qint64(units), scale};
}

Decimal Decimal::fromDouble(double v, int scale) {
    if (!std::isfinite(v))
        overflow();
    if (v == 0)
        return {0, scale};
    // 15 significant digits as mantissa and exponent: v = m * 10^(e - 14).
    char text[32];
    // %.14e writes one digit, a point, 14 digits and the exponent; 0.1 becomes
    // "1.00000000000000e-01".
    std::snprintf(text, sizeof text, "%.14e", v);
    const char* e = std::strchr(text, 'e');
    __int128 m = 0;
    // Collects the 15 digits up to the 'e', skipping the point and any minus sign.
    for (const char* p = text; p != e; ++p)
        if (*p >= '0' && *p <= '9')
            m = m * 10 + (*p - '0');
    if (v < 0)
        m = -m;
    // Example: 0.1 at scale 2 gives m = 10^14 and exponent -1, so shift = -1 - 14 + 2 = -13, and
    // units = 10^14 / 10^13 = 10, that is 0.10.
    const int shift = std::atoi(e + 1) - 14 + scale;
    __int128 units;
    if (shift >= 0) {
        // m has 15 digits, so it is at least 10^14; a shift above 18 would exceed qint64 anyway,
        // and this check keeps pow10 in range.
        if (shift > 18)
            overflow();
        units = m * pow10(shift);
    } else if (shift < -18) {
        units = 0; // far below the last decimal kept
    } else {
        const qint64 div = pow10(-shift);
        units = m / div;
        const __int128 rem = m % div;
        // C++ division truncates toward zero and the remainder takes m's sign, so these two tests
        // round halves away from zero on either side.
        if (rem * 2 >= div)
            ++units;
        else if (rem * 2 <= -div)
            --units;
    }
    if (units > std::numeric_limits<qint64>::max() || units < std::numeric_limits<qint64>::min())
        overflow();
    return {qint64(units), scale};
}

Decimal Decimal::rescaled(int scale) const {
    if (scale == scale_)
        return *this;
    if (scale > scale_) {
        // Widening multiplies by ten to the power of the scale difference in __int128, then checks
        // the qint64 range.
        const __int128 r = __int128(units_) * pow10(scale - scale_);
        if (r > std::numeric_limits<qint64>::max() || r < std::numeric_limits<qint64>::min())
            overflow();
        return {qint64(r), scale};
    }
    const qint64 div = pow10(scale_ - scale);
    qint64 q = units_ / div;
    const qint64 rem = units_ % div;
    // Example: 12.345 (12345, scale 3) to scale 2 gives q = 1234 and rem = 5; since 5 * 2 >= 10, q
    // becomes 1235. For -12345, rem is -5 and q becomes -1235.
    if (rem * 2 >= div)
        ++q;
    else if (rem * 2 <= -div)
        --q;
    return {q, scale};
}

QString Decimal::toString() const {
    const bool negative = units_ < 0;
    // Via unsigned so that the smallest qint64 has a magnitude too.
    const quint64 magnitude = negative ? quint64(0) - quint64(units_) : quint64(units_);
    QString digits = QString::number(magnitude);
    if (scale_ > 0) {
        // Pads with zeros so that a digit stays before the point: units 5 at scale 3 becomes
        // "0005", then "0.005".
        if (digits.size() <= scale_)
            digits = QString(scale_ - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale_, u'.');
    }
    return negative ? u'-' + digits : digits;
}

// Converts through the exact decimal text.
double Decimal::toDouble() const { return toString().toDouble(); }

qint64 Decimal::toInteger() const { return rescaled(0).units(); }

int Decimal::compare(const Decimal& other) const {
    // Brings both values to the larger scale in __int128, so 1.50 (150, scale 2) equals 1.5 (15,
    // scale 1).
    const int scale = std::max(scale_, other.scale_);
    const __int128 a = __int128(units_) * pow10(scale - scale_);
    const __int128 b = __int128(other.units_) * pow10(scale - other.scale_);
    return a < b ? -1 : (a > b ? 1 : 0);
}

Timestamp Timestamp::fromDateTime(const QDateTime& dt) {
    if (!dt.isValid())
        throw DatabaseError(QStringLiteral("Data inválida"));
    Timestamp t;
    t.date = int(kEpoch.daysTo(dt.date()));
    // Milliseconds times ten: the last digit of time is always zero when it comes from a
    // QDateTime.
    t.time = unsigned(dt.time().msecsSinceStartOfDay()) * 10u;
    return t;
}

QDateTime Timestamp::toDateTime() const {
    // time / 10 drops the tenth of a millisecond.
    return QDateTime(kEpoch.addDays(date), QTime::fromMSecsSinceStartOfDay(int(time / 10)));
}

QString Timestamp::toString() const {
    return kEpoch.addDays(date).toString(Qt::ISODate) + u' ' + TimeOfDay{time}.toString();
}

TimeOfDay TimeOfDay::fromTime(const QTime& t) {
    if (!t.isValid())
        throw DatabaseError(QStringLiteral("Hora inválida"));
    return {unsigned(t.msecsSinceStartOfDay()) * 10u};
}

QTime TimeOfDay::toTime() const {
    return QTime::fromMSecsSinceStartOfDay(int(time / 10));
}

QString TimeOfDay::toString() const {
    // Example: time 450451234 gives secs 45045, which is 12:30:45, with 1234 left as the
    // four-digit fraction.
    const unsigned secs = time / 10000;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(secs / 3600, 2, 10, QLatin1Char('0'))
        .arg(secs / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(secs % 60, 2, 10, QLatin1Char('0'))
        .arg(time % 10000, 4, 10, QLatin1Char('0'));
}

bool sameValue(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    // The value types are checked before the type test below, so Decimals of different scale still
    // compare equal. A Decimal against any other type reaches the type test and differs.
    if (a.userType() == qMetaTypeId<Decimal>() && b.userType() == qMetaTypeId<Decimal>())
        return a.value<Decimal>() == b.value<Decimal>();
    if (a.userType() == qMetaTypeId<Timestamp>() && b.userType() == qMetaTypeId<Timestamp>())
        return a.value<Timestamp>() == b.value<Timestamp>();
    if (a.userType() == qMetaTypeId<TimeOfDay>() && b.userType() == qMetaTypeId<TimeOfDay>())
        return a.value<TimeOfDay>() == b.value<TimeOfDay>();
    if (a.userType() != b.userType())
        return false;
    return a == b;
}

QString escapeQuotes(const QString& value) {
    QString r = value;
    // Example: D'ARC becomes D''ARC.
    r.replace(u'\'', QStringLiteral("''"));
    return r;
}

} // namespace sqlclient
