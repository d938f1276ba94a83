// Client data set behaviour against a real database: events, the change
// log, apply with error limits, refresh, locate, widths and WHERE clauses.

#include "Chain.h"
#include "TestDrive.h"
#include "platform/Abort.h"
#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace sqlclient;

namespace {
const QString kSelect = QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO order by APELIDO");
}

class TestClientDataSet : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Connection> con;

    QStringList synonyms() { return column(*con, QStringLiteral("select APELIDO from SINONIMO order by APELIDO")); }

private slots:
    void init() {
        drive = std::make_unique<TestDrive>();
        con = TestDrive::mainConnection();
        TestDrive::execute(*con, QStringLiteral("insert into SINONIMO values ('A', '000001', 'FLO');\n"
                                                "insert into SINONIMO values ('B', '000002', 'FLO');\n"
                                                "insert into SINONIMO values ('C', '000003', 'FLO')"));
    }
    void cleanup() {
        con.reset();
        drive.reset();
    }

    void eventOrder_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("open") << "open" << QStringList{"BeforeOpen", "AfterOpen", "AfterScroll"};
        QTest::newRow("insert then post")
            << "insert-post"
            << QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
                           "AfterPost"};
        QTest::newRow("edit then post") << "edit-post" << QStringList{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost"};
        QTest::newRow("cancel an edit") << "edit-cancel" << QStringList{"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"};
        QTest::newRow("cancel an insert")
            << "insert-cancel"
            << QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                           "BeforeScroll", "AfterCancel", "AfterScroll"};
        QTest::newRow("delete") << "delete" << QStringList{"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"};
        QTest::newRow("move with a modified edit posts first")
            << "edit-next" << QStringList{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"};
        QTest::newRow("move with an unmodified insert cancels it")
            << "insert-next"
            << QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                           "BeforeScroll", "AfterCancel", "AfterScroll", "BeforeScroll", "AfterScroll"};
        QTest::newRow("close") << "close" << QStringList{"BeforeClose", "AfterClose"};
    }
    void eventOrder() {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        Chain c(*con, kSelect);
        c.recordEvents();
        if (operation != "open") {
            c.cds.open();
            c.events.clear();
        } else {
            c.cds.open();
        }
        if (operation == "insert-post") {
            c.cds.insert();
            c.cds.fieldByName("apelido")->setAsString("D");
            c.cds.post();
        } else if (operation == "edit-post" || operation == "edit-next") {
            c.cds.edit();
            c.cds.fieldByName("GRUPO")->setAsString("XX");
            if (operation == "edit-post")
                c.cds.post();
            else
                c.cds.next();
        } else if (operation == "edit-cancel") {
            c.cds.edit();
            c.cds.fieldByName("GRUPO")->setAsString("XX");
            c.cds.cancel();
        } else if (operation == "insert-cancel") {
            c.cds.insert();
            c.cds.cancel();
        } else if (operation == "insert-next") {
            c.cds.insert();
            c.cds.next();
        } else if (operation == "delete") {
            c.cds.remove();
        } else if (operation == "close") {
            c.cds.close();
        }
        QCOMPARE(c.events, expected);
        QVERIFY(c.cds.state() != ClientDataSet::State::Edit && c.cds.state() != ClientDataSet::State::Insert);
    }

    void statesAndMisuse() {
        Chain c(*con, kSelect);
        QCOMPARE(c.cds.state(), ClientDataSet::State::Inactive);
        c.cds.open();
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c.cds.recordCount(), 3);
        QCOMPARE(c.cds.recNo(), 1);
        QVERIFY(c.cds.bof());
        c.cds.last();
        QVERIFY(c.cds.eof());
        QCOMPARE(c.cds.recNo(), 3);
        c.cds.next();
        QCOMPARE(c.cds.recNo(), 3);
        QCOMPARE(c.cds.fieldByName("Apelido")->asString(), QString("C"));

        try {
            c.cds.post();
            QFAIL("post while browsing must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: Dataset not in edit or insert mode"));
        }
        try {
            c.cds.fieldByName("GRUPO")->setAsString("X");
            QFAIL("writing a field while browsing must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: Dataset not in edit or insert mode"));
        }

        c.recordEvents();
        c.cds.edit();
        c.cds.edit(); // already editing: nothing
        QCOMPARE(c.events, (QStringList{"BeforeEdit", "AfterEdit"}));
        c.cds.cancel();

        c.cds.insert();
        QCOMPARE(c.cds.recNo(), 0);
        c.cds.remove(); // deleting a pending insert cancels it
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c.cds.recordCount(), 3);
    }

    void abortsAndErrorsInHandlers() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.beforeInsert = [](ClientDataSet&) { platform::abortSilently(); };
        QVERIFY_THROWS_EXCEPTION(platform::Abort, c.cds.insert());
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        c.cds.beforeInsert = nullptr;

        // A required column left empty: the post error handler sees the
        // error, the post fails, the row stays in insert state.
        QString seen;
        c.cds.onPostError = [&](ClientDataSet&, const SqlError& e) { seen = e.message(); };
        c.cds.insert();
        c.cds.fieldByName("GRUPO")->setAsString("FLO");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.cds.post());
        QCOMPARE(seen, QString("Field 'APELIDO' must have a value"));
        QCOMPARE(c.cds.state(), ClientDataSet::State::Insert);
        c.cds.cancel();

        // A before-post that cancels and aborts leaves nothing behind.
        c.cds.beforePost = [](ClientDataSet& ds) {
            ds.cancel();
            platform::abortSilently();
        };
        c.cds.insert();
        c.cds.fieldByName("APELIDO")->setAsString("Z");
        QVERIFY_THROWS_EXCEPTION(platform::Abort, c.cds.post());
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c.cds.recordCount(), 3);
        QCOMPARE(c.cds.changeCount(), 0);

        Chain empty(*con, "select APELIDO, CODIGO, GRUPO from SINONIMO where APELIDO = 'none'");
        empty.cds.open();
        try {
            empty.cds.remove();
            QFAIL("delete on an empty data set must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: Cannot perform this operation on an empty dataset"));
        }
    }

    // Three changes, the second of which the database refuses (duplicate key).
    void applyWithErrorLimit_data() {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QStringList>("inDatabase");
        QTest::addColumn<int>("changesLeft");
        const QStringList untouched{"A", "B", "C"};
        QTest::newRow("0: any error rolls back all") << 0 << 1 << untouched << 3;
        QTest::newRow("1: one error allowed") << 1 << 1 << QStringList{"B", "C", "D", "E"} << 1;
        QTest::newRow("-1: no limit") << -1 << 1 << QStringList{"B", "C", "D", "E"} << 1;
    }
    void applyWithErrorLimit() {
        QFETCH(int, limit);
        QFETCH(int, errors);
        QFETCH(QStringList, inDatabase);
        QFETCH(int, changesLeft);
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.append();
        c.cds.fieldByName("APELIDO")->setAsString("D");
        c.cds.post();
        // Another workstation takes "E" first: this cache's "E" will clash.
        con->execute("insert into SINONIMO values ('E', '000009', 'FLO')");
        c.cds.append();
        c.cds.fieldByName("APELIDO")->setAsString("E");
        c.cds.post();
        c.cds.first();
        c.cds.remove(); // "A"
        QCOMPARE(c.cds.changeCount(), 3);

        QCOMPARE(c.cds.applyUpdates(limit), errors);
        QCOMPARE(c.cds.lastApplyErrors().size(), size_t(errors));
        QVERIFY(c.cds.lastApplyErrors().front().message.contains("PK_SINONIMO"));
        QCOMPARE(c.cds.changeCount(), changesLeft);
        QStringList expected = inDatabase;
        if (limit == 0)
            expected << "E"; // the other workstation's row
        expected.sort();
        expected.removeDuplicates();
        QCOMPARE(synonyms(), expected);
        // What failed stays for the next attempt.
        if (limit != 0)
            QCOMPARE(c.cds.applyUpdates(-1), 1);
    }

    void refreshRefusedWhileChangesPend() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("XX"); // refresh posts it first
        try {
            c.cds.refresh();
            QFAIL("refresh must refuse pending changes");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Must apply updates before refreshing data"));
        }
        QCOMPARE(c.cds.changeCount(), 1);
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(c.cds.changeCount(), 0);

        // Rows another program added come in; the current row stays.
        c.cds.locate("APELIDO", "B");
        con->execute("insert into SINONIMO values ('AA', '000004', 'FLO')");
        c.cds.refresh();
        QCOMPARE(c.cds.recordCount(), 4);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("B"));
        QCOMPARE(c.cds.recNo(), 3);
    }

    void locate() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.recordEvents();
        QVERIFY(c.cds.locate("apelido", "C"));
        QCOMPARE(c.cds.recNo(), 3);
        QCOMPARE(c.events, (QStringList{"BeforeScroll", "AfterScroll"}));
        QVERIFY(!c.cds.locate("APELIDO", "c")); // exact, case-sensitive
        QVERIFY(!c.cds.locate("APELIDO", "X"));
        QCOMPARE(c.cds.recNo(), 3);
        QVERIFY(c.cds.locate("CODIGO;GRUPO", QVariantList{"000001", "FLO"}));
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("A"));
    }

    void textCutToFieldWidth() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.append();
        const QString long45 = QString(45, u'x');
        c.cds.fieldByName("APELIDO")->setAsString(long45);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), long45.left(40));
        c.cds.fieldByName("GRUPO")->setAsString("FLORAL");
        QCOMPARE(c.cds.fieldByName("GRUPO")->asString(), QString("FLORA"));
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QVERIFY(synonyms().contains(long45.left(40)));
    }

    // Key only names the key in the WHERE clause; All names every column,
    // so a change another workstation made meanwhile makes it fail.
    void whereClauses_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("update");
        QTest::addColumn<int>("errors");
        QTest::newRow("key only") << int(UpdateMode::KeyOnly) << "UPDATE SINONIMO SET GRUPO = ? WHERE APELIDO = ?" << 0;
        QTest::newRow("all") << int(UpdateMode::All)
                             << "UPDATE SINONIMO SET GRUPO = ? WHERE APELIDO = ? AND CODIGO = ? AND GRUPO = ?" << 1;
    }
    void whereClauses() {
        QFETCH(int, mode);
        QFETCH(QString, update);
        QFETCH(int, errors);
        Chain c(*con, kSelect, UpdateMode(mode));
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("NEW");
        const QVector<QVariant> now{"A", "000001", "NEW"}, before{"A", "000001", "FLO"};
        const Provider::Sql sql = c.provider.statementFor(c.cds.fieldDefs(), {Change::Modify, &now, &before});
        QCOMPARE(sql.text, update);
        c.cds.post();
        con->execute("update SINONIMO set CODIGO = '000099' where APELIDO = 'A'");
        QCOMPARE(c.cds.applyUpdates(0), errors);
        if (errors)
            QCOMPARE(c.cds.lastApplyErrors().front().message, QString("Record not found or changed by another user"));
        QCOMPARE(column(*con, "select GRUPO from SINONIMO where APELIDO = 'A'"), QStringList{errors ? "FLO" : "NEW"});

        // A null before the edit is matched with IS NULL.
        const QVector<QVariant> nullBefore{"A", QVariant(), "FLO"};
        const Provider::Sql del = c.provider.statementFor(c.cds.fieldDefs(), {Change::Delete, nullptr, &nullBefore});
        QCOMPARE(del.text, mode == int(UpdateMode::All)
                               ? QString("DELETE FROM SINONIMO WHERE APELIDO = ? AND CODIGO IS NULL AND GRUPO = ?")
                               : QString("DELETE FROM SINONIMO WHERE APELIDO = ?"));
    }

    // A quote in a value is data, whether bound or spliced between quotes.
    void valueWithQuote() {
        const QString name = QString::fromUtf8("Olho D'água");
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.append();
        c.cds.fieldByName("APELIDO")->setAsString(name);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        const QString spliced = "select APELIDO from SINONIMO where APELIDO = '" + escapeQuotes(name) + "'";
        QCOMPARE(column(*con, spliced), QStringList{name});
        const QString hostile = "x' or '1'='1";
        QCOMPARE(column(*con, "select APELIDO from SINONIMO where APELIDO = '" + escapeQuotes(hostile) + "'"),
                 QStringList{});
        QCOMPARE(con->execute("delete from SINONIMO where APELIDO = '" + escapeQuotes(hostile) + "'"), 0);
        QCOMPARE(synonyms().size(), 4);
    }

    void commandTextOnlyWhileClosed() {
        Chain c(*con, kSelect);
        c.cds.open();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.sqlDataSet.setCommandText("select APELIDO from SINONIMO"));
        c.cds.close();
        c.sqlDataSet.setCommandText("select APELIDO, CODIGO, GRUPO from SINONIMO where CODIGO = '000002'");
        c.cds.open();
        QCOMPARE(c.cds.recordCount(), 1);
    }

    void persistentFieldsSurviveReopening() {
        Chain c(*con, kSelect);
        Field* apelido = c.cds.addField("APELIDO");
        c.cds.open();
        QCOMPARE(apelido->asString(), QString("A"));
        c.cds.close();
        c.cds.open();
        c.cds.last();
        QCOMPARE(apelido->asString(), QString("C"));
        c.cds.close();
        c.sqlDataSet.setCommandText("select CODIGO from SINONIMO");
        try {
            c.cds.open();
            QFAIL("a declared field missing from the query must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: Field 'APELIDO' not found"));
        }
    }

    void modelFollowsCurrentRow() {
        Chain c(*con, kSelect);
        ClientDataSetModel model(&c.cds);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        c.cds.open();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString("B"));
        model.setCurrentRow(2);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("C"));
        c.cds.first();
        QCOMPARE(model.currentRow(), 0);
        c.cds.append();
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.currentRow(), 3);
        c.cds.fieldByName("APELIDO")->setAsString("D");
        QCOMPARE(model.data(model.index(3, 0)).toString(), QString("D"));
        c.cds.cancel();
        QCOMPARE(model.rowCount(), 3);
        model.setColumns({"GRUPO", "APELIDO"});
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("GRUPO"));
        c.cds.close();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClientDataSet)
#include "tst_clientdataset.moc"
