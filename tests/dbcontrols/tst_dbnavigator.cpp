// The record navigator against a real database: which buttons are enabled
// in each state of the data set, and what each button does.

#include "Components.h"
#include "dbcontrols/DBEdit.h"
#include "dbcontrols/DBNavigator.h"
#include "platform/MessageRecorder.h"
#include "sqlclient/Field.h"
#include "sqlclient/SqlError.h"

#include <QAbstractButton>

using namespace dbcontrols;
using sqlclient::ClientDataSet;
using B = DBNavigator::Button;

namespace {
// Object names of the navigator's buttons, indexed by the int value of DBNavigator::Button; the
// same order is used by the columns of the enabled strings, so click() can find a button by name
// and the action log can label one by value.
const QStringList kNames{"first", "prior", "next", "last", "insert", "delete", "edit", "post", "cancel", "refresh"};
}

// Every test gets a fresh Components, form, navigator and name box from init(), released again in
// cleanup(), so no state of the data set carries from one row to the next.
class TestDBNavigator : public QObject {
    Q_OBJECT

private:
    // Owned per test and released after the form in cleanup(), because both controls point at
    // db->source.
    std::unique_ptr<Components> db;
    std::unique_ptr<QWidget> form;
    // Both widgets are children of form, which deletes them; these members only point at them.
    DBNavigator* nav = nullptr;
    DBEdit* name = nullptr;

    // '1' for each enabled button, in the navigator's order.
    QString enabledButtons() const {
        // One character per button, in Button order: for the first row of an open set,
        // "0011111001" has first and prior off, next through edit on, post and cancel off, and
        // refresh on.
        QString s;
        for (int i = 0; i < DBNavigator::ButtonCount; ++i)
            s += nav->button(B(i))->isEnabled() ? u'1' : u'0';
        return s;
    }
    // Finds the button by object name and clicks it with the mouse, so the click takes the same
    // event path as a user's, focus change included; an unknown name fails the check.
    void click(const QString& button) {
        auto* b = nav->findChild<QAbstractButton*>(button);
        QVERIFY2(b, qPrintable(button));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    // The data set is left closed here, which the "closed" row depends on; every other test opens
    // it itself.
    void init() {
        db = std::make_unique<Components>();
        form = std::make_unique<QWidget>();
        nav = new DBNavigator(form.get());
        nav->setGeometry(12, 10, 240, 45);
        nav->setDataSource(&db->source);
        name = new DBEdit(form.get());
        name->setGeometry(12, 70, 300, 24);
        name->setDataSource(&db->source);
        name->setDataField("COMPONENTE");
        QVERIFY(activate(*form));
    }
    // The form goes first, so the navigator and the edit are gone before the data source they are
    // bound to.
    void cleanup() {
        form.reset();
        db.reset();
    }

    // Ten buttons of 24 pixels fill the 240 width given in init(), each at the full height of 45.
    // The buttons take no focus while the navigator takes strong focus, which the keyboard test
    // relies on.
    void buttonsInOrderAcrossTheWidth() {
        int x = 0;
        for (int i = 0; i < DBNavigator::ButtonCount; ++i) {
            QAbstractButton* b = nav->button(B(i));
            QCOMPARE(b->objectName(), kNames[i]);
            QCOMPARE(b->geometry(), QRect(x, 0, 24, 45));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            x += 24;
        }
        QCOMPARE(nav->focusPolicy(), Qt::StrongFocus);
    }

    // A last row reached by moving gives the same string as last(), and next then prior gives the
    // first-row string again, so the states follow the position and not the call that reached it.
    // Editing or inserting enables every move, turns insert, edit and refresh off, and turns post
    // and cancel on.
    void enabledStates_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("expected"); // first prior next last insert delete edit post cancel refresh
        QTest::newRow("closed") << "closed"
                                << "0000000000";
        QTest::newRow("first row") << "first"
                                   << "0011111001";
        QTest::newRow("middle row") << "middle"
                                    << "1111111001";
        QTest::newRow("last row") << "last"
                                  << "1100111001";
        QTest::newRow("last row reached by moving on") << "next-next"
                                                       << "1100111001";
        QTest::newRow("back on the first row") << "next-prior"
                                               << "0011111001";
        QTest::newRow("empty") << "empty"
                               << "0000101001";
        QTest::newRow("editing the middle row") << "edit"
                                                << "1111010110";
        QTest::newRow("inserting") << "insert"
                                   << "1111010110";
        QTest::newRow("inserting into an empty set") << "empty-insert"
                                                     << "1111010110";
        QTest::newRow("navigator disabled") << "disabled"
                                            << "0000000000";
        QTest::newRow("data source disabled") << "source-disabled"
                                              << "0000000000";
    }
    // Builds each situation in a fixed order: empty the table, open, move, then change state or
    // disable. With the three rows of the test data, next() reaches the middle row and moveBy(2)
    // from the first row lands on the last.
    void enabledStates() {
        QFETCH(QString, situation);
        QFETCH(QString, expected);
        // Rows are deleted before open() so the set opens with nothing in it; "empty-insert" takes
        // this branch and the insert branch below as well.
        if (situation.startsWith("empty"))
            TestDrive::execute(*db->con, "delete from COMPONEN");
        if (situation != "closed")
            db->cds.open();
        if (situation == "middle" || situation == "edit")
            db->cds.next();
        else if (situation == "last")
            db->cds.last();
        else if (situation == "next-next")
            db->cds.moveBy(2);
        else if (situation == "next-prior") {
            db->cds.next();
            db->cds.prior();
        }
        if (situation == "edit")
            db->cds.edit();
        else if (situation.endsWith("insert"))
            db->cds.insert();
        else if (situation == "disabled")
            nav->setEnabled(false);
        else if (situation == "source-disabled") {
            db->source.enabled = false;
            db->cds.next(); // the navigator looks again on the next change
        }
        QCOMPARE(enabledButtons(), expected);
        // Turning the navigator back on brings back the first-row string, so the data set's
        // position was kept while the buttons were off.
        if (situation == "disabled") {
            nav->setEnabled(true);
            QCOMPARE(enabledButtons(), "0011111001");
        }
    }

