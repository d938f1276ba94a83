/*
 * Reads a data set's query into a sink and writes a batch of row changes back to the one table its
 * columns come from. fetch runs the command in a transaction of its own, marks the key and
 * computed columns from the connection's table info, and hands the sink the columns and then each
 * row. apply opens one transaction, puts each change inside a savepoint, calls the optional
 * beforeUpdateRecord hook and runs the statement statementFor builds; an update or delete that
 * touches no row is reported with what conflictOf reads back. The batch is committed unless the
 * errors pass maxErrors or the transaction breaks, and then nothing is kept.
 */
#include "Provider.h"

#include "Connection.h"
#include "SqlDataSet.h"
#include "Statement.h"
#include "Transaction.h"
#include "Values.h"

#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace sqlclient {
namespace {

// The words Firebird reserves: a column or table of that name is written
// between double quotes, as is any name that is not plain upper case.
bool reserved(const QString& name) {
    // Built once, on the first call. The lookup is exact and case-sensitive, which is enough
    // because identifier only asks about names that are already plain upper case.
    static const QSet<QString> words = [] {
        const char* const list[] = {"ADD",
                                    "ADMIN",
                                    "ALL",
                                    "ALTER",
                                    "AND",
                                    "ANY",
                                    "AS",
                                    "AT",
                                    "AVG",
                                    "BEGIN",
                                    "BETWEEN",
                                    "BIGINT",
                                    "BIT_LENGTH",
                                    "BLOB",
                                    "BOOLEAN",
                                    "BOTH",
                                    "BY",
                                    "CASE",
                                    "CAST",
                                    "CHAR",
                                    "CHAR_LENGTH",
                                    "CHARACTER",
                                    "CHARACTER_LENGTH",
                                    "CHECK",
                                    "CLOSE",
                                    "COLLATE",
                                    "COLUMN",
                                    "COMMIT",
                                    "CONNECT",
                                    "CONSTRAINT",
                                    "CORR",
                                    "COUNT",
                                    "COVAR_POP",
                                    "COVAR_SAMP",
                                    "CREATE",
                                    "CROSS",
                                    "CURRENT",
                                    "CURRENT_CONNECTION",
                                    "CURRENT_DATE",
                                    "CURRENT_ROLE",
                                    "CURRENT_TIME",
                                    "CURRENT_TIMESTAMP",
                                    "CURRENT_TRANSACTION",
                                    "CURRENT_USER",
                                    "CURSOR",
                                    "DATE",
                                    "DAY",
                                    "DEC",
                                    "DECIMAL",
                                    "DECLARE",
                                    "DEFAULT",
                                    "DELETE",
                                    "DELETING",
                                    "DETERMINISTIC",
                                    "DISCONNECT",
                                    "DISTINCT",
                                    "DOUBLE",
                                    "DROP",
                                    "ELSE",
                                    "END",
                                    "ESCAPE",
                                    "EXECUTE",
                                    "EXISTS",
                                    "EXTERNAL",
                                    "EXTRACT",
                                    "FALSE",
                                    "FETCH",
                                    "FILTER",
                                    "FLOAT",
                                    "FOR",
                                    "FOREIGN",
                                    "FROM",
                                    "FULL",
                                    "FUNCTION",
                                    "GDSCODE",
                                    "GLOBAL",
                                    "GRANT",
                                    "GROUP",
                                    "HAVING",
                                    "HOUR",
                                    "IN",
                                    "INDEX",
                                    "INNER",
                                    "INSENSITIVE",
                                    "INSERT",
                                    "INSERTING",
                                    "INT",
                                    "INTEGER",
                                    "INTO",
                                    "IS",
                                    "JOIN",
                                    "LEADING",
                                    "LEFT",
                                    "LIKE",
                                    "LOCALTIME",
                                    "LOCALTIMESTAMP",
                                    "LONG",
                                    "LOWER",
                                    "MAX",
                                    "MAXIMUM_SEGMENT",
                                    "MERGE",
                                    "MIN",
                                    "MINUTE",
                                    "MONTH",
                                    "NATIONAL",
                                    "NATURAL",
                                    "NCHAR",
                                    "NO",
                                    "NOT",
                                    "NULL",
                                    "NUMERIC",
                                    "OCTET_LENGTH",
                                    "OF",
                                    "OFFSET",
                                    "ON",
                                    "ONLY",
                                    "OPEN",
                                    "OR",
                                    "ORDER",
                                    "OUTER",
                                    "OVER",
                                    "PARAMETER",
                                    "PLAN",
                                    "POSITION",
                                    "POST_EVENT",
                                    "PRECISION",
                                    "PRIMARY",
                                    "PROCEDURE",
                                    "RDB$DB_KEY",
                                    "RDB$RECORD_VERSION",
                                    "REAL",
                                    "RECORD_VERSION",
                                    "RECREATE",
                                    "RECURSIVE",
                                    "REFERENCES",
                                    "REGR_AVGX",
                                    "REGR_AVGY",
                                    "REGR_COUNT",
                                    "REGR_INTERCEPT",
                                    "REGR_R2",
                                    "REGR_SLOPE",
                                    "REGR_SXX",
                                    "REGR_SXY",
                                    "REGR_SYY",
                                    "RELEASE",
                                    "RETURN",
                                    "RETURNING_VALUES",
                                    "RETURNS",
                                    "REVOKE",
                                    "RIGHT",
                                    "ROLLBACK",
                                    "ROW",
                                    "ROW_COUNT",
                                    "ROWS",
                                    "SAVEPOINT",
                                    "SCROLL",
                                    "SECOND",
                                    "SELECT",
                                    "SENSITIVE",
                                    "SET",
                                    "SIMILAR",
                                    "SMALLINT",
                                    "SOME",
                                    "SQLCODE",
                                    "SQLSTATE",
                                    "START",
                                    "STDDEV_POP",
                                    "STDDEV_SAMP",
                                    "SUM",
                                    "TABLE",
                                    "THEN",
                                    "TIME",
                                    "TIMESTAMP",
                                    "TO",
                                    "TRAILING",
                                    "TRIGGER",
                                    "TRIM",
                                    "TRUE",
                                    "UNION",
                                    "UNIQUE",
                                    "UNKNOWN",
                                    "UPDATE",
                                    "UPDATING",
                                    "UPPER",
                                    "USER",
                                    "USING",
                                    "VALUE",
                                    "VALUES",
                                    "VAR_POP",
                                    "VAR_SAMP",
                                    "VARCHAR",
                                    "VARIABLE",
                                    "VARYING",
                                    "VIEW",
                                    "WHEN",
                                    "WHERE",
                                    "WHILE",
                                    "WITH",
                                    "YEAR"};
        QSet<QString> set;
        for (const char* w : list)
            set.insert(QLatin1String(w));
        return set;
    }();
    return words.contains(name);
}

// A name that is plain upper case and not reserved goes bare; any other is quoted. For example,
// CLIENTE_ID stays as it is, while ORDER becomes "ORDER", Nome becomes "Nome" and 2ND becomes
// "2ND".
QString identifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch() && !reserved(name))
        return name;
    QString quoted = name;
    // An embedded double quote is doubled so it cannot end the quoted name: a"b becomes "a""b".
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// The stored code and message are wrapped again as a FirebirdError so that the same
// unique-violation test serves both.
bool ApplyError::isUniqueViolation() const {
    return FirebirdError(message, code).isUniqueViolation();
}

