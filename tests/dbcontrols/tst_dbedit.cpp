// The data-aware edit boxes against a real database: what they show, when
// typing starts an edit, when their text reaches the field, and the hooks.

#include "Components.h"
#include "dbcontrols/DBComboBox.h"
#include "dbcontrols/DBEdit.h"
#include "dbcontrols/Edit.h"
#include "platform/Beep.h"
#include "platform/MessageRecorder.h"
#include "sqlclient/Field.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QMenu>

using namespace dbcontrols;
using sqlclient::ClientDataSet;

// Each test gets a new Components database and a shown form. The form holds two DBEdits bound to
// COMPONENTE and CUSTOUNITR, a DBComboBox on GRUPOF with the items "C" and "S", and a plain Edit
// to move the focus to. Tests drive the boxes with QTest keys, clipboard pastes and focus changes.
// They read results back through the client data set's fields and state, and through beforeEdits,
// which init's beforeEdit hook counts to show whether a key started an edit. Numbers are typed and
// shown with a decimal comma, while a field's string value uses a dot: "1,23" typed reads back as
// "1.23".
class TestDBEdit : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Components> db;
    std::unique_ptr<QWidget> form;
    DBEdit* name = nullptr;      // COMPONENTE
    DBEdit* cost = nullptr;      // CUSTOUNITR, NUMERIC(15,8)
    DBComboBox* group = nullptr; // GRUPOF
    Edit* other = nullptr;       // somewhere else to put the focus
    // Reset in init and raised by the beforeEdit hook, so it counts edits started within one test.
    int beforeEdits = 0;

    // The field's own value, not the box's; for the first row's CUSTOUNITR it is "1234.5".
    QString value(const char* field) { return db->cds.fieldByName(QString::fromLatin1(field))->asString(); }
    ClientDataSet::State state() const { return db->cds.state(); }
    void focus(QWidget* w) {
        w->setFocus(Qt::OtherFocusReason);
        // QVERIFY returns only from this helper, so a failed focus is recorded but the calling
        // test goes on.
        QVERIFY(w->hasFocus());
    }

