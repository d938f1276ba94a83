#pragma once
// The value types the SQL client carries in QVariants besides the plain Qt
// ones. NUMERIC columns are scaled integers on the wire and stay so here
// (Decimal), so that 1234567890.12345678 is written back exactly as read;
// TIMESTAMP and TIME keep Firebird's tenth of a millisecond (Timestamp,
// TimeOfDay).
//
// Mapping of column types to QVariant contents: text -> QString, integer ->
// int, bigint -> qlonglong, numeric/decimal -> Decimal, float/double ->
// double, timestamp -> Timestamp, date -> QDate, time -> TimeOfDay, text blob ->
// QString, binary blob -> QByteArray, boolean -> bool; NULL -> an invalid
// QVariant.

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>

namespace sqlclient {

class Decimal {
public:
    Decimal() = default;
    Decimal(qint64 units, int scale) : units_(units), scale_(scale) {}
    static Decimal fromInt(qint64 v) { return {v, 0}; }
    // Parses "-1234.5678" (a comma is taken as the decimal point too).
    // Throws DatabaseError when the text is not a number or does not fit.
    static Decimal parse(const QString& text);
    // The double's nearest value with 15 significant digits (so 0.1 is 0.1,
    // not 0.1000000000000000055), rounded half away from zero to scale.
    // Throws DatabaseError when it does not fit.
    static Decimal fromDouble(double v, int scale);

    qint64 units() const { return units_; }
    int scale() const { return scale_; }
    // Exact change of scale; a smaller scale rounds half away from zero.
    // Throws DatabaseError on overflow.
    Decimal rescaled(int scale) const;
    QString toString() const; // "-1234.56780000": all digits of the scale
    double toDouble() const;
    qint64 toInteger() const; // rounded half away from zero
    int compare(const Decimal& other) const;
    bool operator==(const Decimal& o) const { return compare(o) == 0; }

private:
    qint64 units_ = 0;
    int scale_ = 0;
};

// A Firebird timestamp: days since 17 November 1858 and tenths of a
// millisecond since midnight, as the engine keeps them.
struct Timestamp {
    int date = 0;
    unsigned time = 0;

    // Throws DatabaseError for an invalid date or time.
    static Timestamp fromDateTime(const QDateTime& dt);
    QDateTime toDateTime() const; // milliseconds only
    QString toString() const;     // "2024-03-01 12:30:45.1234"
    bool operator==(const Timestamp& o) const { return date == o.date && time == o.time; }
};

// A Firebird time of day: tenths of a millisecond since midnight.
struct TimeOfDay {
    unsigned time = 0;

    // Throws DatabaseError for an invalid time.
    static TimeOfDay fromTime(const QTime& t);
    QTime toTime() const;     // milliseconds only
    QString toString() const; // "12:30:45.1234"
    bool operator==(const TimeOfDay& o) const { return time == o.time; }
};

// Equality of two field values as the change log sees it: same nullness and
// same value (Decimals compared by value whatever their scale).
bool sameValue(const QVariant& a, const QVariant& b);

// Doubles every single quote, so a value spliced between quotes into a
// statement stays one value whatever it holds.
QString escapeQuotes(const QString& value);

} // namespace sqlclient

Q_DECLARE_METATYPE(sqlclient::Decimal)
Q_DECLARE_METATYPE(sqlclient::Timestamp)
Q_DECLARE_METATYPE(sqlclient::TimeOfDay)