Provider::Provider(QString name, SqlDataSet* dataSet, UpdateMode mode)
    : name_(std::move(name)), dataSet_(dataSet), mode_(mode) {}

// The first column that names a relation decides the table. Columns of any other relation, such as
// those of a join, are never written. The result is empty when every column is an expression, and
// apply refuses such a data set.
QString Provider::updateTable(const FieldDefs& defs) {
    for (const FieldDef& d : defs)
        if (!d.relation.isEmpty())
            return d.relation;
    return {};
}

// Throws DatabaseError naming the data set when it has no connection or its command is blank,
// before anything is opened.
void Provider::fetch(const Sink& sink) {
    Connection* con = dataSet_->connection();
    if (!con)
        throw DatabaseError(QStringLiteral("%1: conexão não definida").arg(dataSet_->name()));
    if (dataSet_->commandText().trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("%1: o comando SQL está vazio").arg(dataSet_->name()));
    con->open();
    Transaction tr(*con);
    Statement st(tr, dataSet_->commandText());
    FieldDefs defs = st.columns();
    const QString table = updateTable(defs);
    // When a table is found, key and readOnly are set for every column and are true only for that
    // table's own columns, so a joined column that shares a name with one of the table's keys is
    // not taken as a key. When no table is found, the flags stay as the statement reported them.
    if (!table.isEmpty()) {
        const Connection::TableInfo& info = con->tableInfo(table);
        for (FieldDef& d : defs) {
            d.key = d.relation == table && info.key.contains(d.origin);
            d.readOnly = d.relation == table && info.readOnly.contains(d.origin);
        }
    }
    // The parameters are bound when the cursor opens, and the sink receives the column list before
    // any row.
    st.open(dataSet_->params());
    sink.columns(defs);
    Record row;
    while (st.fetch(row))
        sink.row(std::move(row));
    // The cursor is closed before the commit, and the transaction is committed only after every
    // row has reached the sink.
    st.closeCursor();
    tr.commit();
}

