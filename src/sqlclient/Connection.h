#pragma once
// A connection to one Firebird database, configured by named parameters as
// the suite's programs configure theirs (Database, User_Name, Password,
// RoleName, SQLDialect, "Interbase TransIsolation", WaitOnLocks, ...).
//
// The Database parameter has the form host:path. With a host, the
// connection goes to the Firebird server on it and sends the path unchanged
// (the server resolves it, through an alias on a Linux server). Without one
// (":C:\quintara\dados\quintara.bd", or a plain "C:\QUINTARA\TUTORIAL.BD"),
// the database is this workstation's own: the path goes through the
// Windows-path mapping and the embedded engine opens it, sharing the file
// with other processes. Texts travel as Windows-1252.

#include "SqlError.h"

#include <QMap>
#include <QString>

#include <memory>

namespace Firebird {
class IAttachment;
}

namespace sqlclient {

class Transaction;

class Connection {
public:
    explicit Connection(QString connectionName = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& connectionName() const { return connectionName_; }
    // Settings kept as the program sets them; on hosts other than Windows
    // the system's Firebird client is used whatever they name.
    QString driverName = QStringLiteral("Interbase");
    QString libraryName = QStringLiteral("dbexpint.dll");
    QString getDriverFunc = QStringLiteral("getSQLDriverINTERBASE");
    QString vendorLib = QStringLiteral("gds32.dll");
    bool loginPrompt = false;

    // Named parameters; names are matched without regard to case.
    void setParam(const QString& name, const QString& value);
    QString param(const QString& name) const;
    const QMap<QString, QString>& params() const { return params_; }

    // Opens the attachment; does nothing when open. Throws FirebirdError.
    void open();
    void close();
    bool connected() const { return attachment_ != nullptr; }

    // The error says the attachment itself is gone: the server stopped or
    // cannot be reached, the link broke, or the database was shut down or
    // this attachment cut off. A transaction that finds its attachment gone
    // this way attaches again once (see Transaction), so the operation after
    // a server comes back works without the user doing anything.
    static bool isLostConnection(const SqlError& error);

    // Runs one statement in a transaction of its own, committed at once.
    // Returns the number of rows it changed.
    int execute(const QString& sql);

    // What the statements a provider writes must know of a table, read from
    // the system tables once per table and connection: the primary key
    // columns in key order, and the columns that take no value (computed).
    struct TableInfo {
        QStringList key;
        QStringList readOnly;
    };
    const TableInfo& tableInfo(const QString& table);
    // The primary key columns of a table, in key order (cached).
    QStringList primaryKey(const QString& table) { return tableInfo(table).key; }

    // Where the Database parameter leads: the server part ("" for this
    // workstation) and the path as the engine receives it.
    struct Target {
        QString host;
        QString path;
    };
    static Target target(const QString& database);

    // Sets up, once per process and before the first attachment, the
    // embedded engine in the mode that shares database files with other
    // processes. open() calls it; tools that start isql-fb call it first so
    // that the child uses the same mode and lock folder.
    static void prepareEmbeddedEngine();

    // Internal to the SQL client.
    Firebird::IAttachment* attachment();
    int dialect() const;
    QByteArray transactionParameters() const;

private:
    QString connectionName_;
    QMap<QString, QString> params_;
    Firebird::IAttachment* attachment_ = nullptr;
    QMap<QString, TableInfo> tables_;
};

} // namespace sqlclient
