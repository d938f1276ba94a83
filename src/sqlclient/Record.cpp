/*
 * Turns one cell of a fetched output message into a QVariant only when it is asked for. The null
 * flag is checked first. Then the column's engine type decides how the bytes at its offset are
 * read: text is decoded from Win1252, scaled integers become Decimal values, and blob columns are
 * looked up among the row's blobs, which were read separately, by the index the layout gave them.
 */
#include "Record.h"

#include "Values.h"
#include "platform/Win1252.h"

#include <firebird/Interface.h>

#include <cstring>

namespace sqlclient {
namespace {

// Day zero of the engine's DATE values: a stored 0 reads as this date, and 1 as the day after.
const QDate kEpoch(1858, 11, 17);

} // namespace

QVariant RecordLayout::value(const char* buf, const std::vector<QByteArray>& blobs, int column) const {
    const Column& c = columns[column];
    // A non-zero null flag means NULL, returned as an invalid QVariant whatever the value bytes
    // hold.
    if (*reinterpret_cast<const short*>(buf + c.nullOffset))
        return {};
    const char* p = buf + c.offset;
    switch (c.type) {
    case SQL_TEXT:
        // CHAR comes back at its full declared length, trailing pad spaces included.
        return platform::fromWin1252(p, c.length);
    case SQL_VARYING: {
        const auto len = *reinterpret_cast<const unsigned short*>(p);
        return platform::fromWin1252(p + 2, len);
    }
    case SQL_SHORT: {
        const short v = *reinterpret_cast<const short*>(p);
        // A negative scale makes a Decimal with that many digits, so a stored 1234 at scale -2
        // becomes Decimal(1234, 2); at scale 0 the value is a plain int.
        return c.scale < 0 ? QVariant::fromValue(Decimal(v, -c.scale)) : QVariant(int(v));
    }
    case SQL_LONG: {
        const int v = *reinterpret_cast<const int*>(p);
        return c.scale < 0 ? QVariant::fromValue(Decimal(v, -c.scale)) : QVariant(v);
    }
    case SQL_INT64: {
        qint64 v;
        std::memcpy(&v, p, sizeof v);
        // INT64 decides by the FieldType rather than the scale, so a column typed Decimal at scale
        // 0 still reads as a Decimal.
        if (c.fieldType == FieldType::Decimal)
            return QVariant::fromValue(Decimal(v, -c.scale));
        return QVariant(qlonglong(v));
    }
    case SQL_FLOAT: return double(*reinterpret_cast<const float*>(p));
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    case SQL_TIMESTAMP: {
        const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(p);
        // Kept as the engine's own date and time counts, with no conversion.
        return QVariant::fromValue(Timestamp{int(ts->timestamp_date), unsigned(ts->timestamp_time)});
    }
    case SQL_TYPE_DATE: return kEpoch.addDays(*reinterpret_cast<const ISC_DATE*>(p));
    case SQL_TYPE_TIME: return QVariant::fromValue(TimeOfDay{unsigned(*reinterpret_cast<const ISC_TIME*>(p))});
    case SQL_BLOB: {
        // The bytes come from the row's blob vector at the index the layout gave this column;
        // subType 1 is text and is decoded from Win1252, and any other subtype stays raw bytes.
        const QByteArray& data = blobs[size_t(c.blob)];
        if (c.subType == 1)
            return platform::fromWin1252(data);
        return data;
    }
    case SQL_BOOLEAN: return bool(*reinterpret_cast<const unsigned char*>(p));
    }
    // Any type without a case reads as NULL.
    return {};
}

// Converts every cell in column order; a default Record has no layout and yields an empty vector.
QVector<QVariant> Record::values() const {
    QVector<QVariant> all;
    const int n = columnCount();
    all.reserve(n);
    for (int i = 0; i < n; ++i)
        all.push_back(value(i));
    return all;
}

} // namespace sqlclient
