/*
 * Provides the test programs with a private drive and fresh databases. templateFor builds each
 * kind of database once per test program by running the project's script, then caches its path.
 * createDatabase copies that template wherever a test needs it. TestDrive points QUINTARA_DRIVE_C
 * at a temporary folder for its lifetime and fills it with a main and a manual database. The
 * static helpers build connections, run statements, read one column and find the external test
 * server.
 */
#include "TestDrive.h"

#include "sqlclient/SqlQuery.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>

#include <stdexcept>

namespace {

// Databases are created once per test program by the project's own script
// and copied for each test: a copy of a closed database file is a database.
QString templateFor(const QString& kind, TestDrive::Content content) {
    // Both statics live for the whole test program; their keys look like "main-demo" or
    // "manual-empty".
    static QTemporaryDir templates;
    static QMap<QString, QString> made;
    const QString key = kind + (content == TestDrive::Demo ? QStringLiteral("-demo") : QStringLiteral("-empty"));
    if (auto it = made.constFind(key); it != made.constEnd())
        return *it;
    // Set up before the script starts, since the script inherits this engine set-up.
    sqlclient::Connection::prepareEmbeddedEngine(); // the script inherits the same engine set-up
    const QString path = templates.filePath(key + QStringLiteral(".fdb"));
    QStringList args{TestDrive::sourceDir() + QStringLiteral("/scripts/create-database"), kind, path};
    if (content == TestDrive::Demo)
        args << QStringLiteral("--demo");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), args);
    // Waits up to two minutes; the merged script output goes into the error.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        throw std::runtime_error(("create-database failed: " + p.readAll()).toStdString());
    made.insert(key, path);
    return path;
}

} // namespace

QString TestDrive::sourceDir() { return QStringLiteral(QUINTARA_SOURCE_DIR); }

void TestDrive::createDatabase(const QString& kind, Content content, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QFile::copy does not overwrite an existing file, so any old one is removed first.
    QFile::remove(path);
    if (!QFile::copy(templateFor(kind, content), path))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::WriteGroup);
}

TestDrive::TestDrive(Content main, Content manual)
    : savedDrive_(qgetenv("QUINTARA_DRIVE_C")), hadDrive_(qEnvironmentVariableIsSet("QUINTARA_DRIVE_C")) {
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    // Points the program's drive at this drive's temporary folder before the databases are created
    // in it.
    qputenv("QUINTARA_DRIVE_C", QFile::encodeName(dir_.path()));
    createDatabase(QStringLiteral("main"), main, mainDatabase());
    createDatabase(QStringLiteral("manual"), manual, manualDatabase());
}

TestDrive::~TestDrive() {
    if (hadDrive_)
        qputenv("QUINTARA_DRIVE_C", savedDrive_);
    else
        qunsetenv("QUINTARA_DRIVE_C");
}

QString TestDrive::mainDatabase() const { return dir_.filePath(QStringLiteral("quintara/dados/quintara.bd")); }

QString TestDrive::manualDatabase() const { return dir_.filePath(QStringLiteral("quintara/TUTORIAL.BD")); }

std::unique_ptr<sqlclient::Connection> TestDrive::mainConnection(const QString& database) {
    auto c = std::make_unique<sqlclient::Connection>(QStringLiteral("QuintaraDados"));
    c->setParam(QStringLiteral("Database"), database);
    c->setParam(QStringLiteral("User_Name"), QStringLiteral("sysdba"));
    c->setParam(QStringLiteral("Password"), QStringLiteral("velkarino"));
    c->setParam(QStringLiteral("RoleName"), QStringLiteral("RoleName"));
    c->setParam(QStringLiteral("SQLDialect"), QStringLiteral("3"));
    c->setParam(QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited"));
    c->setParam(QStringLiteral("WaitOnLocks"), QStringLiteral("True"));
    c->setParam(QStringLiteral("CommitRetain"), QStringLiteral("False"));
    c->setParam(QStringLiteral("BlobSize"), QStringLiteral("-1"));
    c->setParam(QStringLiteral("Trim Char"), QStringLiteral("False"));
    c->setParam(QStringLiteral("LocaleCode"), QStringLiteral("0000"));
    return c;
}

std::unique_ptr<sqlclient::Connection> TestDrive::manualConnection() {
    auto c = mainConnection(QStringLiteral("C:\\QUINTARA\\TUTORIAL.BD"));
    return c;
}

void TestDrive::execute(sqlclient::Connection& connection, const QString& statements) {
    // Statements are split only at a semicolon that ends a line, so a semicolon in the middle of a
    // line stays part of its statement.
    for (const QString& s : statements.split(QStringLiteral(";\n"), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            connection.execute(s);
}

TestDrive::Server TestDrive::testServer() {
    Server server;
    // A missing file gives a Server with both fields empty.
    QFile env(qEnvironmentVariable("QUINTARA_TEST_SERVER_STATE") + "/server.env");
    if (!env.open(QIODevice::ReadOnly))
        return server;
    for (const QByteArray& line : env.readAll().split('\n')) {
        // 21 is the length of "QUINTARA_TEST_SERVER=". A ..._DB= line fails this test, because "_"
        // follows SERVER there, not "=".
        if (line.startsWith("QUINTARA_TEST_SERVER="))
            server.address = QString::fromUtf8(line.mid(21)).trimmed();
        else if (line.startsWith("QUINTARA_TEST_SERVER_DB="))
            server.database = QString::fromUtf8(line.mid(24)).trimmed();
    }
    return server;
}

QStringList TestDrive::column(sqlclient::Connection& connection, const QString& sql) {
    sqlclient::SqlQuery query(QStringLiteral("query"), &connection);
    query.setSql(sql);
    query.open();
    QStringList values;
    // Only the first column is read; no rows gives an empty list.
    for (query.first(); !query.eof(); query.next())
        values << query.fields().front()->asString();
    return values;
}
