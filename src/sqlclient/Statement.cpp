/*
 * Prepares SQL text, converted to Win1252, inside a transaction, and turns the engine's metadata
 * into FieldDefs and a shared RecordLayout that each fetched Record points to. Parameters are
 * bound by position from QVariants into one input message; blob parameters are written first and
 * only their ids go into the message. Output either lands in a reused buffer (execute) or in a
 * fresh buffer for each row, which the Record takes over (fetch). open() must come before fetch(),
 * which returns false while no cursor is open. Conversion problems throw DatabaseError.
 */
#include "Statement.h"

#include "Connection.h"
#include "DateText.h"
#include "FirebirdApi.h"
#include "Transaction.h"
#include "Values.h"
#include "platform/Win1252.h"

#include <cstring>
#include <limits>

using namespace Firebird;

namespace sqlclient {
namespace {

// Maps an engine type to a FieldType. A negative scale makes SHORT and LONG columns Decimal, and
// an INT64 is Decimal also when it is declared NUMERIC or DECIMAL (subType 1 or 2), even at scale
// 0. Any other type throws DatabaseError.
FieldType typeOf(unsigned sqlType, int subType, int scale) {
    switch (sqlType) {
    case SQL_TEXT: return FieldType::FixedChar;
    case SQL_VARYING: return FieldType::String;
    case SQL_SHORT: return scale < 0 ? FieldType::Decimal : FieldType::SmallInt;
    case SQL_LONG: return scale < 0 ? FieldType::Decimal : FieldType::Integer;
    case SQL_INT64: return (scale < 0 || subType == 1 || subType == 2) ? FieldType::Decimal : FieldType::BigInt;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return FieldType::Double;
    case SQL_TIMESTAMP: return FieldType::Timestamp;
    case SQL_TYPE_DATE: return FieldType::Date;
    case SQL_TYPE_TIME: return FieldType::Time;
    case SQL_BLOB: return subType == 1 ? FieldType::TextBlob : FieldType::BinaryBlob;
    case SQL_BOOLEAN: return FieldType::Boolean;
    default: throw DatabaseError(QStringLiteral("Tipo de coluna não suportado: %1").arg(sqlType));
    }
}

// Bytes for a text or blob parameter: a QByteArray goes as it is, a Decimal as its digits in
// Latin1, and anything else as its string in Win1252.
QByteArray textBytes(const QVariant& v) {
    if (v.userType() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.userType() == qMetaTypeId<Decimal>())
        return v.value<Decimal>().toString().toLatin1();
    return platform::toWin1252(v.toString());
}

// Converts a parameter to a Decimal with scale digits after the point; the caller takes units() as
// the integer the column stores. The checks run in order: Decimal, then floating point, then
// integer types and Bool through toLongLong, and any other type is parsed from its string.
Decimal decimalOf(const QVariant& v, int scale) {
    const int t = v.userType();
    if (t == qMetaTypeId<Decimal>())
        return v.value<Decimal>().rescaled(scale);
    if (t == QMetaType::Double || t == QMetaType::Float)
        return Decimal::fromDouble(v.toDouble(), scale);
    if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::Short ||
        t == QMetaType::Bool)
        return Decimal::fromInt(v.toLongLong()).rescaled(scale);
    return Decimal::parse(v.toString()).rescaled(scale);
}

// A value bound to a TIMESTAMP or DATE parameter.
Timestamp timestampOf(const QVariant& v) {
    // A Timestamp passes as it is, a string must parse as an ISO timestamp or the bind throws, and
    // a QDate becomes midnight of that day; anything else goes through QVariant::toDateTime.
    const int t = v.userType();
    if (t == qMetaTypeId<Timestamp>())
        return v.value<Timestamp>();
    if (t == QMetaType::QString) {
        if (const auto ts = parseIsoTimestamp(v.toString()))
            return *ts;
        throw DatabaseError(QStringLiteral("'%1' não é uma data válida").arg(v.toString()));
    }
    if (t == QMetaType::QDate)
        return Timestamp::fromDateTime(QDateTime(v.toDate(), QTime(0, 0)));
    return Timestamp::fromDateTime(v.toDateTime());
}

// The counterpart for time parameters: a Timestamp gives up its time part, a string must parse as
// an ISO time or the bind throws, and anything else goes through QVariant::toTime.
TimeOfDay timeOf(const QVariant& v) {
    const int t = v.userType();
    if (t == qMetaTypeId<TimeOfDay>())
        return v.value<TimeOfDay>();
    if (t == qMetaTypeId<Timestamp>())
        return TimeOfDay{v.value<Timestamp>().time};
    if (t == QMetaType::QString) {
        if (const auto time = parseIsoTime(v.toString()))
            return *time;
        throw DatabaseError(QStringLiteral("'%1' não é uma hora válida").arg(v.toString()));
    }
    return TimeOfDay::fromTime(v.toTime());
}

} // namespace

