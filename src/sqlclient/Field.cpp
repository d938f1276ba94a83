/*
 * Implements a column's typed access to its data set's current row. Reads come through
 * ClientDataSet::fieldValue and are turned into text or numbers by textOf and the as... getters.
 * Writes pass through coerce, which converts the incoming value to the column's FieldType, and
 * then through ClientDataSet::setFieldValue. Date and time texts are tried against the display
 * format first and ISO form second, with DatabaseError thrown when neither fits.
 */
#include "Field.h"

#include "ClientDataSet.h"
#include "DateText.h"
#include "SqlError.h"

namespace sqlclient {
namespace {

[[noreturn]] void notADate(const QString& text) {
    throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(text));
}

// A date typed the way the field shows it, or in ISO form.
Timestamp timestampFromText(const QString& text, const QString& displayFormat) {
    // "01/03/24" with the format "dd/mm/yy" is read by the pattern. Text that fails the pattern
    // still gets an ISO try before the error.
    if (!displayFormat.isEmpty())
        if (const auto when = parseDateText(displayFormat, text))
            return Timestamp::fromDateTime(*when);
    if (const auto t = parseIsoTimestamp(text))
        return *t;
    notADate(text);
}

TimeOfDay timeFromText(const QString& text, const QString& displayFormat) {
    if (!displayFormat.isEmpty())
        if (const auto when = parseDateText(displayFormat, text))
            return TimeOfDay::fromTime(when->time());
    if (const auto t = parseIsoTime(text))
        return *t;
    throw DatabaseError(QStringLiteral("'%1' não é uma hora válida").arg(text));
}

Timestamp timestampOf(const QVariant& v, const QString& displayFormat) {
    const int t = v.userType();
    if (t == qMetaTypeId<Timestamp>())
        return v.value<Timestamp>();
    if (t == QMetaType::QString)
        return timestampFromText(v.toString(), displayFormat);
    // A bare date becomes a timestamp at midnight, and other types are read through
    // QVariant::toDateTime.
    if (t == QMetaType::QDate)
        return Timestamp::fromDateTime(QDateTime(v.toDate(), QTime(0, 0)));
    return Timestamp::fromDateTime(v.toDateTime());
}

} // namespace

Field::Field(ClientDataSet& dataSet, FieldDef def, int index)
    : dataSet_(dataSet), def_(std::move(def)), index_(index) {}

QVariant Field::value() const { return dataSet_.fieldValue(index_); }

QVariant Field::oldValue() const { return dataSet_.oldFieldValue(index_); }

QString Field::textOf(const QVariant& v) {
    if (!v.isValid())
        return {};
    const int t = v.userType();
    if (t == qMetaTypeId<Decimal>()) {
        QString s = v.value<Decimal>().toString();
        // Trailing zeros are trimmed only after a decimal point: "12.500" gives "12.5", "3.000"
        // gives "3", and "1200" is left as it is.
        if (s.contains(u'.')) {
            while (s.endsWith(u'0'))
                s.chop(1);
            if (s.endsWith(u'.'))
                s.chop(1);
        }
        return s;
    }
    if (t == qMetaTypeId<Timestamp>())
        return v.value<Timestamp>().toString();
    if (t == qMetaTypeId<TimeOfDay>())
        return v.value<TimeOfDay>().toString();
    // Fifteen significant digits avoid the noise of binary doubles, such as 0.1 + 0.2 printing
    // long tails.
    if (t == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    if (t == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (t == QMetaType::QByteArray)
        return QString::fromLatin1(v.toByteArray());
    return v.toString();
}

QString Field::asString() const { return textOf(value()); }

int Field::asInteger() const {
    const QVariant v = value();
    // A NULL reads as 0, and a double is rounded to the nearest integer rather than cut.
    if (!v.isValid())
        return 0;
    const int t = v.userType();
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Short)
        return int(v.toLongLong());
    if (t == qMetaTypeId<Decimal>())
        return int(v.value<Decimal>().toInteger());
    if (t == QMetaType::Double)
        return int(qRound64(v.toDouble()));
    bool ok = false;
    const QString text = textOf(v);
    const int n = text.toInt(&ok);
    // Only a text that converts to int passes, so "12.5" or "abc" throws.
    if (!ok)
        throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return n;
}

double Field::asFloat() const {
    const QVariant v = value();
    if (!v.isValid())
        return 0;
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toDouble();
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok)
        throw DatabaseError(QStringLiteral("'%1' não é um número real válido").arg(textOf(v)));
    return d;
}