private slots:
    void init() {
        db = std::make_unique<Components>();
        db->cds.beforeEdit = [this](ClientDataSet&) { ++beforeEdits; };
        beforeEdits = 0;
        form = std::make_unique<QWidget>();
        name = new DBEdit(form.get());
        name->setObjectName("name");
        name->setGeometry(10, 10, 300, 24);
        cost = new DBEdit(form.get());
        cost->setGeometry(10, 40, 300, 24);
        group = new DBComboBox(form.get());
        group->setGeometry(10, 70, 60, 24);
        // With this order, "S" of row 000001 is index 1, "C" of row 000002 is index 0, and row
        // 000003's "X" has no item.
        group->addItems({"C", "S"});
        other = new Edit(form.get());
        other->setGeometry(10, 100, 300, 24);
        for (auto [edit, field] : {std::pair{name, "COMPONENTE"}, std::pair{cost, "CUSTOUNITR"}}) {
            edit->setDataSource(&db->source);
            edit->setDataField(field);
        }
        group->setDataSource(&db->source);
        group->setDataField("GRUPOF");
        // Opened after binding, so the boxes show row 000001 when the tests start.
        db->cds.open();
        QVERIFY(activate(*form));
    }
    void cleanup() {
        // The form goes first, so the widgets are destroyed before the data source they are bound
        // to.
        form.reset();
        db.reset();
    }

    void showsTheCurrentRow() {
        QCOMPARE(name->text(), "Agrimony");
        QCOMPARE(group->text(), "S");
        QCOMPARE(group->currentIndex(), 1);
        db->cds.next();
        QCOMPARE(name->text(), "Aspen");
        QCOMPARE(group->currentIndex(), 0);
        db->cds.last();
        QCOMPARE(name->text(), "Beech");
        QCOMPARE(group->text(), "X"); // free text, no item
        QCOMPARE(group->currentIndex(), -1);
        // Closing the set empties every bound box.
        db->cds.close();
        QCOMPARE(name->text(), "");
        QCOMPARE(group->text(), "");
    }

    void numbersAreFormattedOutsideTheFocus() {
        // The format is used only while the box lacks focus: "1.234,5000" unfocused, and the plain
        // "1234,5" with focus.
        db->cds.fieldByName("CUSTOUNITR")->displayFormat = "#,##0.0000";
        db->cds.first();
        QCOMPARE(cost->text(), "1.234,5000");
        focus(cost);
        QCOMPARE(cost->text(), "1234,5");
        focus(other);
        QCOMPARE(cost->text(), "1.234,5000");
        // Moving focus in and out changes only the display, so nothing is marked modified and no
        // edit starts.
        QVERIFY(!cost->modified());
        QCOMPARE(state(), ClientDataSet::State::Browse);
    }

    void typingStartsAnEditAndTheTextReachesTheField() {
        focus(name);
        name->selectAll();
        QTest::keyClicks(name, "Agrimonia");
        // One beforeEdit for nine keys: the first key starts the edit and the rest find the set
        // already editing.
        QCOMPARE(beforeEdits, 1);
        QCOMPARE(state(), ClientDataSet::State::Edit);
        QCOMPARE(name->text(), "Agrimonia");
        QCOMPARE(value("COMPONENTE"), "Agrimony"); // not before the exit
        focus(other);
        // Leaving the box writes its text to the field.
        QCOMPARE(value("COMPONENTE"), "Agrimonia");

        // Before a post, without leaving the box.
        focus(cost);
        cost->selectAll();
        QTest::keyClicks(cost, "7,25");
        // Posting while cost still has focus writes its pending "7,25" first; the value then reads
        // "7.25".
        db->cds.post();
        QCOMPARE(state(), ClientDataSet::State::Browse);
        QCOMPARE(value("CUSTOUNITR"), "7.25");
        QCOMPARE(value("COMPONENTE"), "Agrimonia");
        // Still one: the edit the name box started stays open until this post.
        QCOMPARE(beforeEdits, 1);
    }

    void keysThatStartAnEdit_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        // Each row puts the cursor where the key acts: X appends "x", Backspace at the end drops
        // "y", Delete at the start drops "A", Ctrl+X cuts a full selection to "", and Ctrl+V
        // appends "clip".
        QTest::newRow("character") << int(Qt::Key_X) << int(Qt::NoModifier) << "Agrimonyx";
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "Agrimon";
        QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "grimony";
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << "";
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << "Agrimonyclip";
    }
    void keysThatStartAnEdit() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        QApplication::clipboard()->setText("clip");
        focus(name);
        if (key == Qt::Key_Delete)
            name->home(false);
        else if (key == Qt::Key_X && modifiers)
            name->selectAll();
        else
            name->end(false);
        QTest::keyClick(name, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Every one of these keys, removing text or adding it, puts the set in Edit.
        QCOMPARE(state(), ClientDataSet::State::Edit);
        QCOMPARE(name->text(), expected);
    }

    void typingThatChangesNothing_data() {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("beforeEditsExpected");
        QTest::newRow("read-only box") << "readOnly" << 0;
        QTest::newRow("data source without AutoEdit") << "noAutoEdit" << 0;
        QTest::newRow("data source disabled") << "disabled" << 0;
        // Here both Z and Backspace try to start an edit and the hook aborts each, so the hook
        // runs twice.
        QTest::newRow("before-edit aborts, each key tries again") << "abort" << 2;
        QTest::newRow("data set closed") << "closed" << 0;
        QTest::newRow("letter in a number") << "number" << 0;
    }
    void typingThatChangesNothing() {
        QFETCH(QString, reason);
        QFETCH(int, beforeEditsExpected);
        // The number row uses the cost box, where a letter is refused; it gets only Z, not
        // Backspace.
        DBEdit* edit = reason == "number" ? cost : name;
        if (reason == "readOnly")
            name->setReadOnly(true);
        else if (reason == "noAutoEdit")
            db->source.autoEdit = false;
        else if (reason == "disabled")
            db->source.enabled = false;
        else if (reason == "abort")
            db->cds.beforeEdit = [this](ClientDataSet&) {
                ++beforeEdits;
                platform::abortSilently();
            };
        else if (reason == "closed")
            db->cds.close();
        const QString before = edit->text();
        focus(edit);
        QTest::keyClick(edit, Qt::Key_Z);
        if (edit == name)
            QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), before);
        QCOMPARE(beforeEdits, beforeEditsExpected);
        // In every row the set stays out of Edit and the box has nothing pending for its exit.
        QVERIFY(!db->cds.editing());
        QVERIFY(!edit->modified());
    }

    void maxLengthLimitsTypingOnly() {
        // The box limit is 40, below the 50 characters the field is given next.
        name->setMaxLength(40);
        const QString fifty = QString(50, u'n');
        db->cds.edit();
        db->cds.fieldByName("COMPONENTE")->setAsString(fifty);
        QCOMPARE(name->text(), fifty); // shown whole
        focus(name);
        name->end(false);
        QTest::keyClick(name, Qt::Key_Backspace); // shortening is allowed
        // Backspace is allowed even though 49 is still above 40.
        QCOMPARE(name->text().size(), 49);
        QTest::keyClick(name, Qt::Key_A); // growing past 40 is not
        QCOMPARE(name->text().size(), 49);
        name->selectAll();
        QTest::keyClicks(name, QString(41, u'd'));
        // After select-all the first key replaces the text; the 41st 'd' is refused, leaving 40.
        QCOMPARE(name->text(), QString(40, u'd'));
        focus(other);
        QCOMPARE(value("COMPONENTE"), QString(40, u'd'));
    }

    // Whatever a paste holds, the box takes what its field can: the first
    // line, the characters the field holds, no more than the field's size
    // when the box has no length of its own; each refusal beeps once.
    void pasteTakesWhatTheFieldHolds_data() {
        // Worked cases: a newline ends the paste at "Um"; a tab becomes a space and the control
        // character 7 is dropped, giving "a bc"; 75 x's stop at 70; 花 is dropped; the letter in
        // "12a,5" is dropped; "CS" keeps "C" in the one-character field; and a lone 花 leaves the
        // combo's "S" untouched.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");
        QTest::newRow("first line") << "name" << "Um\ndois\ntres" << "Um" << 0;
        QTest::newRow("control characters") << "name" << QString("a\tb") + QChar(7) + "c" << "a bc" << 0;
        QTest::newRow("cut to the column's 70") << "name" << QString(75, u'x') << QString(70, u'x') << 1;
        QTest::newRow("outside Windows-1252") << "name" << QString::fromUtf8("X花Y") << "XY" << 1;
        QTest::newRow("letters in a number") << "cost" << "12a,5" << "12,5" << 1;
        QTest::newRow("combo box: CHAR(1)") << "group" << "CS" << "C" << 1;
        QTest::newRow("nothing fits") << "group" << QString::fromUtf8("花") << "S" << 1;
    }
    void pasteTakesWhatTheFieldHolds() {
        QFETCH(QString, box);
        QFETCH(QString, clip);
        QFETCH(QString, expected);
        QFETCH(int, beeps);
        QWidget* w = box == "name" ? static_cast<QWidget*>(name)
                     : box == "cost" ? static_cast<QWidget*>(cost)
                                     : static_cast<QWidget*>(group);
        // The combo's text lives in its line edit, so selection and result use that, while the key
        // goes to the combo.
        QLineEdit* edit = box == "group" ? group->lineEdit() : static_cast<QLineEdit*>(w);
        focus(w);
        edit->selectAll();
        QApplication::clipboard()->setText(clip);
        // Counting from here isolates the beeps caused by this paste.
        const int beepsBefore = platform::beepCount();
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), expected);
        QCOMPARE(platform::beepCount() - beepsBefore, beeps);
    }

    // No control character reaches a field from a box: set by code, or
    // shown from the database and then changed.
    void noControlCharacterReachesTheField() {
        // Set by code, CR+LF becomes one space and the tab another, so "a\r\nb\tc" shows as "a b
        // c".
        name->setText("a\r\nb\tc");
        QCOMPARE(name->text(), "a b c");
        db->cds.edit();
        // Text set while browsing waits, and the post writes it to the field.
        db->cds.post();
        QCOMPARE(value("COMPONENTE"), "a b c");

        db->cds.close();
        // The stored name now holds a line feed, which the box shows as a space without counting
        // it a change.
        TestDrive::execute(*db->con, "update COMPONEN set COMPONENTE = 'x' || ascii_char(10) || 'y' "
                                     "where CODIGO = '000002'");
        db->cds.open();
        db->cds.next();
        QCOMPARE(name->text(), "x y");
        QVERIFY(!name->modified());
        focus(name);
        name->end(false);
        QTest::keyClick(name, Qt::Key_Z);
        db->cds.post();
        // After one typed key the shown text "x yz" is written whole, so the line feed does not
        // return.
        QCOMPARE(value("COMPONENTE"), "x yz");
    }

    // Another row shows from the start of its text, however long.
    void anotherRowShowsFromTheStart() {
        db->cds.edit();
        // Sixty characters are wider than the 300-pixel box, so the start would be hidden if the
        // cursor stayed at the end.
        db->cds.fieldByName("COMPONENTE")->setAsString(QString(60, u'w'));
        db->cds.post();
        db->cds.next();
        db->cds.prior();
        QCOMPARE(name->text(), QString(60, u'w'));
        QCOMPARE(name->cursorPosition(), 0);
    }

    // A handler's text counts as a change: at once while editing, at the
    // exit or before the post when set while browsing.
    void textSetByCode() {
        // The hook changes the box during the post; the upper-cased result shows that text set
        // then is written too.
        db->cds.beforePost = [this](ClientDataSet&) { name->setText(name->text().toUpper()); };
        focus(name);
        name->setText("Agrimony (browsing)"); // browsing: waits
        QVERIFY(name->modified());
        QCOMPARE(value("COMPONENTE"), "Agrimony");
        db->cds.edit();
        QCOMPARE(name->text(), "Agrimony (browsing)"); // the edit keeps it
        db->cds.post();                                // written before the post, upper-cased inside it
        QCOMPARE(value("COMPONENTE"), "AGRIMONY (BROWSING)");

        db->cds.beforePost = nullptr;
        db->cds.edit();
        name->setText("Set while editing");
        QCOMPARE(value("COMPONENTE"), "Set while editing"); // at once
        // While editing, code-set text is written at once, so nothing is left pending.
        QVERIFY(!name->modified());
        db->cds.cancel();
        // Cancel brings the box back to the value the earlier post wrote.
        QCOMPARE(name->text(), "AGRIMONY (BROWSING)");

        name->setText("Dropped");
        db->cds.next(); // left while browsing: dropped
        QCOMPARE(name->text(), "Aspen");
        db->cds.prior();
        QCOMPARE(name->text(), "AGRIMONY (BROWSING)");
    }

    void badNumberShowsItsErrorAndKeepsTheFocus() {
        platform::MessageRecorder recorder;
        QStringList log;
        cost->onExit = [&] { log << "exit cost"; };
        other->onEnter = [&] { log << "enter other"; };
        focus(cost);
        cost->selectAll();
        // "1,2,3" does not parse as a number, so the exit below is refused.
        QTest::keyClicks(cost, "1,2,3");
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(recorder.texts(), QStringList{"'1,2,3' não é um número válido"});
        QCOMPARE(recorder.last().kind, platform::MessageRecorder::Kind::Error);
        // The error keeps the focus in cost and runs neither cost's exit hook nor other's enter
        // hook.
        QVERIFY(cost->hasFocus());
        QCOMPARE(log, QStringList());
        QCOMPARE(value("CUSTOUNITR"), "1234.5");
        // Corrected, the box lets the focus go.
        cost->selectAll();
        QTest::keyClicks(cost, "1,23");
        other->setFocus(Qt::TabFocusReason);
        // Once the text parses, exit runs before enter and the field takes 1.23.
        QCOMPARE(log, (QStringList{"exit cost", "enter other"}));
        QCOMPARE(value("CUSTOUNITR"), "1.23");
    }

    void escBringsTheFieldBack() {
        focus(name);
        name->end(false);
        QTest::keyClicks(name, "xyz");
        QVERIFY(name->modified());
        // Esc puts back the field's text and clears modified, but does not cancel the edit that
        // typing opened.
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), "Agrimony");
        QVERIFY(!name->modified());
        QCOMPARE(state(), ClientDataSet::State::Edit); // the edit itself stays
    }

    void comboBoxPicksAndWritesBack() {
        focus(group);
        // Up moves from item 1 ("S") to item 0 ("C"), which starts an edit as a typed key does.
        QTest::keyClick(group, Qt::Key_Up); // from "S" to "C": a change
        QCOMPARE(state(), ClientDataSet::State::Edit);
        QCOMPARE(group->text(), "C");
        focus(other);
        QCOMPARE(value("GRUPOF"), "C");
        db->cds.post();
        // Read-only, neither the list nor the keys change it.
        group->setReadOnly(true);
        focus(group);
        QTest::keyClick(group, Qt::Key_Down);
        QTest::keyClick(group, Qt::Key_S);
        // In read-only mode showPopup leaves the list hidden.
        group->showPopup();
        QVERIFY(!group->view()->isVisible());
        QCOMPARE(group->text(), "C");
        QCOMPARE(state(), ClientDataSet::State::Browse);
    }

    void keyHooks_data() {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("editing");
        QTest::newRow("KeyPress swallows") << "swallow"
                                           << "Agrimony" << false;
        QTest::newRow("KeyPress types another character") << "replace"
                                                          << "AgrimonyA" << true;
        QTest::newRow("KeyPress aborts silently") << "abort"
                                                  << "Agrimony" << false;
        QTest::newRow("KeyDown swallows") << "keydown"
                                          << "Agrimony" << false;
        QTest::newRow("no hook") << ""
                                 << "Agrimonya" << true;
    }
    void keyHooks() {
        QFETCH(QString, hook);
        QFETCH(QString, expected);
        QFETCH(bool, editing);
        QStringList seen;
        // KeyDown gets the Qt key code by reference; the test records it first in every row.
        name->onKeyDown = [&](int& key, Qt::KeyboardModifiers) {
            seen << QStringLiteral("down %1").arg(key);
            if (hook == "keydown")
                key = 0;
        };
        // KeyPress gets the character by reference: a null QChar drops it, another character
        // replaces it, and an abort drops it too.
        name->onKeyPress = [&](QChar& key) {
            seen << QStringLiteral("press %1").arg(key);
            if (hook == "swallow")
                key = QChar();
            else if (hook == "replace")
                key = key.toUpper();
            else if (hook == "abort")
                platform::abortSilently();
        };
        focus(name);
        name->end(false);
        QTest::keyClick(name, Qt::Key_A);
        QCOMPARE(name->text(), expected);
        QCOMPARE(db->cds.editing(), editing);
        QCOMPARE(seen.first(), QStringLiteral("down %1").arg(int(Qt::Key_A)));
        if (hook != "keydown")
            QCOMPARE(seen.value(1), "press a");

        // Enter and Esc reach KeyPress as '\r' and 27.
        seen.clear();
        // Enter and Esc are sent in every row, but only rows whose KeyDown keeps the key expect
        // them at KeyPress.
        QTest::keyClick(name, Qt::Key_Return);
        QTest::keyClick(name, Qt::Key_Escape);
        if (hook != "keydown")
            QCOMPARE(seen.filter("press"), (QStringList{"press \r", QStringLiteral("press %1").arg(QChar(27))}));
    }

    void contextPopupRunsBeforeTheMenu() {
        QMenu menu;
        menu.addAction("Ajuda");
        name->setPopupMenu(&menu);
        QPoint at;
        bool menuShownBefore = true;
        // The handler records where it ran and whether the menu was already visible at that
        // moment.
        name->onContextPopup = [&](const QPoint& p) {
            at = p;
            menuShownBefore = menu.isVisible();
        };
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 6), name->mapToGlobal(QPoint(5, 6)));
        QApplication::sendEvent(name, &e);
        // The handler gets the event's position in the box, (5, 6), not the global point.
        QCOMPARE(at, QPoint(5, 6));
        QVERIFY(!menuShownBefore);
        // The menu is hidden while the handler runs and appears afterwards, so the check retries.
        QTRY_VERIFY(menu.isVisible());
        menu.close();
        // An aborting handler shows no menu.
        name->onContextPopup = [](const QPoint&) { platform::abortSilently(); };
        QApplication::sendEvent(name, &e);
        // The wait gives a menu time to appear, so its absence afterwards means it was never
        // shown.
        QTest::qWait(20);
        QVERIFY(!menu.isVisible());
    }

    void colourSurvivesFocus() {
        name->setColor(Qt::yellow);
        focus(name);
        QCOMPARE(name->color(), QColor(Qt::yellow));
        focus(other);
        name->setEnabled(false);
        // The chosen colour is also the disabled palette's base, so disabling the box keeps
        // yellow.
        QCOMPARE(name->palette().color(QPalette::Disabled, QPalette::Base), QColor(Qt::yellow));
        QCOMPARE(name->color(), QColor(Qt::yellow));
    }
};

QTEST_MAIN(TestDBEdit)
#include "tst_dbedit.moc"