// Members in the order of their making, so that they go in reverse: the
// cursor before the metadata, the metadata before the statement.
struct Statement::Impl {
    // Every engine call runs in this transaction, and its connection opens and creates the blobs;
    // as a reference, it must outlive the statement.
    Transaction& tr;
    fb::Owned<IStatement> stmt;
    fb::Owned<IMessageMetadata> outMeta;
    fb::Owned<IMessageMetadata> inMeta;
    fb::Owned<IResultSet> cursor;
    // outBuf receives the output of execute() and is reused across calls; inBuf is refilled by
    // every bind.
    QByteArray outBuf;
    QByteArray inBuf;
    FieldDefs columns;
    struct Col {
        unsigned type, length, offset, nullOffset, charset;
        int scale, subType;
    };
    QVector<Col> outCols;
    // Shared with every Record that is fetched, so a Record stays readable after the statement is
    // destroyed.
    std::shared_ptr<RecordLayout> layout;

    explicit Impl(Transaction& t) : tr(t) {}

    // Reads the type, length, offsets, charset, scale and subtype of each column of a message; it
    // is used for the output at preparation and for the input at every bind.
    static QVector<Col> describe(IMessageMetadata* meta) {
        fb::Status st;
        QVector<Col> cols;
        const unsigned n = meta->getCount(&st);
        cols.reserve(int(n));
        // & ~1u clears the low bit of the type, which marks a nullable column, so the type
        // compares equal to the SQL_ constants.
        for (unsigned i = 0; i < n; ++i)
            cols.push_back({meta->getType(&st, i) & ~1u, meta->getLength(&st, i), meta->getOffset(&st, i),
                            meta->getNullOffset(&st, i), meta->getCharSet(&st, i), meta->getScale(&st, i),
                            meta->getSubType(&st, i)});
        return cols;
    }

    // A blob left by an error is cancelled by its owner.
    QByteArray readBlob(const ISC_QUAD& id) {
        fb::Status st;
        fb::Owned<IBlob> blob(
            tr.connection().attachment()->openBlob(&st, tr.handle(), const_cast<ISC_QUAD*>(&id), 0, nullptr));
        QByteArray data;
        char chunk[32768];
        // Reads into a 32768-byte chunk until getSegment reports anything other than a full
        // segment (RESULT_OK) or a partial one (RESULT_SEGMENT), which includes the end of the
        // blob.
        for (;;) {
            unsigned got = 0;
            const int r = blob->getSegment(&st, sizeof chunk, chunk, &got);
            if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
                data.append(chunk, got);
            else
                break;
        }
        // In the Firebird API a successful close also releases the interface, so take() keeps the
        // wrapper from releasing it a second time.
        blob->close(&st);
        blob.take();
        return data;
    }

    // Creates a blob in the transaction and writes it in segments of at most 32768 bytes: 70000
    // bytes go as 32768, 32768 and 4464. An empty array writes no segment at all. Returns the id
    // to place in the message.
    ISC_QUAD writeBlob(const QByteArray& data) {
        fb::Status st;
        ISC_QUAD id;
        fb::Owned<IBlob> blob(tr.connection().attachment()->createBlob(&st, tr.handle(), &id, 0, nullptr));
        for (qsizetype pos = 0; pos < data.size(); pos += 32768) {
            const unsigned len = unsigned(std::min<qsizetype>(32768, data.size() - pos));
            blob->putSegment(&st, len, data.constData() + pos);
        }
        blob->close(&st);
        blob.take();
        return id;
    }