Decimal Field::asDecimal() const {
    // The value is converted to the field's type first, so a Decimal column gives a Decimal at its
    // own scale.
    const QVariant v = coerce(value());
    if (!v.isValid())
        return {};
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>();
    return Decimal::parse(textOf(v));
}

QVariant Field::coerce(const QVariant& v) const {
    // Both an invalid and a null QVariant become NULL.
    if (!v.isValid() || v.isNull())
        return {};
    const int t = v.userType();
    // A blank text turns into NULL only for date and time kinds; string columns keep it as text.
    const bool blankText = t == QMetaType::QString && v.toString().trimmed().isEmpty();
    switch (def_.type) {
    case FieldType::String:
    case FieldType::FixedChar: {
        QString s = t == QMetaType::QString ? v.toString() : textOf(v);
        // A width of 0 leaves the text whole; with width 5, "ABCDEFG" is stored as "ABCDE".
        if (def_.size > 0 && s.size() > def_.size)
            s.truncate(def_.size);
        return s;
    }
    case FieldType::TextBlob:
        return t == QMetaType::QString ? v : QVariant(textOf(v));
    case FieldType::BinaryBlob:
        return t == QMetaType::QByteArray ? v : QVariant(v.toString().toLatin1());
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt: {
        qint64 n;
        if (t == qMetaTypeId<Decimal>()) {
            n = v.value<Decimal>().toInteger();
        } else if (t == QMetaType::QString) {
            bool ok = false;
            n = v.toString().trimmed().toLongLong(&ok);
            if (!ok)
                throw DatabaseError(QStringLiteral("'%1' não é um valor inteiro válido").arg(v.toString()));
        } else {
            n = t == QMetaType::Double ? qRound64(v.toDouble()) : v.toLongLong();
        }
        // Columns other than BigInt are narrowed to int.
        return def_.type == FieldType::BigInt ? QVariant(qlonglong(n)) : QVariant(int(n));
    }
    case FieldType::Decimal: {
        Decimal d;
        if (t == qMetaTypeId<Decimal>())
            d = v.value<Decimal>();
        else if (t == QMetaType::Double || t == QMetaType::Float)
            d = Decimal::fromDouble(v.toDouble(), def_.scale);
        else if (t == QMetaType::QString)
            d = Decimal::parse(v.toString());
        else
            d = Decimal::fromInt(v.toLongLong());
        return QVariant::fromValue(d.rescaled(def_.scale));
    }
    case FieldType::Double: {
        if (t == qMetaTypeId<Decimal>())
            return v.value<Decimal>().toDouble();
        bool ok = false;
        // A comma is accepted as the decimal separator in text, so "3,5" gives 3.5.
        const double d = t == QMetaType::QString ? v.toString().trimmed().replace(u',', u'.').toDouble(&ok)
                                                 : v.toDouble(&ok);
        if (!ok)
            throw DatabaseError(QStringLiteral("'%1' não é um número real válido").arg(v.toString()));
        return d;
    }
    case FieldType::Timestamp:
        if (blankText)
            return {};
        return QVariant::fromValue(timestampOf(v, displayFormat));
    case FieldType::Date:
        if (blankText)
            return {};
        return timestampOf(v, displayFormat).toDateTime().date();
    case FieldType::Time:
        if (blankText)
            return {};
        if (t == qMetaTypeId<TimeOfDay>())
            return v;
        // A timestamp keeps only its time of day.
        if (t == qMetaTypeId<Timestamp>())
            return QVariant::fromValue(TimeOfDay{v.value<Timestamp>().time});
        if (t == QMetaType::QString)
            return QVariant::fromValue(timeFromText(v.toString(), displayFormat));
        return QVariant::fromValue(TimeOfDay::fromTime(t == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime()));
    case FieldType::Boolean:
        return v.toBool();
    }
    return v;
}

void Field::setValue(const QVariant& value) { dataSet_.setFieldValue(index_, coerce(value)); }

void Field::setAsString(const QString& text) {
    // For non-text columns an empty text stores NULL instead of failing conversion; text columns
    // store the empty string.
    if (text.isEmpty() && !def_.isText() && def_.type != FieldType::TextBlob)
        setValue(QVariant());
    else
        setValue(text);
}

} // namespace sqlclient
