// The client/server path: the same connection, open and apply behaviour
// through a real Firebird server on the loopback address, reached as
// ADDRESS/PORT:C:\quintara\dados\quintara.bd through the server's alias.

#include "Chain.h"
#include "TestDrive.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QFile>
#include <QTest>

using namespace sqlclient;

class TestServer : public QObject {
    Q_OBJECT

private:
    // Both fields are filled once, in initTestCase.
    QString address;  // 127.0.0.1/PORT
    QString database; // the file behind the alias

    std::unique_ptr<Connection> connect() {
        // The server maps the Windows-style path to its file through the alias.
        return TestDrive::mainConnection(address + ":C:\\quintara\\dados\\quintara.bd");
    }

private slots:
    void initTestCase() {
        const TestDrive::Server server = TestDrive::testServer();
        address = server.address;
        database = server.database;
        // testServer gives empty strings when the server state file is missing, and this check
        // then fails every test.
        QVERIFY2(!address.isEmpty() && !database.isEmpty(), "the test server is not running (ctest starts it)");
    }
    // Each test starts from a fresh empty database in the file behind the alias.
    void init() { TestDrive::createDatabase("main", TestDrive::Empty, database); }

    void openExecuteAndRead() {
        auto con = connect();
        con->open();
        QVERIFY(con->connected());
        // The doubled quote stands for one quote inside the SQL literal, and the accented text
        // must come back unchanged.
        QCOMPARE(con->execute(QString::fromUtf8("insert into SINONIMO values ('Olho D''água', '000001', 'FLO')")), 1);
        QCOMPARE(column(*con, "select APELIDO from SINONIMO"), QStringList{QString::fromUtf8("Olho D'água")});
        QCOMPARE(con->primaryKey("SINONIMO"), QStringList{"APELIDO"});
    }

    void applyAndRefresh() {
        auto con = connect();
        // The value has 18 digits, 8 of them after the point.
        con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, MULTIPLICADOR) "
                     "values ('000001', 'Aspen', 'FLO', 1234567890.12345678)");
        Chain c(*con, "select CODIGO, COMPONENTE, GRUPO, MULTIPLICADOR, FICHATECNICA from COMPONEN order by CODIGO");
        c.cds.open();
        c.cds.edit();
        // A 70000-character accented text goes into the blob column.
        c.cds.fieldByName("FICHATECNICA")->setValue(QString(70000, u'é'));
        c.cds.post();
        c.cds.append();
        c.cds.fieldByName("CODIGO")->setAsString("000002");
        c.cds.fieldByName("COMPONENTE")->setAsString("Beech");
        c.cds.post();
        // A duplicate: with limit 0 nothing is written and all stays logged.
        c.cds.append();
        c.cds.fieldByName("CODIGO")->setAsString("000001");
        c.cds.post();
        // One error with limit 0: the edit, the append and the duplicate all stay logged, which
        // makes 3 changes, and the count of 1 shows that nothing was written.
        QCOMPARE(c.cds.applyUpdates(0), 1);
        QCOMPARE(c.cds.changeCount(), 3);
        QCOMPARE(column(*con, "select count(*) from COMPONEN"), QStringList{"1"});
        // The current record is the duplicate, the last one appended.
        c.cds.remove(); // drop the duplicate from the cache
        QCOMPARE(c.cds.applyUpdates(0), 0);
        c.cds.refresh();
        QCOMPARE(c.cds.recordCount(), 2);
        c.cds.first();
        // Decimal(123456789012345678, 8) is 1234567890.12345678, the value that was inserted.
        QVERIFY(sameValue(c.cds.fieldByName("MULTIPLICADOR")->value(),
                          QVariant::fromValue(Decimal(123456789012345678, 8))));
        QCOMPARE(c.cds.fieldByName("FICHATECNICA")->value().toString(), QString(70000, u'é'));
        QCOMPARE(column(*con, "select COMPONENTE from COMPONEN order by CODIGO"), (QStringList{"Aspen", "Beech"}));
    }

    // Two workstations: a change one applies is what the other reads.
    void twoConnections() {
        auto a = connect();
        auto b = connect();
        Chain ca(*a, "select APELIDO, CODIGO, GRUPO from SINONIMO");
        ca.cds.open();
        ca.cds.append();
        ca.cds.fieldByName("APELIDO")->setAsString("Agrimonia");
        ca.cds.post();
        // Before the apply, the posted row exists only in ca's cache.
        QCOMPARE(column(*b, "select count(*) from SINONIMO"), QStringList{"0"});
        QCOMPARE(ca.cds.applyUpdates(0), 0);
        QCOMPARE(column(*b, "select APELIDO from SINONIMO"), QStringList{"Agrimonia"});
    }

    void wrongPasswordIsRefused() {
        auto con = connect();
        con->setParam("Password", "errada");
        try {
            con->open();
            QFAIL("a wrong password must be refused");
        } catch (const SqlError& e) {
            // Authentication errors come back as FirebirdError, whose message starts with the
            // server's text.
            QCOMPARE(e.className(), QString("FirebirdError"));
            QVERIFY2(e.message().startsWith("Your user name and password are not defined."), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestServer)
#include "tst_server.moc"