    // Fills inBuf, zeroed to the input message length, from params by position. The count must
    // match the statement's marks exactly, or it throws before the buffer is touched. An invalid
    // QVariant sets the null flag to -1 and leaves the value bytes zero.
    void bind(const QVector<QVariant>& params) {
        fb::Status st;
        const QVector<Col> cols = describe(inMeta.get());
        if (params.size() != cols.size())
            throw DatabaseError(QStringLiteral("O comando espera %1 parâmetros e recebeu %2").arg(cols.size()).arg(params.size()));
        inBuf.fill(0, qsizetype(inMeta->getMessageLength(&st)));
        char* buf = inBuf.data();
        for (int i = 0; i < cols.size(); ++i) {
            const Col& c = cols[i];
            const QVariant& v = params[i];
            *reinterpret_cast<short*>(buf + c.nullOffset) = v.isValid() ? 0 : -1;
            if (!v.isValid())
                continue;
            char* p = buf + c.offset;
            switch (c.type) {
            case SQL_TEXT:
            case SQL_VARYING: {
                const QByteArray bytes = textBytes(v);
                // c.length is the column's length in bytes, and it is compared with the converted
                // bytes; longer text throws rather than being cut.
                if (unsigned(bytes.size()) > c.length)
                    throw DatabaseError(QStringLiteral("Valor longo demais (%1 caracteres, no máximo %2): %3")
                                            .arg(bytes.size()).arg(c.length).arg(v.toString()));
                // CHAR is padded with spaces to its full length; VARCHAR gets a two-byte length
                // before its bytes.
                if (c.type == SQL_TEXT) {
                    std::memset(p, ' ', c.length);
                    std::memcpy(p, bytes.constData(), size_t(bytes.size()));
                } else {
                    *reinterpret_cast<unsigned short*>(p) = static_cast<unsigned short>(bytes.size());
                    std::memcpy(p + 2, bytes.constData(), size_t(bytes.size()));
                }
                break;
            }
            case SQL_SHORT:
            case SQL_LONG:
            case SQL_INT64: {
                // The engine scale is negative, so -c.scale asks for that many decimal digits.
                // SHORT and LONG are range-checked before narrowing, while INT64 takes the units
                // whole.
                const qint64 units = decimalOf(v, -c.scale).units();
                if (c.type == SQL_SHORT) {
                    if (units < std::numeric_limits<short>::min() || units > std::numeric_limits<short>::max())
                        throw DatabaseError(QStringLiteral("Valor numérico fora do limite"));
                    *reinterpret_cast<short*>(p) = short(units);
                } else if (c.type == SQL_LONG) {
                    if (units < std::numeric_limits<int>::min() || units > std::numeric_limits<int>::max())
                        throw DatabaseError(QStringLiteral("Valor numérico fora do limite"));
                    *reinterpret_cast<int*>(p) = int(units);
                } else {
                    std::memcpy(p, &units, sizeof units);
                }
                break;
            }
            case SQL_FLOAT: {
                const float f = float(v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>().toDouble()
                                                                             : v.toDouble());
                std::memcpy(p, &f, sizeof f);
                break;
            }
            case SQL_DOUBLE:
            case SQL_D_FLOAT: {
                const double d = v.userType() == qMetaTypeId<Decimal>() ? v.value<Decimal>().toDouble() : v.toDouble();
                std::memcpy(p, &d, sizeof d);
                break;
            }
            case SQL_TIMESTAMP: {
                // Timestamp holds the engine's own date and time counts, copied field by field
                // here and read back the same way in RecordLayout::value.
                const Timestamp t = timestampOf(v);
                auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(p);
                ts->timestamp_date = t.date;
                ts->timestamp_time = t.time;
                break;
            }
            case SQL_TYPE_DATE: {
                *reinterpret_cast<ISC_DATE*>(p) = ISC_DATE(timestampOf(v).date);
                break;
            }
            case SQL_TYPE_TIME:
                *reinterpret_cast<ISC_TIME*>(p) = ISC_TIME(timeOf(v).time);
                break;
            case SQL_BLOB: {
                // Written as a new blob in this transaction before the statement runs, and only
                // its id goes into the message; text and binary blobs alike get their bytes from
                // textBytes.
                const ISC_QUAD id = writeBlob(textBytes(v));
                std::memcpy(p, &id, sizeof id);
                break;
            }
            case SQL_BOOLEAN:
                *reinterpret_cast<unsigned char*>(p) = v.toBool() ? 1 : 0;
                break;
            default:
                // Any type the binder does not handle throws, naming the engine's type number.
                throw DatabaseError(QStringLiteral("Tipo de parâmetro não suportado: %1").arg(c.type));
            }
        }
    }
};

