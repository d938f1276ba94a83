#pragma once
// A prepared statement inside a transaction: its columns as FieldDefs, its
// parameters bound from QVariants by position, and a cursor that fetches
// each row into a Record that keeps the engine's message as it came.
// Internal to the SQL client: data sets and providers use it.

#include "FieldDef.h"
#include "Record.h"

#include <QByteArray>
#include <QVariant>
#include <QVector>

#include <memory>

namespace sqlclient {

class Transaction;

class Statement {
public:
    Statement(Transaction& transaction, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const FieldDefs& columns() const;
    int parameterCount() const;

    // Runs a statement that returns no rows; returns the rows it changed.
    int execute(const QVector<QVariant>& params = {});
    // Opens the cursor; then fetch() until it returns false.
    void open(const QVector<QVariant>& params = {});
    bool fetch(QVector<QVariant>& row);
    // The next row as the engine delivered it, blobs read whole.
    bool fetch(Record& record);
    void closeCursor();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace sqlclient