    // Each row gives the clicks, the answers queued for the delete question, the expected state
    // letter, the record number and the rows read back afterwards. Insert expects record number 0
    // for the new row; deleting the second row, Aspen, leaves Beech as row 2.
    void buttonsAct_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<bool>>("answers"); // to "Excluir registro?"
        QTest::addColumn<QString>("state");       // B(rowse), E(dit), I(nsert)
        QTest::addColumn<int>("recNo");
        QTest::addColumn<QStringList>("rows");
        const QStringList all{"Agrimony", "Aspen", "Beech"};
        QTest::newRow("next") << QStringList{"next"} << QList<bool>{} << "B" << 2 << all;
        QTest::newRow("last, prior") << QStringList{"last", "prior"} << QList<bool>{} << "B" << 2 << all;
        QTest::newRow("last, first") << QStringList{"last", "first"} << QList<bool>{} << "B" << 1 << all;
        QTest::newRow("insert") << QStringList{"insert"} << QList<bool>{} << "I" << 0 << all;
        QTest::newRow("insert, cancel") << QStringList{"next", "insert", "cancel"} << QList<bool>{} << "B" << 2 << all;
        QTest::newRow("edit") << QStringList{"edit"} << QList<bool>{} << "E" << 1 << all;
        QTest::newRow("edit, post") << QStringList{"edit", "post"} << QList<bool>{} << "B" << 1 << all;
        QTest::newRow("delete, No") << QStringList{"next", "delete"} << QList<bool>{false} << "B" << 2 << all;
        QTest::newRow("delete, Yes") << QStringList{"next", "delete"} << QList<bool>{true} << "B" << 2
                                     << QStringList{"Agrimony", "Beech"};
        QTest::newRow("refresh") << QStringList{"next", "refresh"} << QList<bool>{} << "B" << 2 << all;
    }
    void buttonsAct() {
        QFETCH(QStringList, clicks);
        QFETCH(QList<bool>, answers);
        QFETCH(QString, state);
        QFETCH(int, recNo);
        QFETCH(QStringList, rows);
        // Queued answers are handed to message boxes in order, and the recorder keeps the text of
        // each box it was shown.
        platform::MessageRecorder recorder;
        for (bool a : answers)
            recorder.answer(a);
        QStringList actions;
        // Each hook logs the button once per click; the expected list pairs a before with an after
        // for every click, in click order.
        nav->beforeAction = [&](B b) { actions << "before " + kNames[int(b)]; };
        nav->onClick = [&](B b) { actions << "after " + kNames[int(b)]; };
        db->cds.open();
        QStringList expectedActions;
        for (const QString& c : clicks) {
            click(c);
            expectedActions << "before " + c << "after " + c;
        }
        QCOMPARE(actions, expectedActions);
        QCOMPARE(recorder.texts(), QStringList(answers.size(), "Excluir registro?"));
        QCOMPARE(recorder.unexpected(), QStringList());
        // Indexed by the int value of the state: 1, 2 and 3 map to B, E and I, and 0 to a dash.
        const char* states = "-BEI";
        QCOMPARE(QString(QChar(states[int(db->cds.state())])), state);
        QCOMPARE(db->cds.recNo(), recNo);
        QStringList shown;
        // Ends any edit or insert the clicks left open before the rows are walked from the first.
        db->cds.checkBrowseMode();
        for (db->cds.first(); !db->cds.eof(); db->cds.next())
            shown << db->cds.fieldByName("COMPONENTE")->asString();
        QCOMPARE(shown, rows);
    }

    // The click brings the focus to the navigator, so the box being left
    // writes its text before post runs.
    void postWritesTheTextBeingTyped() {
        QStringList log;
        // The log checks the order: the name box's exit hook runs before the navigator's enter
        // hook.
        nav->onEnter = [&] { log << "navigator entered"; };
        name->onExit = [&] { log << "name left"; };
        db->cds.open();
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Agrimonia");
        click("post");
        QCOMPARE(log, (QStringList{"name left", "navigator entered"}));
        QVERIFY(nav->hasFocus());
        // Browse together with the new value shows that post saw the typed text and not the old
        // one.
        QCOMPARE(db->cds.state(), ClientDataSet::State::Browse);
        QCOMPARE(db->cds.fieldByName("COMPONENTE")->asString(), "Agrimonia");
    }

    // An abort raised from a data set event or from the navigator's beforeAction stops the action
    // with no message box, leaving state and position as they were; another exception, here the
    // SqlError from refreshing over an unapplied change, comes out of btnClick to the caller.
    void abortIsSilentAndOtherFailuresPropagate() {
        platform::MessageRecorder recorder;
        db->cds.open();
        db->cds.beforeInsert = [](ClientDataSet&) { platform::abortSilently(); };
        nav->btnClick(B::Insert);
        QCOMPARE(db->cds.state(), ClientDataSet::State::Browse);
        nav->beforeAction = [](B) { platform::abortSilently(); };
        nav->btnClick(B::Next);
        QCOMPARE(db->cds.recNo(), 1);
        // Cleared so the refresh below reaches the data set.
        nav->beforeAction = nullptr;
        QCOMPARE(recorder.texts(), QStringList());

        db->cds.edit();
        db->cds.fieldByName("COMPONENTE")->setAsString("Changed");
        db->cds.post(); // a change not applied: refresh refuses
        QVERIFY_THROWS_EXCEPTION(sqlclient::SqlError, nav->btnClick(B::Refresh));
    }

    // The buttons take no focus, so arrow keys move a selection across them and Space presses the
    // selected one: from first, two Rights reach next (row 1 to 2) and one Left goes back to
    // prior.
    void keyboard() {
        db->cds.open();
        nav->setFocus();
        QTest::keyClick(nav, Qt::Key_Right);
        QTest::keyClick(nav, Qt::Key_Right); // on "next"
        QTest::keyClick(nav, Qt::Key_Space);
        QCOMPARE(db->cds.recNo(), 2);
        QTest::keyClick(nav, Qt::Key_Left);
        QTest::keyClick(nav, Qt::Key_Space); // "prior"
        QCOMPARE(db->cds.recNo(), 1);
    }
};

// QTEST_MAIN creates the full QApplication the widgets need.
QTEST_MAIN(TestDBNavigator)
#include "tst_dbnavigator.moc"
