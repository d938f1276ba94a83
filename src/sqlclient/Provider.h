#pragma once
// The second link of a chain: runs the SQL data set's command text into a
// packet of rows, and turns the cached changes back into INSERT, UPDATE and
// DELETE statements on the table the rows come from. Key only mode names
// the key columns in the WHERE clause, All mode every column but blobs,
// Changed mode the key columns and, in an UPDATE, the columns it changes
// (text blobs compared by content, other blobs left out); each with its value
// from before the edit, and "col IS NULL" for a null. An UPDATE sets only
// the columns that changed. In Changed mode an edit that meets another
// workstation's edit of the same column finds no row and fails, while edits
// of different columns of one row both stay.

#include "FieldDef.h"
#include "Record.h"
#include "SqlError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <vector>

namespace sqlclient {

class SqlDataSet;
class Transaction;

enum class UpdateMode { KeyOnly, All, Changed };

struct Change {
    enum Kind { Insert, Modify, Delete } kind;
    const QVector<QVariant>* values;   // the row now (Insert, Modify)
    const QVector<QVariant>* original; // the row as last read or written (Modify, Delete)
};

struct ApplyError {
    int change;    // index in the list handed to apply()
    int code;      // Firebird's error code, 0 for the client's own errors
    QString message;
    // An UPDATE or DELETE that found no row: whether the row is still in the
    // table (changed meanwhile where this change compares it) or gone.
    enum class Conflict { None, Changed, Deleted } conflict = Conflict::None;
    // For Changed: the row as the table holds it now (the columns of the
    // data set; those not of the table keep their old values).
    QVector<QVariant> stored;
    // The row's key already exists in the table.
    bool isUniqueViolation() const;
};

struct ApplyResult {
    bool committed = false;
    std::vector<bool> written;
    std::vector<ApplyError> errors;
};

class Provider {
public:
    Provider(QString name, SqlDataSet* dataSet, UpdateMode mode = UpdateMode::KeyOnly);

    const QString& name() const { return name_; }
    SqlDataSet* dataSet() const { return dataSet_; }
    UpdateMode updateMode() const { return mode_; }
    void setUpdateMode(UpdateMode mode) { mode_ = mode; }
    // Seconds a change waits at most for another transaction's lock (0: as
    // the connection says). The engine now and then wakes such a wait only
    // at its deadlock scan, seconds after the other transaction ended: a
    // bounded wait turns that into the failed change it would have been.
    int lockTimeout() const { return lockTimeout_; }
    void setLockTimeout(int seconds) { lockTimeout_ = seconds; }

    // Runs the command text. Once the cursor is open, columns gets the
    // columns with their key marks (the primary key of the table the rows
    // come from); then row gets each row as it arrives, so that a cache is
    // filled without a second copy.
    struct Sink {
        std::function<void(const FieldDefs&)> columns;
        std::function<void(Record&&)> row;
    };
    void fetch(const Sink& sink);

    // Writes the changes in one transaction. Stops and rolls back as soon as
    // more changes failed than maxErrors allows (0: any; -1: no limit).
    ApplyResult apply(const FieldDefs& defs, const std::vector<Change>& changes, int maxErrors);

    // Runs inside the apply transaction just before a change is written, so
    // that related rows change with it or not at all; what it throws makes
    // the change fail.
    std::function<void(Transaction&, const FieldDefs&, const Change&)> beforeUpdateRecord;

    // The statement a change becomes, with its parameters in order.
    struct Sql {
        QString text;
        QVector<QVariant> params;
    };
    Sql statementFor(const FieldDefs& defs, const Change& change) const;
    static QString updateTable(const FieldDefs& defs);

private:
    // After an UPDATE or DELETE found no row: what the table holds now.
    ApplyError::Conflict conflictOf(Transaction& tr, const FieldDefs& defs, const Change& change,
                                    QVector<QVariant>& stored) const;

    QString name_;
    SqlDataSet* dataSet_;
    UpdateMode mode_;
    int lockTimeout_ = 0;
};

} // namespace sqlclient
