// The statements a provider writes: columns the table computes are left out,
// names Firebird reserves are quoted, and each change of an apply is all or
// nothing, together with what beforeUpdateRecord did for it.

#include "Chain.h"
#include "TestDrive.h"
#include "sqlclient/Transaction.h"

#include <QTest>

using namespace sqlclient;

class TestProvider : public QObject {
    Q_OBJECT

private:
    // A fresh drive and connection are built before each test.
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Connection> con;

private slots:
    void init() {
        drive = std::make_unique<TestDrive>();
        con = TestDrive::mainConnection();
    }
    void cleanup() {
        // The connection is released before the drive that holds its database.
        con.reset();
        drive.reset();
    }

    void computedColumnsAreNotWritten_data() {
        // The mode is stored as an int and cast back to UpdateMode in the test.
        QTest::addColumn<int>("mode");
        QTest::newRow("key only") << int(UpdateMode::KeyOnly);
        QTest::newRow("all") << int(UpdateMode::All);
    }
    void computedColumnsAreNotWritten() {
        QFETCH(int, mode);
        // ROTULO is computed by the table from GRUPO and COMPONENTE.
        con->execute("alter table COMPONEN add ROTULO computed by (GRUPO || '-' || COMPONENTE)");
        Chain c(*con, "select CODIGO, COMPONENTE, GRUPO, ROTULO from COMPONEN", UpdateMode(mode));
        c.cds.open();
        // The computed column is marked read-only, so inserts and updates leave it out.
        QVERIFY(c.cds.fieldByName("ROTULO")->def().readOnly);
        QVERIFY(!c.cds.fieldByName("COMPONENTE")->def().readOnly);
        c.cds.append();
        c.cds.fieldByName("CODIGO")->setAsString("000001");
        c.cds.fieldByName("COMPONENTE")->setAsString("Aspen");
        c.cds.fieldByName("GRUPO")->setAsString("FLO");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        // Reads the value the table computed: "FLO" || '-' || "Aspen" gives "FLO-Aspen".
        c.cds.refresh();
        QCOMPARE(c.cds.fieldByName("ROTULO")->asString(), QString("FLO-Aspen"));

        c.cds.edit();
        c.cds.fieldByName("COMPONENTE")->setAsString("Beech");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        c.cds.refresh();
        QCOMPARE(c.cds.fieldByName("ROTULO")->asString(), QString("FLO-Beech"));

        c.cds.remove();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        // A remove also works with the computed column in the row.
        QCOMPARE(column(*con, "select count(*) from COMPONEN"), QStringList{"0"});
    }

    // Tables and columns named with words Firebird reserves.
    void reservedNamesAreQuoted() {
        // NOTA is not reserved, so it must stay unquoted in the statement.
        con->execute("create table \"ORDER\" (\"DATE\" date not null primary key, \"VALUE\" integer, "
                     "\"USER\" varchar(10), \"POSITION\" integer, NOTA varchar(10))");
        Chain c(*con, "select \"DATE\", \"VALUE\", \"USER\", \"POSITION\", NOTA from \"ORDER\"");
        c.cds.open();
        c.cds.append();
        c.cds.fieldByName("DATE")->setAsString("2024-03-01");
        c.cds.fieldByName("VALUE")->setValue(1);
        c.cds.fieldByName("USER")->setAsString("ana");
        c.cds.fieldByName("POSITION")->setValue(2);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        // The row's values are in field order; NOTA is null.
        const QVector<QVariant> row{QDate(2024, 3, 1), 1, "ana", 2, QVariant()};
        // Every column is listed, including the null NOTA, and each value becomes a ? parameter.
        QCOMPARE(c.provider.statementFor(c.cds.fieldDefs(), {Change::Insert, &row, nullptr}).text,
                 QString("INSERT INTO \"ORDER\" (\"DATE\", \"VALUE\", \"USER\", \"POSITION\", NOTA) "
                         "VALUES (?, ?, ?, ?, ?)"));

        c.cds.edit();
        c.cds.fieldByName("VALUE")->setValue(5);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(column(*con, "select \"VALUE\" from \"ORDER\""), QStringList{"5"});
        c.cds.remove();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(column(*con, "select count(*) from \"ORDER\""), QStringList{"0"});
    }

    // With an error limit that lets the apply commit, a failed change takes
    // back the work beforeUpdateRecord did for it; the others keep theirs.
    void failedChangeTakesBackItsOwnWork_data() {
        QTest::addColumn<int>("limit");
        QTest::newRow("no limit") << -1;
        QTest::newRow("one error allowed") << 1;
    }
    void failedChangeTakesBackItsOwnWork() {
        QFETCH(int, limit);
        // An existing row B in group OUT makes the later insert of B fail.
        TestDrive::execute(*con, "create table REGISTRO (APELIDO varchar(40));\n"
                                 "insert into SINONIMO values ('B', '000009', 'OUT')");
        Chain c(*con, "select APELIDO, CODIGO, GRUPO from SINONIMO where GRUPO = 'FLO'");
        c.cds.open();
        // Runs inside the apply's transaction and logs the first value of each change, its
        // APELIDO.
        c.provider.beforeUpdateRecord = [](Transaction& tr, const FieldDefs&, const Change& change) {
            tr.execute("insert into REGISTRO values ('" + (*change.values)[0].toString() + "')");
        };
        for (const char* name : {"A", "B", "C"}) {
            c.cds.append();
            c.cds.fieldByName("APELIDO")->setAsString(name);
            c.cds.fieldByName("CODIGO")->setAsString("000001");
            c.cds.fieldByName("GRUPO")->setAsString("FLO");
            c.cds.post();
        }
        // Both limits let the apply commit with the one error, B's insert.
        QCOMPARE(c.cds.applyUpdates(limit), 1); // B exists already
        // B's log row was taken back along with its failed insert, while A's and C's log rows were
        // kept.
        QCOMPARE(column(*con, "select APELIDO from REGISTRO order by APELIDO"), (QStringList{"A", "C"}));
        // The existing B keeps its group OUT.
        QCOMPARE(column(*con, "select APELIDO || GRUPO from SINONIMO order by APELIDO"),
                 (QStringList{"AFLO", "BOUT", "CFLO"}));
    }
};

QTEST_GUILESS_MAIN(TestProvider)
#include "tst_provider.moc"