// Prepares the text with the connection's dialect, then builds from the output metadata both the
// FieldDefs that callers see and the RecordLayout that each fetch uses, both in output column
// order.
Statement::Statement(Transaction& transaction, const QString& sql) : d(std::make_unique<Impl>(transaction)) {
    Connection& con = transaction.connection();
    const QByteArray text = platform::toWin1252(sql);
    fb::guarded([&] {
        fb::Status st;
        d->stmt.reset(con.attachment()->prepare(&st, transaction.handle(), unsigned(text.size()), text.constData(),
                                                unsigned(con.dialect()), IStatement::PREPARE_PREFETCH_METADATA));
        d->inMeta.reset(d->stmt->getInputMetadata(&st));
        d->outMeta.reset(d->stmt->getOutputMetadata(&st));
        d->outCols = Impl::describe(d->outMeta.get());
        d->outBuf.fill(0, qsizetype(d->outMeta->getMessageLength(&st)));
        for (int i = 0; i < d->outCols.size(); ++i) {
            const auto& c = d->outCols[i];
            FieldDef def;
            // name is the column's alias, origin its source field and relation its table, each
            // trimmed of surrounding spaces.
            def.name = platform::fromWin1252(d->outMeta->getAlias(&st, unsigned(i))).trimmed();
            def.origin = platform::fromWin1252(d->outMeta->getField(&st, unsigned(i))).trimmed();
            def.relation = platform::fromWin1252(d->outMeta->getRelation(&st, unsigned(i))).trimmed();
            def.type = typeOf(c.type, c.subType, c.scale);
            // size is kept only for text types, and scale is stored positive: a column of engine
            // scale -2 gets scale 2.
            def.size = def.isText() ? int(c.length) : 0;
            def.scale = def.type == FieldType::Decimal ? -c.scale : 0;
            // Marked required only when the column is not nullable and comes from a table; an
            // expression column has no relation and is never required.
            def.required = !d->outMeta->isNullable(&st, unsigned(i)) && !def.relation.isEmpty();
            d->columns.push_back(def);
        }
        auto layout = std::make_shared<RecordLayout>();
        layout->length = unsigned(d->outBuf.size());
        for (int i = 0; i < d->outCols.size(); ++i) {
            const auto& c = d->outCols[i];
            RecordLayout::Column col{c.type, c.length, c.offset, c.nullOffset, c.scale, c.subType, d->columns[i].type};
            // Blob columns are numbered 0, 1, ... in column order, which is where their bytes sit
            // in each Record's blob vector: blobs in the 2nd and 5th columns get 0 and 1.
            if (c.type == SQL_BLOB)
                col.blob = layout->blobCount++;
            layout->columns.push_back(col);
        }
        d->layout = std::move(layout);
    });
}

Statement::~Statement() = default;

const FieldDefs& Statement::columns() const { return d->columns; }

// Counts the statement's "?" marks from the input metadata.
int Statement::parameterCount() const {
    fb::Status st;
    return int(d->inMeta->getCount(&st));
}

// Binds and runs in one step. Output metadata and a buffer are passed only when the statement has
// output columns, so a single output row lands in outBuf. Returns the engine's count of affected
// records.
int Statement::execute(const QVector<QVariant>& params) {
    return fb::guarded([&] {
        d->bind(params);
        fb::Status st;
        d->stmt->execute(&st, d->tr.handle(), d->inMeta.get(), d->inBuf.data(),
                         d->outCols.isEmpty() ? nullptr : d->outMeta.get(),
                         d->outCols.isEmpty() ? nullptr : d->outBuf.data());
        return int(d->stmt->getAffectedRecords(&st));
    });
}

void Statement::open(const QVector<QVariant>& params) {
    // Any previous cursor is released first, so opening again with new params starts the rows
    // over.
    closeCursor();
    fb::guarded([&] {
        d->bind(params);
        fb::Status st;
        d->cursor.reset(
            d->stmt->openCursor(&st, d->tr.handle(), d->inMeta.get(), d->inBuf.data(), d->outMeta.get(), 0));
    });
}

// Fetches into a Record and converts every cell at once, paying for the QVariants that the Record
// form puts off.
bool Statement::fetch(QVector<QVariant>& row) {
    Record record;
    if (!fetch(record))
        return false;
    row = record.values();
    return true;
}

// The engine writes each row straight into the buffer the record keeps.
bool Statement::fetch(Record& record) {
    // With no open cursor, before open() or after closeCursor(), there is nothing to read and the
    // result is false.
    if (!d->cursor)
        return false;
    return fb::guarded([&] {
        fb::Status st;
        const RecordLayout& layout = *d->layout;
        // A new buffer for each row: the engine writes into it and the Record takes it over, so
        // nothing is copied and earlier Records stay intact.
        std::unique_ptr<char[]> message(new char[layout.length]);
        // Anything other than RESULT_OK, such as the end of the rows, returns false and leaves
        // record unchanged.
        if (d->cursor->fetchNext(&st, message.get()) != IStatus::RESULT_OK)
            return false;
        std::vector<QByteArray> blobs;
        // Blob bytes are read now, in the fetching transaction, and only for blob columns that are
        // not null; a null blob keeps an empty slot, which is never read because the null flag is
        // checked first.
        if (layout.blobCount > 0) {
            blobs.resize(size_t(layout.blobCount));
            for (const RecordLayout::Column& c : layout.columns)
                if (c.blob >= 0 && !*reinterpret_cast<const short*>(message.get() + c.nullOffset))
                    blobs[size_t(c.blob)] = d->readBlob(*reinterpret_cast<const ISC_QUAD*>(message.get() + c.offset));
        }
        record = Record(d->layout, std::move(message), std::move(blobs));
        return true;
    });
}

// Releases the cursor; fetch() then returns false until the next open().
void Statement::closeCursor() {
    d->cursor.reset();
}

} // namespace sqlclient
