#pragma once
// One database transaction on a connection, with the connection's isolation
// and lock-wait settings. Rolled back when destroyed while still active, so
// an exception never leaves a transaction open. Starting one on an
// attachment that was lost attaches again first.

#include <QString>

namespace Firebird {
class ITransaction;
}

namespace sqlclient {

class Connection;

class Transaction {
public:
    // lockTimeout > 0: a statement waits for another transaction's lock at
    // most that many seconds, where the connection waits on locks.
    explicit Transaction(Connection& connection, int lockTimeout = 0);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Runs one statement in this transaction; returns the rows it changed.
    int execute(const QString& sql);

    // A point inside the transaction to come back to: rollbackTo() undoes
    // what was done after it and nothing before.
    void savepoint(const QString& name);
    void rollbackTo(const QString& name);
    void releaseSavepoint(const QString& name);

    void commit();
    void rollback();
    bool active() const { return handle_ != nullptr; }
    Connection& connection() { return connection_; }
    Firebird::ITransaction* handle() { return handle_; }

private:
    void start();

    Connection& connection_;
    int lockTimeout_;
    Firebird::ITransaction* handle_ = nullptr;
};

} // namespace sqlclient
