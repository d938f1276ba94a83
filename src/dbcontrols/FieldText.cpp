/*
 * Converts between a database field's value and the text a data-aware control shows, edits and
 * stores, and checks which typed characters a field can take. displayText formats by the field's
 * display format when there is a value and a format, and otherwise falls back to editText, which
 * gives numbers with a decimal comma and dates by their pattern. setFieldText reads either form
 * back, and acceptsChar and acceptsText filter input before it reaches setFieldText.
 */
#include "FieldText.h"

#include "DisplayFormat.h"
#include "platform/Win1252.h"
#include "sqlclient/Field.h"
#include "sqlclient/SqlError.h"

#include <algorithm>

namespace dbcontrols {

using sqlclient::FieldType;

namespace {

bool isNumber(FieldType t) {
    return t == FieldType::SmallInt || t == FieldType::Integer || t == FieldType::BigInt || t == FieldType::Decimal ||
           t == FieldType::Double;
}

bool isDate(FieldType t) {
    return t == FieldType::Timestamp || t == FieldType::Date;
}

QDateTime dateTimeOf(const QVariant& v) {
    if (v.userType() == qMetaTypeId<sqlclient::Timestamp>())
        return v.value<sqlclient::Timestamp>().toDateTime();
    return v.toDateTime();
}

QString numberText(const sqlclient::Field& field) {
    QString s = field.asString();
    // Only the two fractional types carry a point to swap: a Decimal whose text is "12.5" gives
    // "12,5", while integer text passes unchanged.
    if (field.dataType() == FieldType::Decimal || field.dataType() == FieldType::Double)
        s.replace(u'.', u',');
    return s;
}

} // namespace

QString displayText(const sqlclient::Field& field) {
    const QVariant v = field.value();
    // A null value takes the edit form too, so a null date with a format comes out empty through
    // editText's date branch.
    if (!v.isValid() || field.displayFormat.isEmpty())
        return editText(field);
    const FieldType t = field.dataType();
    if (isDate(t))
        return formatDateTime(field.displayFormat, dateTimeOf(v));
    // Double keeps its binary value; every other number type is formatted from asDecimal.
    if (t == FieldType::Double)
        return formatFloat(field.displayFormat, v.toDouble());
    if (isNumber(t))
        return formatFloat(field.displayFormat, field.asDecimal());
    return field.asString();
}

QString editText(const sqlclient::Field& field) {
    const FieldType t = field.dataType();
    if (isNumber(t))
        return numberText(field);
    if (isDate(t) && !field.displayFormat.isEmpty()) {
        const QVariant v = field.value();
        return v.isValid() ? formatDateTime(field.displayFormat, dateTimeOf(v)) : QString();
    }
    return field.asString();
}

void setFieldText(sqlclient::Field& field, const QString& text) {
    const FieldType t = field.dataType();
    if (isNumber(t)) {
        QString s = text.trimmed();
        // With a comma present, dots are taken as thousands marks: "1.234,56" becomes "1234,56".
        // Without a comma "1.5" keeps its point.
        if (s.contains(u','))
            s.remove(u'.');
        field.setAsString(s);
    } else if (isDate(t) && !field.displayFormat.isEmpty()) {
        if (text.trimmed().isEmpty()) {
            field.clear();
            return;
        }
        const auto when = parseDateTime(field.displayFormat, text);
        if (!when)
            throw sqlclient::DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(text));
        // A Date field keeps only the date part of what was parsed.
        if (t == FieldType::Date)
            field.setValue(when->date());
        else
            field.setValue(*when);
    } else {
        field.setAsString(text);
    }
}

bool acceptsChar(const sqlclient::Field& field, QChar c) {
    // Checked before the type, so a character outside Windows-1252 is refused even by a text
    // field.
    if (!platform::isWin1252(QString(c)))
        return false;
    switch (field.dataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::BigInt:
        return c.isDigit() || c == u'-' || c == u'+';
    case FieldType::Decimal:
        return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.';
    case FieldType::Double:
        return c.isDigit() || c == u'-' || c == u'+' || c == u',' || c == u'.' || c == u'e' || c == u'E';
    default:
        return true;
    }
}

bool acceptsText(const sqlclient::Field& field, const QString& text) {
    // An empty text holds no character to refuse, so it is accepted.
    return std::all_of(text.begin(), text.end(), [&field](QChar c) { return acceptsChar(field, c); });
}

} // namespace dbcontrols