// Builds the statement text with ? marks and the values for them in the same order. A Modify that
// changed no written column gives an empty Sql, and apply then counts the change as written
// without running anything.
Provider::Sql Provider::statementFor(const FieldDefs& defs, const Change& change) const {
    const QString table = updateTable(defs);
    Sql sql;
    // The table's own columns that take a value: never one it computes.
    const auto own = [&](const FieldDef& d) { return d.relation == table && !d.origin.isEmpty() && !d.readOnly; };
    // Only a Modify can have changed columns. sameValue compares the edited value with the one
    // first read.
    const auto changed = [&](int i) {
        return change.kind == Change::Modify && !sameValue((*change.values)[i], (*change.original)[i]);
    };
    // Chooses the columns the WHERE clause compares. When none of the table's own columns is a
    // key, every non-blob column is compared. KeyOnly compares only the keys. Changed compares the
    // keys plus each changed column that is not a binary blob: with key ID and the text blob OBS
    // edited, that gives ID = ? AND OBS = ?. Any other mode compares every non-blob column.
    const auto where = [&]() {
        QStringList terms;
        bool anyKey = false;
        for (const FieldDef& d : defs)
            anyKey = anyKey || (own(d) && d.key);
        for (int i = 0; i < defs.size(); ++i) {
            const FieldDef& d = defs[i];
            if (!own(d))
                continue;
            bool compared = !d.isBlob();
            if (anyKey && mode_ == UpdateMode::KeyOnly)
                compared = d.key;
            // The engine compares text blobs by content; other blobs are
            // left out.
            if (anyKey && mode_ == UpdateMode::Changed)
                compared = d.key || (changed(i) && d.type != FieldType::BinaryBlob);
            if (!compared)
                continue;
            const QVariant& old = (*change.original)[i];
            // A null original becomes IS NULL, because = ? with a null never matches. No parameter
            // is added for it, so the values stay aligned with the marks.
            if (old.isValid()) {
                terms << identifier(d.origin) + QStringLiteral(" = ?");
                sql.params << old;
            } else {
                terms << identifier(d.origin) + QStringLiteral(" IS NULL");
            }
        }
        return terms.join(QStringLiteral(" AND "));
    };
    switch (change.kind) {
    // An insert lists every one of the table's own writable columns, nulls included. Computed
    // columns are left for the table to fill.
    case Change::Insert: {
        QStringList cols, marks;
        for (int i = 0; i < defs.size(); ++i)
            if (own(defs[i])) {
                cols << identifier(defs[i].origin);
                marks << QStringLiteral("?");
                sql.params << (*change.values)[i];
            }
        sql.text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(identifier(table), cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        break;
    }
    case Change::Modify: {
        QStringList sets;
        for (int i = 0; i < defs.size(); ++i)
            if (own(defs[i]) && changed(i)) {
                sets << identifier(defs[i].origin) + QStringLiteral(" = ?");
                sql.params << (*change.values)[i];
            }
        // Nothing to write: the empty Sql tells apply to skip the statement.
        if (sets.isEmpty())
            return {};
        sql.text = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(identifier(table), sets.join(QStringLiteral(", ")));
        // where() runs after the SET list has pushed its values, so the WHERE values follow them
        // in the order their marks appear in the text.
        sql.text += where();
        break;
    }
    case Change::Delete:
        sql.text = QStringLiteral("DELETE FROM %1 WHERE ").arg(identifier(table));
        sql.text += where();
        break;
    }
    return sql;
}

// written holds one flag per change, and each error carries the index of its change. A negative
// maxErrors sets no limit. With maxErrors 0, the first error ends the batch; with 2, the third one
// does. Throws instead of reporting when no table can be found.
ApplyResult Provider::apply(const FieldDefs& defs, const std::vector<Change>& changes, int maxErrors) {
    ApplyResult result;
    result.written.assign(changes.size(), false);
    if (updateTable(defs).isEmpty())
        throw DatabaseError(QStringLiteral("%1: não foi possível encontrar a tabela a atualizar").arg(name_));
    Connection* con = dataSet_->connection();
    // A transaction that cannot start (the server cannot be reached) fails
    // the first change: the caller hands it back like any refused change.
    std::optional<Transaction> started;
    // A failed start is reported as an error on change 0, with nothing written and committed left
    // false.
    try {
        started.emplace(*con, lockTimeout_);
    } catch (const SqlError& e) {
        result.errors.push_back({0, e.code(), e.message()});
        return result;
    }
    Transaction& tr = *started;
    // Rolls back the whole batch and clears every written flag, since nothing of it stays. The
    // errors gathered so far are returned with it.
    const auto fail = [&] {
        try {
            tr.rollback();
        } catch (const SqlError&) {
            // Rolled back by the engine already when the link is gone.
        }
        result.written.assign(changes.size(), false);
        return result;
    };
    // Each change inside a savepoint: a change that fails takes back with it
    // what beforeUpdateRecord did for it, and the others are kept.
    const QString savepoint = QStringLiteral("QUINTARA_CHANGE");
    for (size_t i = 0; i < changes.size(); ++i) {
        try {
            tr.savepoint(savepoint);
        } catch (const SqlError& e) {
            result.errors.push_back({int(i), e.code(), e.message()});
            return fail();
        }
        std::optional<ApplyError> error;
        try {
            if (beforeUpdateRecord)
                beforeUpdateRecord(tr, defs, changes[i]);
            const Sql sql = statementFor(defs, changes[i]);
            if (!sql.text.isEmpty()) {
                Statement st(tr, sql.text);
                const int rows = st.execute(sql.params);
                // Zero rows for an update or delete means the WHERE clause matched nothing,
                // because the row was deleted or one of the compared values changed. An insert
                // that reports zero rows is not taken as a conflict.
                if (changes[i].kind != Change::Insert && rows == 0) {
                    error = ApplyError{int(i), 0, QStringLiteral("Registro não encontrado ou alterado por outro usuário")};
                    // conflictOf reads inside the savepoint that is still open, before that
                    // savepoint is rolled back, and fills the error's stored values.
                    error->conflict = conflictOf(tr, defs, changes[i], error->stored);
                }
            }
            // Only a change that succeeded releases its savepoint and is marked written. A failed
            // one falls through to the error handling below.
            if (!error) {
                tr.releaseSavepoint(savepoint);
                result.written[i] = true;
                continue;
            }
        } catch (const SqlError& e) {
            // An SqlError thrown by the hook, by the statement or by conflictOf all end here,
            // carrying the engine's code and message.
            error = ApplyError{int(i), e.code(), e.message()};
        }
        result.errors.push_back(std::move(*error));
        // The error is recorded before the limit is checked, so the error that passes the limit is
        // also reported.
        if (maxErrors >= 0 && int(result.errors.size()) > maxErrors)
            return fail();
        try {
            // Undoes this change's statement and whatever the hook wrote for it, and keeps the
            // changes before it. The loop then goes on with the next change.
            tr.rollbackTo(savepoint);
        } catch (const SqlError&) {
            // The transaction itself is gone (a lost connection): nothing
            // of this apply can be kept.
            return fail();
        }
    }
    try {
        // The commit is reached whenever the limit was not passed, even if some changes failed, so
        // the changes that succeeded are kept. committed tells the caller whether the commit was
        // made.
        tr.commit();
    } catch (const SqlError& e) {
        // Nothing of it was kept (the link broke at the commit).
        result.errors.push_back({0, e.code(), e.message()});
        return fail();
    }
    result.committed = true;
    return result;
}

// Reads the row by its key columns, using their original values, to tell a deleted row from a
// changed one. The read covers all of the table's columns, computed ones included. With no key
// column it returns None, and with no row found it returns Deleted. Otherwise stored becomes the
// original record with the table's columns replaced by what is stored now, and the result is
// Changed.
ApplyError::Conflict Provider::conflictOf(Transaction& tr, const FieldDefs& defs, const Change& change,
                                          QVector<QVariant>& stored) const {
    const QString table = updateTable(defs);
    QStringList columns, keys;
    QVector<int> read;
    QVector<QVariant> params;
    for (int i = 0; i < defs.size(); ++i) {
        const FieldDef& d = defs[i];
        if (d.relation != table || d.origin.isEmpty())
            continue;
        columns << identifier(d.origin);
        // read keeps, at the same position as each selected column, that column's index in the
        // record, so the values fetched land on the right fields.
        read << i;
        if (d.key) {
            keys << identifier(d.origin) + QStringLiteral(" = ?");
            params << (*change.original)[i];
        }
    }
    if (keys.isEmpty())
        return ApplyError::Conflict::None;
    Statement st(tr,
                 QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                     .arg(columns.join(QStringLiteral(", ")), identifier(table), keys.join(QStringLiteral(" AND "))));
    st.open(params);
    QVector<QVariant> row;
    if (!st.fetch(row))
        return ApplyError::Conflict::Deleted;
    // Columns of other relations and expressions keep their original values in stored, since the
    // query does not read them.
    stored = *change.original;
    for (int c = 0; c < read.size(); ++c)
        stored[read[c]] = row[c];
    return ApplyError::Conflict::Changed;
}

} // namespace sqlclient
