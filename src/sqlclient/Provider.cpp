#include "Provider.h"

#include "Connection.h"
#include "SqlDataSet.h"
#include "Statement.h"
#include "Transaction.h"
#include "Values.h"

#include <QRegularExpression>

namespace sqlclient {
namespace {

QString identifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch())
        return name;
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

bool ApplyError::isUniqueViolation() const {
    return FirebirdError(message, code).isUniqueViolation();
}

Provider::Provider(QString name, SqlDataSet* dataSet, UpdateMode mode)
    : name_(std::move(name)), dataSet_(dataSet), mode_(mode) {}

QString Provider::updateTable(const FieldDefs& defs) {
    for (const FieldDef& d : defs)
        if (!d.relation.isEmpty())
            return d.relation;
    return {};
}

FieldDefs Provider::fetch(std::vector<QVector<QVariant>>& rows) {
    Connection* con = dataSet_->connection();
    if (!con)
        throw DatabaseError(QStringLiteral("%1: Missing connection").arg(dataSet_->name()));
    if (dataSet_->commandText().trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("%1: SQL statement is empty").arg(dataSet_->name()));
    con->open();
    Transaction tr(*con);
    Statement st(tr, dataSet_->commandText());
    FieldDefs defs = st.columns();
    const QString table = updateTable(defs);
    if (!table.isEmpty()) {
        const QStringList key = con->primaryKey(table);
        for (FieldDef& d : defs)
            d.key = d.relation == table && key.contains(d.origin);
    }
    st.open(dataSet_->params());
    QVector<QVariant> row;
    while (st.fetch(row))
        rows.push_back(row);
    st.closeCursor();
    tr.commit();
    return defs;
}

Provider::Sql Provider::statementFor(const FieldDefs& defs, const Change& change) const {
    const QString table = updateTable(defs);
    Sql sql;
    const auto own = [&](const FieldDef& d) { return d.relation == table && !d.origin.isEmpty(); };
    const auto where = [&]() {
        QStringList terms;
        bool anyKey = false;
        for (const FieldDef& d : defs)
            anyKey = anyKey || (own(d) && d.key);
        for (int i = 0; i < defs.size(); ++i) {
            const FieldDef& d = defs[i];
            if (!own(d) || d.isBlob())
                continue;
            if (mode_ == UpdateMode::KeyOnly && anyKey && !d.key)
                continue;
            const QVariant& old = (*change.original)[i];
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
            if (own(defs[i]) && !sameValue((*change.values)[i], (*change.original)[i])) {
                sets << identifier(defs[i].origin) + QStringLiteral(" = ?");
                sql.params << (*change.values)[i];
            }
        if (sets.isEmpty())
            return {};
        sql.text = QStringLiteral("UPDATE %1 SET %2 WHERE ").arg(identifier(table), sets.join(QStringLiteral(", ")));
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

ApplyResult Provider::apply(const FieldDefs& defs, const std::vector<Change>& changes, int maxErrors) {
    ApplyResult result;
    result.written.assign(changes.size(), false);
    if (updateTable(defs).isEmpty())
        throw DatabaseError(QStringLiteral("%1: Unable to find the table to update").arg(name_));
    Connection* con = dataSet_->connection();
    Transaction tr(*con);
    for (size_t i = 0; i < changes.size(); ++i) {
        try {
            if (beforeUpdateRecord)
                beforeUpdateRecord(tr, defs, changes[i]);
            const Sql sql = statementFor(defs, changes[i]);
            if (!sql.text.isEmpty()) {
                Statement st(tr, sql.text);
                const int rows = st.execute(sql.params);
                if (changes[i].kind != Change::Insert && rows == 0)
                    throw DatabaseError(QStringLiteral("Record not found or changed by another user"));
            }
            result.written[i] = true;
        } catch (const SqlError& e) {
            result.errors.push_back({int(i), e.code(), e.message()});
            if (maxErrors >= 0 && int(result.errors.size()) > maxErrors) {
                tr.rollback();
                result.written.assign(changes.size(), false);
                return result;
            }
        }
    }
    tr.commit();
    result.committed = true;
    return result;
}

} // namespace sqlclient
