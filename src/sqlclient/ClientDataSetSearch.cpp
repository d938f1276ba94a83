// Finding rows in a client data set's cache: locate (equal values, or a
// beginning, with or without regard to case) and findNearest (the first row
// at or after a value, in the order the rows came in).

#include "ClientDataSet.h"

#include "SqlError.h"
#include "Values.h"
#include "platform/Win1252.h"

namespace sqlclient {
namespace {

// Only the space character counts as a blank, so tabs stay: "AB  " becomes "AB", and "   " becomes
// empty.
QString withoutTrailingBlanks(QString text) {
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == u' ')
        --n;
    text.truncate(n);
    return text;
}

// Text blobs count as text along with the kinds FieldDef::isText accepts, so memo columns follow
// the same search and order rules as other text.
bool isTextColumn(const FieldDef& def) {
    return def.isText() || def.type == FieldType::TextBlob;
}

// The order the database gives the rows: NULL first, texts by their
// Windows-1252 bytes with trailing blanks ignored, numbers by value.
int compareValues(const FieldDef& def, const QVariant& a, const QVariant& b) {
    // A NULL sorts before any value. With a NULL and b set, 0 - 1 gives -1, and two NULLs give 0.
    if (!a.isValid() || !b.isValid())
        return int(a.isValid()) - int(b.isValid());
    if (isTextColumn(def)) {
        // Both sides go through textOf first, so a number sought in a text column is compared by
        // its text.
        const QByteArray x = platform::toWin1252(withoutTrailingBlanks(Field::textOf(a)));
        const QByteArray y = platform::toWin1252(withoutTrailingBlanks(Field::textOf(b)));
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    const int decimal = qMetaTypeId<Decimal>();
    // When either side is a Decimal, the other is parsed from its text into a Decimal, so integers
    // and texts compare by numeric value against it.
    if (a.userType() == decimal || b.userType() == decimal) {
        const auto asDecimal = [&](const QVariant& v) {
            return v.userType() == decimal ? v.value<Decimal>() : Decimal::parse(Field::textOf(v));
        };
        return asDecimal(a).compare(asDecimal(b));
    }
    if (a.userType() == qMetaTypeId<Timestamp>() && b.userType() == qMetaTypeId<Timestamp>()) {
        const Timestamp x = a.value<Timestamp>(), y = b.value<Timestamp>();
        if (x.date != y.date)
            return x.date < y.date ? -1 : 1;
        return x.time < y.time ? -1 : (y.time < x.time ? 1 : 0);
    }
    // Any other pair falls to Qt's own comparison. An unordered result, from types it cannot
    // compare, counts as equal.
    const QPartialOrdering order = QVariant::compare(a, b);
    if (order == QPartialOrdering::Less)
        return -1;
    return order == QPartialOrdering::Greater ? 1 : 0;
}

bool matches(const FieldDef& def, const QVariant& have, const QVariant& want, ClientDataSet::LocateOptions options) {
    // A NULL matches only a NULL, whatever the options.
    if (!have.isValid() || !want.isValid())
        return have.isValid() == want.isValid();
    if (!isTextColumn(def))
        return sameValue(have, want);
    QString stored = Field::textOf(have);
    QString wanted = Field::textOf(want);
    // Case folding covers ASCII letters only and is applied to both sides before either the prefix
    // test or the full comparison.
    if (options & ClientDataSet::LocateOption::CaseInsensitive) {
        stored = platform::asciiUpper(stored);
        wanted = platform::asciiUpper(wanted);
    }
    // A partial key skips the trailing-blank rule: "AB" is a prefix of "AB  ", but "AB " is not a
    // prefix of "AB".
    if (options & ClientDataSet::LocateOption::PartialKey)
        return stored.startsWith(wanted);
    // Fixed-width values come back padded with blanks, so "AB" finds "AB  "; other texts need an
    // exact match.
    if (def.type == FieldType::FixedChar)
        return withoutTrailingBlanks(stored) == withoutTrailingBlanks(wanted);
    return stored == wanted;
}

} // namespace

// Trailing blanks are ignored only when both values are set in a FixedChar column; otherwise
// sameValue decides.
bool ClientDataSet::sameColumnValue(const FieldDef& def, const QVariant& a, const QVariant& b) {
    if (def.type == FieldType::FixedChar && a.isValid() && b.isValid())
        return withoutTrailingBlanks(a.toString()) == withoutTrailingBlanks(b.toString());
    return sameValue(a, b);
}

// The columns searched and the values sought, converted to the columns'
// types; a text is never cut to its column's width, so a longer one can
// match nothing.
ClientDataSet::Columns ClientDataSet::searchColumns(const QString& fieldNames, const QVariant& values) const {
    // Names are split on semicolons, with empty pieces dropped and each name trimmed. With one
    // name, the whole values argument is that field's value even if it holds a list. With more
    // names, values must convert to a list of the same length.
    const QStringList names = fieldNames.split(u';', Qt::SkipEmptyParts);
    const QVariantList given = names.size() == 1 ? QVariantList{values} : values.toList();
    if (given.size() != names.size())
        throw DatabaseError(QStringLiteral("%1: a localização precisa de um valor por campo").arg(name_));
    Columns c;
    for (int i = 0; i < names.size(); ++i) {
        Field* f = fieldByName(names[i].trimmed());
        // A negative index marks a field with no column in the open result.
        if (f->index() < 0)
            throw DatabaseError(QStringLiteral("%1: o campo não está ligado a uma coluna aberta").arg(name_));
        c.indexes << f->index();
        const QVariant& v = given[i];
        // Non-text values go through the field's coerce, so a text sought in an integer column
        // must parse, or the search throws before any row is read.
        c.values << (isTextColumn(f->def()) && v.isValid() ? QVariant(Field::textOf(v)) : f->coerce(v));
    }
    return c;
}

bool ClientDataSet::locate(const QString& fieldNames, const QVariant& values, LocateOptions options) {
    requireActive();
    checkBrowseMode();
    const Columns c = searchColumns(fieldNames, values);
    // The scan starts at the first cached row, so the match found is the earliest in cache order,
    // not the one nearest the current row.
    for (size_t r = 0; r < rows_.size(); ++r) {
        bool match = true;
        for (int i = 0; i < c.indexes.size() && match; ++i)
            match = matches(defs_[c.indexes[i]], rows_[r]->value(c.indexes[i]), c.values[i], options);
        if (match) {
            // The scroll notifications surround the move only on a match. With no match, the
            // current row and BOF/EOF stay as they were.
            fire(beforeScroll);
            current_ = int(r);
            bof_ = eof_ = false;
            emit scrolled();
            fire(afterScroll);
            return true;
        }
    }
    return false;
}

void ClientDataSet::findNearest(const QString& fieldNames, const QVariant& values) {
    requireActive();
    checkBrowseMode();
    // The arguments are checked before the empty test, so bad names or counts throw even on an
    // empty data set.
    const Columns c = searchColumns(fieldNames, values);
    if (rows_.empty())
        return;
    // When every row sorts before the sought values, the cursor lands on the last row.
    int found = int(rows_.size()) - 1;
    for (size_t r = 0; r < rows_.size(); ++r) {
        int order = 0;
        // Columns compare in the order named, and the next one is consulted only on a tie, as with
        // a composite key.
        for (int i = 0; i < c.indexes.size() && order == 0; ++i)
            order = compareValues(defs_[c.indexes[i]], rows_[r]->value(c.indexes[i]), c.values[i]);
        // The first row at or past the sought values wins, taken in cache order with no sorting.
        // Seeking 5 over rows 3, 7, 5 stops on 7, the second row.
        if (order >= 0) {
            found = int(r);
            break;
        }
    }
    fire(beforeScroll);
    current_ = found;
    bof_ = eof_ = false;
    emit scrolled();
    fire(afterScroll);
}

} // namespace sqlclient
