// The grid model over a client data set: precise signals (a reset only on
// open, close and refresh), editing through setData, the current row
// followed through a selection model, display formats, alternate rows, and
// a table view whose open editor survives a post.

#include "Chain.h"
#include "TestDrive.h"
#include "dbcontrols/DisplayFormat.h"
#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/SqlError.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace sqlclient;

namespace {
// The select list fixes the column numbers in the enum below, and ordering by APELIDO puts rows A,
// B and C at model rows 0, 1 and 2, which are recNo 1, 2 and 3.
const QString kSelect = QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO order by APELIDO");
enum { Apelido, Codigo, Grupo };
} // namespace

class TestClientDataSetModel : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Connection> con;
    std::unique_ptr<Chain> c;
    std::unique_ptr<ClientDataSetModel> model;
    // The tester watches every signal and index the model produces during each test and reports
    // any inconsistency as a QtTest failure.
    std::unique_ptr<QAbstractItemModelTester> tester;

private slots:
    // The three rows are inserted before the chain is built, and the model and tester exist before
    // open, so the reset from the first open already passes through the tester.
    void init() {
        drive = std::make_unique<TestDrive>();
        con = TestDrive::mainConnection();
        TestDrive::execute(*con, QStringLiteral("insert into SINONIMO values ('A', '000001', 'FLO');\n"
                                                "insert into SINONIMO values ('B', '000002', 'FLO');\n"
                                                "insert into SINONIMO values ('C', '000003', 'FLO')"));
        c = std::make_unique<Chain>(*con, kSelect);
        model = std::make_unique<ClientDataSetModel>(&c->cds);
        tester = std::make_unique<QAbstractItemModelTester>(model.get(),
                                                            QAbstractItemModelTester::FailureReportingMode::QtTest);
        c->cds.open();
    }
    void cleanup() {
        // Teardown runs in reverse order of construction: the tester and model go before the chain
        // whose data set they watch, and the connection goes before the drive that holds its
        // database.
        tester.reset();
        model.reset();
        c.reset();
        con.reset();
        drive.reset();
    }

    // The spies are attached after init's open, so that reset is not counted; the only reset seen
    // before refresh comes from cancelUpdates.
    void signalsArePrecise() {
        QSignalSpy resets(model.get(), &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);

        c->cds.edit();
        c->cds.fieldByName("GRUPO")->setAsString("XX");
        // A field change while editing raises one dataChanged for that single cell, row 0 and
        // column Grupo, rather than for the whole row.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex(), model->index(0, Grupo));
        c->cds.post();
        // Post raises a second dataChanged whose bottom-right index (argument 1) is still that
        // same single cell.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[1][1].toModelIndex(), model->index(0, Grupo));

        c->cds.last();
        c->cds.insert();
        QCOMPARE(inserted.size(), 1);
        // Inserting while on the last record (row 2) puts the new row before it, so the first
        // rowsInserted argument after the parent is 2 and the count rises to 4.
        QCOMPARE(inserted[0][1].toInt(), 2);
        QCOMPARE(model->rowCount(), 4);
        c->cds.cancel();
        // Cancelling the insert removes that one row again instead of resetting the model.
        QCOMPARE(removed.size(), 1);
        c->cds.append();
        c->cds.fieldByName("APELIDO")->setAsString("D");
        c->cds.post();
        QCOMPARE(model->data(model->index(3, Apelido)).toString(), QString("D"));
        c->cds.first();
        // After appending D there are four rows; removing A emits a second rowsRemoved and leaves
        // three.
        c->cds.remove();
        QCOMPARE(removed.size(), 2);
        QCOMPARE(model->rowCount(), 3);
        c->cds.revertRecord(); // nothing to revert on B
        c->cds.cancelUpdates();
        // cancelUpdates drops the removal of A, the appended D and the GRUPO edit, so A is back at
        // row 0 and the count is again 3.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->data(model->index(0, Apelido)).toString(), QString("A"));
        QCOMPARE(resets.size(), 1); // cancelUpdates re-shows every row

        c->cds.refresh();
        c->cds.close();
        // Refresh and close each reset the model once, bringing the count from 1 to 3, and a
        // closed data set shows no rows.
        QCOMPARE(resets.size(), 3);
        QCOMPARE(model->rowCount(), 0);
    }

    // Editing a cell edits its row; leaving the row posts it.
    void setDataEditsAndPostsWhenTheRowIsLeft() {
        QVERIFY(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
        // Setting a cell to the text it already holds still returns true, but it does not start an
        // edit.
        QVERIFY(model->setData(model->index(1, Grupo), "FLO"));
        QCOMPARE(c->cds.state(), ClientDataSet::State::Browse); // unchanged text: no edit
        // A different text moves the data set to the cell's row (model row 1 is recNo 2) and
        // leaves it in Edit.
        QVERIFY(model->setData(model->index(1, Grupo), "XX"));
        QCOMPARE(c->cds.state(), ClientDataSet::State::Edit);
        QCOMPARE(c->cds.recNo(), 2);
        QCOMPARE(model->data(model->index(1, Grupo)).toString(), QString("XX"));
        // Writing into row 2 first leaves row 1, which posts B; changeCount counts that one posted
        // change while C is still being edited.
        QVERIFY(model->setData(model->index(2, Codigo), "000042"));
        QCOMPARE(c->cds.recNo(), 3);
        QCOMPARE(c->cds.changeCount(), 1); // B posted on the way
        c->cds.post();
        QCOMPARE(c->cds.applyUpdates(0), 0);
        // The database itself shows both posted changes written and row A untouched.
        QCOMPARE(column(*con, "select GRUPO || CODIGO from SINONIMO order by APELIDO"),
                 (QStringList{"FLO000001", "XX000002", "FLO000042"}));
        // Once read-only, the model drops the editable flag and setData refuses by returning
        // false.
        model->setReadOnly(true);
        QVERIFY(!(model->flags(model->index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!model->setData(model->index(0, Grupo), "YY"));
    }

    void currentRowFollowedBothWays() {
        QItemSelectionModel selection(model.get());
        // As soon as it is followed, the selection's current row is set to the data set's current
        // record.
        model->followCurrentRow(&selection);
        QCOMPARE(selection.currentIndex().row(), 0);
        c->cds.last();
        QCOMPARE(selection.currentIndex().row(), 2);
        // The link also runs the other way: making row 1 current moves the data set to recNo 2.
        selection.setCurrentIndex(model->index(1, Codigo), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(c->cds.recNo(), 2);
        c->cds.edit();
        c->cds.fieldByName("GRUPO")->setAsString("XX");
        // Leaving an edited row through the selection posts it, hence one pending change.
        selection.setCurrentIndex(model->index(0, Codigo), QItemSelectionModel::ClearAndSelect);
        QCOMPARE(c->cds.recNo(), 1);
        QCOMPARE(c->cds.changeCount(), 1);
        c->cds.insert();
        // The inserted row takes row 0, and after cancel row 0 is A again, so the current row
        // stays at 0.
        QCOMPARE(selection.currentIndex().row(), 0);
        c->cds.cancel();
        QCOMPARE(selection.currentIndex().row(), 0);
        QCOMPARE(c->cds.applyUpdates(0), 0);
        c->cds.refresh(); // a reset keeps the selection on the current row
        QCOMPARE(selection.currentIndex().row(), 0);
    }

    void displayFormatsAndAlternateRows() {
        // A separate table gives a numeric(15,4) value and a NULL for formatting checks.
        TestDrive::execute(*con, "create table T (K varchar(5) not null primary key, V numeric(15,4));\n"
                                 "insert into T values ('a', 1234.5);\n"
                                 "insert into T values ('b', null)");
        Chain t(*con, "select K, V from T order by K");
        ClientDataSetModel m(&t.cds);
        t.cds.open();
        t.cds.fieldByName("V")->displayFormat = "#,##0.00";
        // Setting displayFormat alone does not change the text the model shows; without a
        // formatter the display is the plain value text.
        QCOMPARE(m.data(m.index(0, 1)).toString(), QString("1234.5"));
        // The formatter receives the field and its raw value; here only Decimal values under a
        // display format go through formatFloat, and everything else falls back to Field::textOf.
        m.setFormatter([](const Field& f, const QVariant& v) {
            if (f.displayFormat.isEmpty() || v.userType() != qMetaTypeId<Decimal>())
                return Field::textOf(v);
            return dbcontrols::formatFloat(f.displayFormat, v.value<Decimal>());
        });
        // "#,##0.00" on 1234.5 gives "1.234,50", while EditRole keeps the plain value so an editor
        // starts from the unformatted text.
        QCOMPARE(m.data(m.index(0, 1)).toString(), QString("1.234,50"));
        QCOMPARE(m.data(m.index(0, 1), Qt::EditRole).toString(), QString("1234.5"));
        // A NULL value shows as empty text.
        QCOMPARE(m.data(m.index(1, 1)).toString(), QString());
        QCOMPARE(m.data(m.index(0, 0), ClientDataSetModel::AlternateRowRole).toBool(), false);
        QCOMPARE(m.data(m.index(1, 0), ClientDataSetModel::AlternateRowRole).toBool(), true);
    }

    // An editor open in the grid stays open while its row is posted, and
    // what is typed there reaches the field.
    void openEditorSurvivesAPost() {
        QTableView view;
        view.setModel(model.get());
        // The view's own selection model is followed, so moving the view's current cell moves the
        // data set.
        model->followCurrentRow(view.selectionModel());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Row 0 is put into Edit before the editor opens, so the post below has a pending edit to
        // write.
        QVERIFY(model->setData(model->index(0, Grupo), "XX"));
        const QModelIndex cell = model->index(0, Codigo);
        view.setCurrentIndex(cell);
        view.edit(cell);
        QPointer<QLineEdit> editor = view.findChild<QLineEdit*>();
        QVERIFY(editor);
        c->cds.post();
        // Deferred deletes are run now; had the post scheduled the editor for deletion, the
        // QPointer would be null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        editor->selectAll();
        QTest::keyClicks(editor, "000077");
        QTest::keyClick(editor, Qt::Key_Return); // commits when the events are next run
        // QTRY_COMPARE lets the events run so the commit happens; it edits the already posted row
        // again, so the state goes back to Edit.
        QTRY_COMPARE(c->cds.state(), ClientDataSet::State::Edit);
        QCOMPARE(c->cds.fieldByName("CODIGO")->asString(), QString("000077"));
        view.setCurrentIndex(model->index(2, Codigo)); // leaving the row posts it
        QCOMPARE(c->cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(c->cds.recNo(), 3);
        // Both posts on row A count as a single pending change.
        QCOMPARE(c->cds.changeCount(), 1);
    }
};

// QTEST_MAIN creates a QApplication, which the QTableView in this test needs.
QTEST_MAIN(TestClientDataSetModel)
#include "tst_clientdatasetmodel.moc"
