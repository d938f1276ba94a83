#pragma once
// A fresh drive C: for one test: a temporary folder named by
// QUINTARA_DRIVE_C, holding a new main database (quintara/dados/quintara.bd)
// and a new manual database (quintara/TUTORIAL.BD), both created from sql/
// (empty tables, or the demo data). Removed, and the variable restored, when
// the object goes.

#include "sqlclient/Connection.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class TestDrive {
public:
    enum Content { Empty, Demo };
    explicit TestDrive(Content main = Empty, Content manual = Empty);
    ~TestDrive();
    TestDrive(const TestDrive&) = delete;
    TestDrive& operator=(const TestDrive&) = delete;

    QString folder() const { return dir_.path(); }
    QString mainDatabase() const;   // local path of the main database
    QString manualDatabase() const; // local path of the manual database

    // A connection set up as the program sets its main (or manual) one,
    // closed, to this drive's database through the embedded engine.
    static std::unique_ptr<sqlclient::Connection> mainConnection(const QString& database = QStringLiteral(
                                                                     ":C:\\quintara\\dados\\quintara.bd"));
    static std::unique_ptr<sqlclient::Connection> manualConnection();

    // A copy of a freshly created database at path (the folder is made).
    static void createDatabase(const QString& kind, Content content, const QString& path);
    // The first column of every row a query returns, as text.
    static QStringList column(sqlclient::Connection& connection, const QString& sql);

    // The loopback server ctest started (its state folder in
    // QUINTARA_TEST_SERVER_STATE): its address and the file behind its
    // alias; both empty when it is not running.
    struct Server {
        QString address;
        QString database;
    };
    static Server testServer();
    // Runs statements (separated by ";\n") on a connection, committing each.
    static void execute(sqlclient::Connection& connection, const QString& statements);
    // The repository's folder (scripts/, sql/).
    static QString sourceDir();

private:
    QTemporaryDir dir_;
    QByteArray savedDrive_;
    bool hadDrive_;
};
