// Client data set behaviour against a real database: events, the change
// log, apply with error limits, refresh, locate, widths and WHERE clauses.

#include "Chain.h"
#include "TestDrive.h"
#include "platform/Abort.h"
#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/SqlQuery.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace sqlclient;

namespace {
// Ordered by APELIDO, the three seeded rows come back as A, B, C, so record numbers 1, 2 and 3 map
// to them in that order.
const QString kSelect = QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO order by APELIDO");
}

// Each private slot runs against the rows that init inserts, and cleanup drops the connection and
// the drive after each one.
class TestClientDataSet : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Connection> con;

    // Reads through a separate query on the connection, so it shows what the database holds, not
    // what a data set has cached.
    QStringList synonyms() { return column(*con, QStringLiteral("select APELIDO from SINONIMO order by APELIDO")); }

private slots:
    void init() {
        drive = std::make_unique<TestDrive>();
        con = TestDrive::mainConnection();
        TestDrive::execute(*con, QStringLiteral("insert into SINONIMO values ('A', '000001', 'FLO');\n"
                                                "insert into SINONIMO values ('B', '000002', 'FLO');\n"
                                                "insert into SINONIMO values ('C', '000003', 'FLO')"));
    }
    // Each test gets its own drive and connection; the three rows inserted here (A, B and C, codes
    // 000001 to 000003, all in group FLO) are the data every test starts from.
    void cleanup() {
        // The connection is released before the drive, the reverse of the order init builds them
        // in.
        con.reset();
        drive.reset();
    }

    // Each row names an operation and the exact event sequence it must fire: an insert scrolls
    // onto the new row, and cancelling it scrolls back off it.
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
        // The edit is modified, so next posts it before moving, and the post events come before
        // the scroll pair.
        QTest::newRow("move with a modified edit posts first")
            << "edit-next" << QStringList{"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"};
        // Nothing was typed into the insert, so next cancels it (its own scroll pair) and then
        // moves (a second scroll pair).
        QTest::newRow("move with an unmodified insert cancels it")
            << "insert-next"
            << QStringList{"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforeCancel",
                           "BeforeScroll", "AfterCancel", "AfterScroll", "BeforeScroll", "AfterScroll"};
        QTest::newRow("close") << "close" << QStringList{"BeforeClose", "AfterClose"};
    }
    // Both branches open the data set; only the open case keeps the open's events, so every other
    // row compares just the events of its own operation.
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
            // A lowercase name still finds the APELIDO field, so field lookup ignores case.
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
        // Whatever the operation, the data set must end outside edit and insert; for edit-next
        // this proves that next posted the edit.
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
        // last already sets eof here, and the following next past the end leaves the record number
        // at 3.
        QVERIFY(c.cds.eof());
        QCOMPARE(c.cds.recNo(), 3);
        c.cds.next();
        QCOMPARE(c.cds.recNo(), 3);
        QCOMPARE(c.cds.fieldByName("Apelido")->asString(), QString("C"));

        // Posting and writing a field both need edit or insert state; each fails with the data
        // set's name in front of the message.
        try {
            c.cds.post();
            QFAIL("post while browsing must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: o conjunto de dados não está em edição nem em inclusão"));
        }
        try {
            c.cds.fieldByName("GRUPO")->setAsString("X");
            QFAIL("writing a field while browsing must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: o conjunto de dados não está em edição nem em inclusão"));
        }

        c.recordEvents();
        c.cds.edit();
        c.cds.edit(); // already editing: nothing
        QCOMPARE(c.events, (QStringList{"BeforeEdit", "AfterEdit"}));
        c.cds.cancel();

        c.cds.insert();
        // A pending insert has no record number yet, so recNo reads 0.
        QCOMPARE(c.cds.recNo(), 0);
        c.cds.remove(); // deleting a pending insert cancels it
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c.cds.recordCount(), 3);
    }

    // Handlers can abort or throw; each case checks the state the data set is left in.
    void abortsAndErrorsInHandlers() {
        Chain c(*con, kSelect);
        c.cds.open();
        // An abort in beforeInsert reaches the caller as platform::Abort and no insert starts, so
        // the state stays Browse.
        c.cds.beforeInsert = [](ClientDataSet&) { platform::abortSilently(); };
        QVERIFY_THROWS_EXCEPTION(platform::Abort, c.cds.insert());
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        // Cleared so that the inserts below are not aborted.
        c.cds.beforeInsert = nullptr;

        // A required column left empty: the post error handler sees the
        // error, the post fails, the row stays in insert state.
        QString seen;
        c.cds.onPostError = [&](ClientDataSet&, const SqlError& e) { seen = e.message(); };
        c.cds.insert();
        c.cds.fieldByName("GRUPO")->setAsString("FLO");
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.cds.post());
        QCOMPARE(seen, QString("O campo 'APELIDO' precisa ter um valor"));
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

        // A query that matches no row opens an empty data set, on which remove is refused.
        Chain empty(*con, "select APELIDO, CODIGO, GRUPO from SINONIMO where APELIDO = 'none'");
        empty.cds.open();
        try {
            empty.cds.remove();
            QFAIL("delete on an empty data set must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: operação impossível com o conjunto de dados vazio"));
        }
    }

    // Three changes, the second of which the database refuses (duplicate key).
    void applyWithErrorLimit_data() {
        // limit is passed to applyUpdates, errors is its expected return, inDatabase the rows then
        // stored and changesLeft the log size afterwards.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("errors");
        QTest::addColumn<QStringList>("inDatabase");
        QTest::addColumn<int>("changesLeft");
        const QStringList untouched{"A", "B", "C"};
        // With limit 0 the one clash undoes the insert of D and the delete of A as well, so the
        // table keeps A, B, C (plus the other workstation's E) and all three changes stay logged.
        QTest::newRow("0: any error rolls back all") << 0 << 1 << untouched << 3;
        // With one error allowed, D is inserted and A deleted; only the clashing E stays logged,
        // and the E in the table is the other workstation's.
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

        // applyUpdates returns how many changes failed, and lastApplyErrors holds one entry for
        // each.
        QCOMPARE(c.cds.applyUpdates(limit), errors);
        QCOMPARE(c.cds.lastApplyErrors().size(), size_t(errors));
        // The clash is on the primary key, and its constraint name appears in the message.
        QVERIFY(c.cds.lastApplyErrors().front().message.contains("PK_SINONIMO"));
        QCOMPARE(c.cds.changeCount(), changesLeft);
        // For limit 0 the other workstation's E is added to the untouched rows; sort and
        // removeDuplicates put the list in the order synonyms() returns.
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

    // Refresh posts a pending edit but refuses to run while the change log is not empty.
    void refreshRefusedWhileChangesPend() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("XX"); // refresh posts it first
        try {
            // The post inside refresh succeeds and logs the change, then the refresh itself is
            // refused, hence a change count of 1 after.
            c.cds.refresh();
            QFAIL("refresh must refuse pending changes");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("É preciso gravar as alterações antes de reler os dados"));
        }
        QCOMPARE(c.cds.changeCount(), 1);
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(c.cds.changeCount(), 0);

        // Rows another program added come in; the current row stays.
        c.cds.locate("APELIDO", "B");
        // AA sorts between A and B, so after the refresh B moves from record 2 to record 3 and
        // stays current, kept by its content rather than its position.
        con->execute("insert into SINONIMO values ('AA', '000004', 'FLO')");
        c.cds.refresh();
        QCOMPARE(c.cds.recordCount(), 4);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("B"));
        QCOMPARE(c.cds.recNo(), 3);
    }

    // locate matches field names in any case but values exactly, fires one scroll pair when it
    // finds a row, and stays put when it does not.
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
        // Several fields are joined with ';' and their values given in a list in the same order;
        // CODIGO 000001 with FLO is row A.
        QVERIFY(c.cds.locate("CODIGO;GRUPO", QVariantList{"000001", "FLO"}));
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("A"));
    }

    // A move settles the pending edit first and moves from where the row
    // then stands (here the post is written and the rows re-read, as the
    // component rules do, so an edited name takes its new place).
    void movesSettleThePendingEditFirst_data() {
        // from is the row to edit (empty means a new insert), typed the new APELIDO, and landsOn
        // the row that must be current after the move.
        QTest::addColumn<QString>("move");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("landsOn");
        // Renaming A to "Zzz ultimo" makes it the last row once refreshed, so next from there
        // finds no further row and stays on it.
        QTest::newRow("next from a row renamed to the end") << "next" << "A" << "Zzz ultimo" << "Zzz ultimo";
        // "0 primeiro" sorts before A, so after the refresh the row is first and prior stays on
        // it.
        QTest::newRow("prior from a row renamed to the start") << "prior" << "C" << "0 primeiro" << "0 primeiro";
        QTest::newRow("moveBy from a row renamed to the end") << "moveBy" << "A" << "Zzz ultimo" << "Zzz ultimo";
        // A pending insert with "Zz novo" is posted and refreshed before last runs, and it sorts
        // after C, so last lands on it.
        QTest::newRow("last with a pending insert") << "last" << "" << "Zz novo" << "Zz novo";
    }
    void movesSettleThePendingEditFirst() {
        QFETCH(QString, move);
        QFETCH(QString, from);
        QFETCH(QString, typed);
        QFETCH(QString, landsOn);
        Chain c(*con, kSelect);
        // Each post is written straight away and the rows re-read, so the move starts from
        // wherever the posted row now sorts.
        c.cds.afterPost = [](ClientDataSet& ds) {
            QCOMPARE(ds.applyUpdates(0), 0);
            ds.refresh();
        };
        c.cds.open();
        if (from.isEmpty()) {
            c.cds.insert();
            // An insert needs a code besides the name typed below.
            c.cds.fieldByName("CODIGO")->setAsString("000009");
        } else {
            QVERIFY(c.cds.locate("APELIDO", from));
            c.cds.edit();
        }
        c.cds.fieldByName("APELIDO")->setAsString(typed);
        if (move == "next")
            c.cds.next();
        else if (move == "prior")
            c.cds.prior();
        else if (move == "moveBy")
            c.cds.moveBy(1);
        else
            c.cds.last();
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), landsOn);
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
    }

    // An exception in a new row's handler leaves no half-made row behind.
    void failingNewRecordHandlerCancelsTheInsert() {
        Chain c(*con, kSelect);
        c.cds.open();
        // Moving to B first lets the test check that the failed insert returns to the row that was
        // current.
        c.cds.next();
        // The handler throws while the new row is being filled in; the insert must be undone,
        // leaving three rows and B current.
        c.cds.onNewRecord = [](ClientDataSet&) { throw DatabaseError("sem conexao"); };
        QVERIFY_THROWS_EXCEPTION(DatabaseError, c.cds.insert());
        QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c.cds.recordCount(), 3);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("B"));
    }

    // The database refuses each kind of change; each is handed back and
    // leaves the log, so a later change is written.
    void refusedChangesAreHandedBack_data() {
        // One run for each kind of change the trigger refuses.
        QTest::addColumn<QString>("kind");
        QTest::newRow("insert") << "insert";
        QTest::newRow("edit") << "edit";
        QTest::newRow("delete") << "delete";
    }
    void refusedChangesAreHandedBack() {
        QFETCH(QString, kind);
        // The trigger refuses any change to a FLO row unless the new CODIGO is 000002. Inserting
        // BB leaves CODIGO null, which coalesces to '' and is refused; editing B to 000777 is
        // refused; deleting B has no new row, so old.GRUPO FLO and '' apply and it is refused; the
        // final edit sets GRUPO to NOVO and passes.
        TestDrive::execute(*con, "create exception E_NAO 'recusado';\n"
                                 "create trigger T_NAO for SINONIMO before insert or update or delete as begin "
                                 "if (coalesce(new.GRUPO, old.GRUPO) = 'FLO' and coalesce(new.CODIGO, '') <> '000002') "
                                 "then exception E_NAO; end");
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.next(); // B
        if (kind == "insert") {
            c.cds.insert();
            c.cds.fieldByName("APELIDO")->setAsString("BB");
            c.cds.fieldByName("GRUPO")->setAsString("FLO");
            c.cds.post();
        } else if (kind == "edit") {
            c.cds.edit();
            c.cds.fieldByName("CODIGO")->setAsString("000777");
            c.cds.post();
        } else {
            c.cds.remove();
        }
        // The single refused change is the one error, even with limit 0.
        QCOMPARE(c.cds.applyUpdates(0), 1);
        const ApplyError error = c.cds.lastApplyErrors().front();
        QVERIFY(error.message.contains("recusado"));
        // appliedChangeKind tells which kind of change the error's change was.
        QCOMPARE(c.cds.appliedChangeKind(error.change),
                 kind == "insert" ? Change::Insert : kind == "edit" ? Change::Modify : Change::Delete);
        // restoreRefused takes the change out of the log; a refused delete brings the row back, a
        // refused insert or edit becomes the pending one again.
        c.cds.restoreRefused(error.change);
        QCOMPARE(c.cds.changeCount(), 0);
        if (kind == "delete") {
            QCOMPARE(c.cds.state(), ClientDataSet::State::Browse);
            QCOMPARE(c.cds.recordCount(), 3);
            QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("B"));
        } else {
            // What was typed is pending again; cancel goes back to the row as read.
            QCOMPARE(c.cds.state(), kind == "insert" ? ClientDataSet::State::Insert : ClientDataSet::State::Edit);
            QVERIFY(c.cds.modified());
            QCOMPARE(c.cds.fieldByName(kind == "insert" ? "APELIDO" : "CODIGO")->asString(),
                     QString(kind == "insert" ? "BB" : "000777"));
            // Cancelling drops what was typed: the refused insert disappears and the edited B gets
            // its code 000002 back.
            c.cds.cancel();
            QCOMPARE(c.cds.recordCount(), 3);
            QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("B"));
            QCOMPARE(c.cds.fieldByName("CODIGO")->asString(), QString("000002"));
        }
        // Nothing held back: a later change is written.
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("NOVO");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(column(*con, "select GRUPO from SINONIMO where APELIDO = 'B'"), QStringList{"NOVO"});
        QCOMPARE(synonyms(), (QStringList{"A", "B", "C"}));
    }

    // Three logged changes are undone one at a time with revertRecord, then cancelUpdates drops
    // the rest together with a pending edit.
    void revertRecordAndCancelUpdates() {
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("X"); // A modified
        c.cds.post();
        c.cds.next();
        c.cds.remove(); // B deleted, C current
        c.cds.append();
        c.cds.fieldByName("APELIDO")->setAsString("D");
        c.cds.post();
        QCOMPARE(c.cds.changeCount(), 3);
        // D is current after its post, so only its insert is undone, leaving A and C on show and B
        // still deleted.
        c.cds.revertRecord(); // D goes
        QCOMPARE(c.cds.changeCount(), 2);
        QCOMPARE(c.cds.recordCount(), 2);
        c.cds.first();
        c.cds.revertRecord(); // A as read
        QCOMPARE(c.cds.fieldByName("GRUPO")->asString(), QString("FLO"));
        // Only B's delete remains in the log.
        QCOMPARE(c.cds.changeCount(), 1);
        c.cds.edit();
        c.cds.fieldByName("GRUPO")->setAsString("Y"); // pending: cancelled too
        // Also discards the unposted edit of A to Y and B's delete, so all three rows return as
        // read.
        c.cds.cancelUpdates();
        QCOMPARE(c.cds.changeCount(), 0);
        QStringList shown;
        for (c.cds.first(); !c.cds.eof(); c.cds.next())
            shown << c.cds.fieldByName("APELIDO")->asString() + c.cds.fieldByName("GRUPO")->asString();
        QCOMPARE(shown, (QStringList{"AFLO", "BFLO", "CFLO"}));
        // Nothing is left to write, and the table still has A, B and C.
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(synonyms(), (QStringList{"A", "B", "C"}));
    }

    // CHAR values compare without their trailing blanks; a searched text is
    // never cut to its column, so a longer one finds nothing.
    void locateOptions_data() {
        // fields and values are passed to locate, options are the LocateOption flags as an int,
        // and found is the K that must be current, or empty when nothing matches.
        QTest::addColumn<QString>("fields");
        QTest::addColumn<QVariant>("values");
        QTest::addColumn<int>("options");
        QTest::addColumn<QString>("found");
        const int ci = int(ClientDataSet::LocateOption::CaseInsensitive);
        const int pk = int(ClientDataSet::LocateOption::PartialKey);
        // K is char(5), so 'AB' is held as "AB   "; searching with or without the blanks finds it.
        QTest::newRow("CHAR without its blanks") << "K" << QVariant("AB") << 0 << "AB";
        QTest::newRow("CHAR with its blanks") << "K" << QVariant("AB   ") << 0 << "AB";
        // "Flores docx" is 11 characters against a varchar(10) column; it is not cut down to
        // "Flores doc", so it matches nothing.
        QTest::newRow("longer than the column") << "N" << QVariant("Flores docx") << 0 << "";
        QTest::newRow("exact VARCHAR") << "N" << QVariant("Flores do") << 0 << "";
        QTest::newRow("case differs") << "N" << QVariant("flores doc") << 0 << "";
        QTest::newRow("case-insensitive") << "N" << QVariant("FLORES DOC") << ci << "XY";
        // With case-insensitive matching, ÁGUA still does not find água: the accented letter's
        // case is not folded.
        QTest::newRow("accents keep their case") << "N" << QVariant(QString::fromUtf8("ÁGUA")) << ci << "";
        QTest::newRow("partial key") << "N" << QVariant("Flores") << pk << "XY";
        QTest::newRow("partial key, any case") << "N" << QVariant("flores d") << (ci | pk) << "XY";
        // A partial key longer than the stored value cannot be its prefix.
        QTest::newRow("partial key longer than the value") << "N" << QVariant("Flores docx") << pk << "";
        QTest::newRow("two fields") << "K;N" << QVariant(QVariantList{"AB", QString::fromUtf8("água")}) << 0 << "AB";
        // An invalid QVariant matches the null N of row Z.
        QTest::newRow("a null") << "N" << QVariant() << 0 << "Z";
    }
    void locateOptions() {
        QFETCH(QString, fields);
        QFETCH(QVariant, values);
        QFETCH(int, options);
        QFETCH(QString, found);
        TestDrive::execute(*con, QString::fromUtf8("create table T (K char(5) not null primary key, N varchar(10));\n"
                                                   "insert into T values ('AB', 'água');\n"
                                                   "insert into T values ('XY', 'Flores doc');\n"
                                                   "insert into T values ('Z', null)"));
        Chain c(*con, "select K, N from T order by K");
        c.cds.open();
        // Starting on Z means a failed locate leaves Z current, which is what the last check
        // expects when found is empty.
        c.cds.last();
        const bool located = c.cds.locate(fields, values, ClientDataSet::LocateOptions(options));
        QCOMPARE(located, !found.isEmpty());
        // CHAR values read back padded: leftJustified(5) turns "AB" into "AB   ", and Z is read as
        // "Z    ".
        QCOMPARE(c.cds.fieldByName("K")->asString(), found.isEmpty() ? QString("Z    ") : found.leftJustified(5));
    }

    void charChangeCheckIgnoresTrailingBlanks() {
        TestDrive::execute(*con, "create table T (K char(5) not null primary key, N varchar(10));\n"
                                 "insert into T values ('AB', 'x')");
        Chain c(*con, "select K, N from T");
        c.cds.open();
        c.cds.edit();
        // Writing "AB" into a CHAR that holds "AB   " is no change, so the post logs nothing.
        c.cds.fieldByName("K")->setAsString("AB");
        c.cds.post();
        QCOMPARE(c.cds.changeCount(), 0);
    }

    // findNearest lands on the first row not below the value: AZ lands on B, an empty text on A,
    // ZZ past every row on the last one, C, and a null on A.
    void findNearest_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("found");
        QTest::newRow("equal") << QVariant("B") << "B";
        QTest::newRow("between") << QVariant("AZ") << "B";
        QTest::newRow("before all") << QVariant("") << "A";
        QTest::newRow("after all") << QVariant("ZZ") << "C";
        QTest::newRow("a null") << QVariant() << "A";
    }
    void findNearest() {
        QFETCH(QVariant, value);
        QFETCH(QString, found);
        Chain c(*con, kSelect);
        c.cds.open();
        // Starting from B; even the equal case, which lands back on B, must fire exactly one
        // scroll pair.
        c.cds.next();
        c.recordEvents();
        c.cds.findNearest("APELIDO", value);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), found);
        QCOMPARE(c.events, (QStringList{"BeforeScroll", "AfterScroll"}));
    }

    // A prefix search binds its value: STARTING WITH uses the index, and a
    // quote is data.
    void parametersAreBound() {
        // The doubled quote stores the name Bd'água, which also starts with B.
        con->execute(QString::fromUtf8("insert into SINONIMO values ('Bd''água', '000005', 'FLO')"));
        SqlQuery q("Busca", con.get());
        q.setSql("select APELIDO from SINONIMO where APELIDO starting with ? order by APELIDO");
        // "B" matches both B and Bd'água, hence two rows.
        q.setParams({"B"});
        q.open();
        QCOMPARE(q.recordCount(), 2);
        q.close();
        // The quote in the bound prefix is plain data, and only Bd'água starts with it.
        q.setParams({QString::fromUtf8("Bd'á")});
        q.open();
        QCOMPARE(q.recordCount(), 1);
        q.setParams({"C"});
        // refresh runs the query again with the new parameter, so C is the row read.
        q.refresh();
        QCOMPARE(q.fieldByName("APELIDO")->asString(), QString("C"));
    }

    // Text is cut to the column width as it is written, before any post: APELIDO keeps 40
    // characters, and GRUPO keeps 5, so FLORAL becomes FLORA.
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
        // mode is the UpdateMode as an int, update the UPDATE text it must build, and errors the
        // failures applyUpdates reports after another workstation changes CODIGO.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("update");
        QTest::addColumn<int>("errors");
        QTest::newRow("key only") << int(UpdateMode::KeyOnly) << "UPDATE SINONIMO SET GRUPO = ? WHERE APELIDO = ?" << 0;
        QTest::newRow("all") << int(UpdateMode::All)
                             << "UPDATE SINONIMO SET GRUPO = ? WHERE APELIDO = ? AND CODIGO = ? AND GRUPO = ?" << 1;
        // Changed names the key and the changed column: another
        // workstation's change of a different column stays with this one.
        QTest::newRow("changed") << int(UpdateMode::Changed)
                                 << "UPDATE SINONIMO SET GRUPO = ? WHERE APELIDO = ? AND GRUPO = ?" << 0;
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
        // statementFor builds the statement from the field definitions and a change with its new
        // and old values; values are bound through the question marks.
        const Provider::Sql sql = c.provider.statementFor(c.cds.fieldDefs(), {Change::Modify, &now, &before});
        QCOMPARE(sql.text, update);
        c.cds.post();
        // This change lands after the post but before apply, so only a WHERE clause that names
        // CODIGO misses the row.
        con->execute("update SINONIMO set CODIGO = '000099' where APELIDO = 'A'");
        QCOMPARE(c.cds.applyUpdates(0), errors);
        if (errors)
            QCOMPARE(c.cds.lastApplyErrors().front().message, QString("Registro não encontrado ou alterado por outro usuário"));
        // When the update is refused, the row keeps GRUPO FLO.
        QCOMPARE(column(*con, "select GRUPO from SINONIMO where APELIDO = 'A'"), QStringList{errors ? "FLO" : "NEW"});

        // A null before the edit is matched with IS NULL.
        const QVector<QVariant> nullBefore{"A", QVariant(), "FLO"};
        // A delete has no new values; with All the null old CODIGO becomes IS NULL, while the
        // other modes name only the key.
        const Provider::Sql del = c.provider.statementFor(c.cds.fieldDefs(), {Change::Delete, nullptr, &nullBefore});
        QCOMPARE(del.text, mode == int(UpdateMode::All)
                               ? QString("DELETE FROM SINONIMO WHERE APELIDO = ? AND CODIGO IS NULL AND GRUPO = ?")
                               : QString("DELETE FROM SINONIMO WHERE APELIDO = ?"));
    }

    // A quote in a value is data, whether bound or spliced between quotes.
    void valueWithQuote() {
        // The name goes in through the data set and is then matched through literal text built
        // with escapeQuotes.
        const QString name = QString::fromUtf8("Olho D'água");
        Chain c(*con, kSelect);
        c.cds.open();
        c.cds.append();
        c.cds.fieldByName("APELIDO")->setAsString(name);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        const QString spliced = "select APELIDO from SINONIMO where APELIDO = '" + escapeQuotes(name) + "'";
        QCOMPARE(column(*con, spliced), QStringList{name});
        // Once escaped, this text is only a value to compare, so the select finds nothing and the
        // delete removes no row.
        const QString hostile = "x' or '1'='1";
        QCOMPARE(column(*con, "select APELIDO from SINONIMO where APELIDO = '" + escapeQuotes(hostile) + "'"),
                 QStringList{});
        QCOMPARE(con->execute("delete from SINONIMO where APELIDO = '" + escapeQuotes(hostile) + "'"), 0);
        // A, B, C and the new name are all still there.
        QCOMPARE(synonyms().size(), 4);
    }

    // The command text can only change while the data set is closed; set while closed, it takes
    // effect at the next open.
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
        // A field declared before open keeps the same object across reopenings, so the pointer
        // stays valid.
        Field* apelido = c.cds.addField("APELIDO");
        c.cds.open();
        QCOMPARE(apelido->asString(), QString("A"));
        c.cds.close();
        c.cds.open();
        c.cds.last();
        QCOMPARE(apelido->asString(), QString("C"));
        c.cds.close();
        // A query without APELIDO cannot fill the declared field, so the next open fails naming
        // it.
        c.sqlDataSet.setCommandText("select CODIGO from SINONIMO");
        try {
            c.cds.open();
            QFAIL("a declared field missing from the query must fail");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), QString("Test: campo 'APELIDO' não encontrado"));
        }
    }

    // The item model mirrors the data set's rows and current row both ways;
    // QAbstractItemModelTester checks every signal the model emits along the way.
    void modelFollowsCurrentRow() {
        Chain c(*con, kSelect);
        ClientDataSetModel model(&c.cds);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        c.cds.open();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.columnCount(), 3);
        QCOMPARE(model.data(model.index(1, 0)).toString(), QString("B"));
        // Setting the model's current row (counting from 0) moves the data set to that record.
        model.setCurrentRow(2);
        QCOMPARE(c.cds.fieldByName("APELIDO")->asString(), QString("C"));
        c.cds.first();
        QCOMPARE(model.currentRow(), 0);
        c.cds.append();
        // An appended, unposted row already counts as a model row and becomes its current one.
        QCOMPARE(model.rowCount(), 4);
        QCOMPARE(model.currentRow(), 3);
        c.cds.fieldByName("APELIDO")->setAsString("D");
        QCOMPARE(model.data(model.index(3, 0)).toString(), QString("D"));
        c.cds.cancel();
        QCOMPARE(model.rowCount(), 3);
        // setColumns picks the columns and their order; headers show the field names.
        model.setColumns({"GRUPO", "APELIDO"});
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("GRUPO"));
        c.cds.close();
        QCOMPARE(model.rowCount(), 0);
    }
};

// Runs without a GUI; the model is exercised without any view.
QTEST_GUILESS_MAIN(TestClientDataSet)
#include "tst_clientdataset.moc"
