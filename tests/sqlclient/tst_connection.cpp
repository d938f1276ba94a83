// Connections: where the Database parameter leads, the embedded engine
// sharing a file with another process, and the errors a failed connect
// carries (class name and text, as the connection message shows them).

#include "Chain.h"
#include "TestDrive.h"
#include "sqlclient/SqlError.h"

#include <QProcess>
#include <QTest>

using namespace sqlclient;

class TestConnection : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a Database parameter and the host and path it should split into: the part
    // before the first colon is the host, except a single drive letter, and with no host part or a
    // leading colon the host is empty.
    void target_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::newRow("server address") << "10.0.0.5:C:\\quintara\\dados\\quintara.bd" << "10.0.0.5"
                                        << "C:\\quintara\\dados\\quintara.bd";
        // A port written after a slash stays part of the host text.
        QTest::newRow("server and port") << "127.0.0.1/3051:C:\\quintara\\dados\\quintara.bd" << "127.0.0.1/3051"
                                         << "C:\\quintara\\dados\\quintara.bd";
        QTest::newRow("host name") << "servidor:C:\\quintara\\dados\\quintara.bd" << "servidor"
                                   << "C:\\quintara\\dados\\quintara.bd";
        QTest::newRow("empty address: this workstation") << ":C:\\quintara\\dados\\quintara.bd" << ""
                                                         << "C:\\quintara\\dados\\quintara.bd";
        QTest::newRow("drive letter only") << "C:\\QUINTARA\\TUTORIAL.BD" << "" << "C:\\QUINTARA\\TUTORIAL.BD";
        QTest::newRow("no colon") << "/srv/quintara.fdb" << "" << "/srv/quintara.fdb";
    }
    void target() {
        QFETCH(QString, database);
        QFETCH(QString, host);
        QFETCH(QString, path);
        const Connection::Target t = Connection::target(database);
        QCOMPARE(t.host, host);
        QCOMPARE(t.path, path);
    }

    // Parameter names match regardless of case, so the second setParam replaces the first: one
    // parameter remains, and any spelling finds the later value.
    void parametersByName() {
        Connection c("QuintaraDados");
        c.setParam("User_Name", "sysdba");
        c.setParam("user_name", "SYSDBA");
        QCOMPARE(c.param("USER_NAME"), QString("SYSDBA"));
        QCOMPARE(c.params().size(), 1);
        // A new connection has gds32.dll as its vendor library and is not connected until opened.
        QCOMPARE(c.vendorLib, QString("gds32.dll"));
        QVERIFY(!c.connected());
    }

    // Both databases of the workstation open through the drive mapping,
    // whatever the case of the path written.
    void embeddedOpen() {
        TestDrive drive;
        auto main = TestDrive::mainConnection();
        main->open();
        QVERIFY(main->connected());
        // execute returns the number of rows affected, 1 for this insert.
        QCOMPARE(main->execute("insert into COTDOLAR values (5.25)"), 1);
        auto manual = TestDrive::manualConnection();
        QCOMPARE(column(*manual, "select count(*) from TUTORIAL"), QStringList{"0"});
        main->close();
        QVERIFY(!main->connected());
        main->open(); // a closed connection opens again
        // The row inserted before close is read after reopening, so that insert was committed.
        QCOMPARE(column(*main, "select COTDOLAR from COTDOLAR"), QStringList{"5.25"});
    }

    // isql-fb works on the database while the connection holds it open, and
    // each sees what the other committed.
    void anotherProcessSharesTheFile() {
        TestDrive drive;
        auto con = TestDrive::mainConnection();
        con->open();
        con->execute("insert into SINONIMO values ('A', '000001', 'FLO')");
        QProcess isql;
        // Merging the channels puts isql's error output into the text that is checked and printed
        // on failure.
        isql.setProcessChannelMode(QProcess::MergedChannels);
        isql.start("isql-fb", {"-q", "-user", "SYSDBA", "-ch", "UTF8", drive.mainDatabase()});
        QVERIFY(isql.waitForStarted());
        isql.write("insert into SINONIMO values ('B', '000002', 'FLO');\ncommit;\n"
                   "select count(*) from SINONIMO;\nquit;\n");
        // Closing the write channel ends isql's input once the script has been sent.
        isql.closeWriteChannel();
        QVERIFY(isql.waitForFinished(60000));
        const QString out = QString::fromUtf8(isql.readAll());
        // The count of 2 shows isql saw row A, which the connection committed, together with its
        // own row.
        QVERIFY2(isql.exitCode() == 0 && out.contains("2"), qPrintable(out));
        // The connection in turn sees row B, which isql committed.
        QCOMPARE(column(*con, "select APELIDO from SINONIMO order by APELIDO"), (QStringList{"A", "B"}));
    }

    // Each row gives a database that cannot be reached and the text its error message must start
    // with.
    void failures_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("start");
        QTest::newRow("missing database") << ":C:\\quintara\\dados\\naoexiste.bd" << "I/O error during \"open\" operation for file";
        // Nothing listens on port 1, so the network request itself fails.
        QTest::newRow("nothing listens") << "127.0.0.1/1:C:\\quintara\\dados\\quintara.bd"
                                         << "Unable to complete network request to host \"127.0.0.1\".";
    }
    void failures() {
        QFETCH(QString, database);
        QFETCH(QString, start);
        TestDrive drive;
        auto con = TestDrive::mainConnection(database);
        try {
            con->open();
            QFAIL("the connection must fail");
        } catch (const SqlError& e) {
            // The error is caught through the SqlError base, but className still reports the
            // concrete class.
            QCOMPARE(e.className(), QString("FirebirdError"));
            QVERIFY2(e.message().startsWith(start), qPrintable(e.message()));
        }
        // A failed open leaves the connection closed.
        QVERIFY(!con->connected());
    }

    void statementErrors() {
        TestDrive drive;
        auto con = TestDrive::mainConnection();
        try {
            con->execute("insert into NADA values (1)");
            QFAIL("an unknown table must fail");
        } catch (const FirebirdError& e) {
            // The message carries the engine's lines joined by newlines, with the unknown table on
            // its own line after a dash.
            QVERIFY2(e.message().contains("Table unknown\n-NADA"), qPrintable(e.message()));
        }
        con->execute("insert into SINONIMO values ('A', '000001', 'FLO')");
        try {
            con->execute("insert into SINONIMO values ('A', '000002', 'FLO')");
            QFAIL("a duplicate key must fail");
        } catch (const FirebirdError& e) {
            // A duplicate primary key is recognised through isUniqueViolation.
            QVERIFY(e.isUniqueViolation());
        }
        // Statement errors do not close the connection; primaryKey takes the table name in lower
        // case and returns the key column as stored.
        QVERIFY(con->connected());
        QCOMPARE(con->primaryKey("componen"), QStringList{"CODIGO"});
    }

    // A statement that fails after it was prepared (a column type the client
    // does not read) leaves nothing behind on the attachment.
    void failedOpensLeaveNoStatement() {
        TestDrive drive;
        auto con = TestDrive::mainConnection();
        // integer[3] makes V an array column.
        con->execute("create table MATRIZ (ID integer not null primary key, V integer[3])");
        // Counts the statements this attachment holds, read from the monitoring table.
        const auto statements = [&] {
            return column(*con, "select count(*) from MON$STATEMENTS where MON$ATTACHMENT_ID = current_connection")
                .value(0)
                .toInt();
        };
        const int before = statements();
        // Fifty failed opens make a statement left behind by each attempt show as a difference in
        // the count.
        for (int i = 0; i < 50; ++i) {
            Chain c(*con, "select ID, V from MATRIZ");
            try {
                c.cds.open();
                QFAIL("an array column must be refused");
            } catch (const DatabaseError& e) {
                // The refusal is a DatabaseError whose text carries the column type number.
                QCOMPARE(e.message(), QString("Tipo de coluna não suportado: 540"));
            }
        }
        QCOMPARE(statements(), before);
    }

    // A blob the engine cannot hand over (a text this connection's
    // character set cannot hold) fails the open with the engine's text, and
    // the connection goes on working.
    void unreadableBlob() {
        TestDrive drive;
        auto con = TestDrive::mainConnection();
        // The blob value is given as raw bytes in a hex literal.
        TestDrive::execute(*con, "create table NOTA (ID integer not null primary key, T blob sub_type text "
                                 "character set UTF8);\n"
                                 "insert into NOTA values (1, _UTF8 x'E4B8AD')");
        // Repeating the failed open shows that a failure leaves nothing behind that would change
        // the next attempt.
        for (int i = 0; i < 3; ++i) {
            Chain c(*con, "select ID, T from NOTA");
            try {
                c.cds.open();
                QFAIL("the text must be refused");
            } catch (const FirebirdError& e) {
                QVERIFY2(e.message().startsWith("Cannot transliterate character between character sets"),
                         qPrintable(e.message()));
            }
        }
        // After the failures the same connection still runs queries, and the row is still there.
        QCOMPARE(column(*con, "select count(*) from NOTA"), QStringList{"1"});
    }
};

// No widgets are used here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestConnection)
#include "tst_connection.moc"
