// Focus and keys of a window: the Tab move for Enter handlers, the Enter and
// Exit hooks, and the cancel and default buttons.

#include "dbcontrols/ButtonRoles.h"
#include "dbcontrols/Colors.h"
#include "dbcontrols/Edit.h"
#include "dbcontrols/FocusMove.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace dbcontrols;

// Each test gets a fresh window from init() with six edits, a frame, an editable combo and three
// buttons; log records the enter and exit hooks in the order they run.
class TestFocusKeys : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> form;
    QList<Edit*> edits; // a..f
    QFrame* box = nullptr;
    QComboBox* combo = nullptr;
    QPushButton *ok = nullptr, *cancel = nullptr, *close = nullptr;
    QStringList log;

    // Searches the whole window by object name, so e inside the frame is found too.
    QWidget* named(const QString& name) { return form->findChild<QWidget*>(name); }

private slots:
    void init() {
        // Tab order: a, b (hidden), c (disabled), d (no tab stop), box{e}
        // (the box hidden in some cases), combo, f, then the buttons (no
        // tab stop).
        form = std::make_unique<QWidget>();
        edits.clear();
        log.clear();
        // The frame is made first and e becomes its child, which puts e inside a container for the
        // hidden-container and compound-control rows.
        box = new QFrame(form.get());
        box->setObjectName("box");
        box->setGeometry(0, 150, 300, 40);
        for (const char* n : {"a", "b", "c", "d", "e", "f"}) {
            auto* e = new Edit(QString(n) == "e" ? static_cast<QWidget*>(box) : form.get());
            e->setObjectName(n);
            // Each edit is placed 25 pixels below the one before; e is then moved into the frame's
            // own coordinates.
            e->setGeometry(10, 10 + 25 * int(edits.size()), 100, 22);
            if (QString(n) == "e")
                e->move(10, 10);
            // Each edit logs its own name; n points at a string literal, so the lambda's copy
            // stays valid after the loop.
            e->onEnter = [this, n] { log << QStringLiteral("enter %1").arg(n); };
            e->onExit = [this, n] { log << QStringLiteral("exit %1").arg(n); };
            edits << e;
        }
        combo = new QComboBox(form.get());
        combo->setObjectName("combo");
        combo->setEditable(true);
        combo->setGeometry(150, 10, 80, 22);
        ok = new QPushButton("OK", form.get());
        cancel = new QPushButton("Cancela", form.get());
        close = new QPushButton("&Fechar", form.get());
        int x = 150;
        for (QPushButton* b : {ok, cancel, close}) {
            b->setObjectName(b->text());
            b->setGeometry(x, 200, 70, 25);
            // Click focus only, so Tab never lands on a button; autoDefault is off so only
            // setDefaultButton decides what Enter clicks.
            b->setFocusPolicy(Qt::ClickFocus);
            b->setAutoDefault(false);
            x += 75;
        }
        // The tab chain runs a, b, c, d, e, combo, f; hiding b, disabling c and giving d click
        // focus only leaves a, e, combo and f as Tab stops.
        QWidget::setTabOrder(edits[0], edits[1]);
        QWidget::setTabOrder(edits[1], edits[2]);
        QWidget::setTabOrder(edits[2], edits[3]);
        QWidget::setTabOrder(edits[3], edits[4]);
        QWidget::setTabOrder(edits[4], combo);
        QWidget::setTabOrder(combo, edits[5]);
        edits[1]->hide();
        edits[2]->setEnabled(false);
        edits[3]->setFocusPolicy(Qt::ClickFocus);
        form->resize(400, 260);
        form->show();
        // Focus events need the window active; the log is cleared after the first focus on a so
        // each test sees only its own hooks.
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        edits[0]->setFocus();
        log.clear();
    }
    void cleanup() { form.reset(); }

    // From a the move passes b, c and d to e; with the frame hidden e is hidden too, so the move
    // goes on to combo. Past f it wraps to a, and backwards from a it wraps to f.
    void selectNext_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("boxHidden");
        QTest::addColumn<QString>("expected");
        QTest::newRow("skips hidden, disabled, no tab stop") << "a" << true << false << "e";
        QTest::newRow("into a compound control") << "e" << true << false << "combo";
        QTest::newRow("out of a compound control") << "combo" << true << false << "f";
        QTest::newRow("wraps around at the end") << "f" << true << false << "a";
        QTest::newRow("from a control without tab stop") << "d" << true << false << "e";
        QTest::newRow("a hidden container hides its controls") << "a" << true << true << "combo";
        QTest::newRow("backwards") << "e" << false << false << "a";
        QTest::newRow("backwards wraps around") << "a" << false << false << "f";
        QTest::newRow("backwards out of a compound control") << "combo" << false << false << "e";
    }
    void selectNext() {
        QFETCH(QString, from);
        QFETCH(bool, forward);
        QFETCH(bool, boxHidden);
        QFETCH(QString, expected);
        // Set on every row because whether the frame shows decides the forward move from a.
        box->setVisible(!boxHidden);
        named(from)->setFocus();
        // selectNext both moves the focus and returns the new widget; the Tab key from the same
        // start must then land in the same place.
        QWidget* to = dbcontrols::selectNext(named(from), forward);
        QVERIFY(to);
        QCOMPARE(to->objectName(), expected);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
        // The same move as the Tab key's.
        named(from)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    }

    // Hooks run only for moves inside the window: a to e logs exit then enter, while a menu or
    // another window taking the keyboard logs nothing and e still has focus afterwards. When e's
    // exit hook sends focus to a, f's enter hook is never logged. An aborting enter hook neither
    // stops the move nor lets the abort out.
    void enterAndExitHooks() {
        edits[4]->setFocus(); // a -> e
        QCOMPARE(log, (QStringList{"exit a", "enter e"}));
        log.clear();
        // A pop-up menu or another window taking the keyboard is no exit.
        QMenu menu;
        menu.addAction("Ajuda");
        menu.popup(edits[4]->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(menu.isVisible());
        menu.close();
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QApplication::setActiveWindow(form.get());
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(edits[4]->hasFocus(), true);
        QCOMPARE(log, QStringList());
        // A handler moving the focus on: the exit of the control left, then
        // the entry of the one the handler chose.
        edits[4]->onExit = [this] {
            log << "exit e";
            edits[0]->setFocus();
        };
        edits[5]->setFocus();
        QCOMPARE(log, (QStringList{"exit e", "enter a"}));
        QVERIFY(edits[0]->hasFocus());
        // An aborting hook ends quietly.
        edits[5]->onEnter = [] { platform::abortSilently(); };
        edits[5]->setFocus();
        QVERIFY(edits[5]->hasFocus());
    }

    // Esc clicks the window's cancel button before the edit sees the key. The five keys counted
    // are a, b and the three Esc presses the edit got while the button was hidden, while it was
    // disabled and while the edit wanted Esc; the Esc that closes the menu clicks nothing. The
    // final total of 2 is one cancel click and one close click.
    void escClicksTheCancelButton() {
        int okClicks = 0, cancelClicks = 0, closeClicks = 0;
        connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
        connect(cancel, &QPushButton::clicked, [&] { ++cancelClicks; });
        connect(close, &QPushButton::clicked, [&] { ++closeClicks; });
        QStringList keys;
        // The KeyPress hook gets each character typed, so keys shows exactly which keys reached
        // the edit.
        edits[0]->onKeyPress = [&](QChar& k) { keys << QString(k); };
        setCancelButton(form.get(), cancel);
        QCOMPARE(cancelButton(form.get()), cancel);
        QTest::keyClicks(edits[0], "ab");
        QTest::keyClick(edits[0], Qt::Key_Escape);
        QCOMPARE(cancelClicks, 1);
        QCOMPARE(keys, (QStringList{"a", "b"})); // Esc never reached the edit
        QCOMPARE(edits[0]->text(), "ab");

        // The role moves: one button per window.
        setCancelButton(edits[0], close); // any widget of the window names it
        QCOMPARE(cancelButton(form.get()), close);
        QTest::keyClick(edits[0], Qt::Key_Escape);
        QCOMPARE(closeClicks, 1);
        QCOMPARE(cancelClicks, 1);

        // Not while the button is hidden or disabled, nor while a pop-up is
        // open, nor from a control that keeps Esc: the control gets it.
        close->hide();
        QTest::keyClick(edits[0], Qt::Key_Escape);
        close->show();
        close->setEnabled(false);
        QTest::keyClick(edits[0], Qt::Key_Escape);
        close->setEnabled(true);
        setWantsEscape(edits[0]);
        QTest::keyClick(edits[0], Qt::Key_Escape);
        setWantsEscape(edits[0], false);
        QCOMPARE(closeClicks, 1);
        QCOMPARE(keys.size(), 5);
        QMenu menu;
        menu.addAction("Ajuda");
        menu.popup(QPoint(0, 0));
        QTRY_VERIFY(menu.isVisible());
        QTest::keyClick(&menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu.isVisible());
        QCOMPARE(closeClicks, 1);

        // With the role cleared, the last Esc adds no click to any button.
        setCancelButton(form.get(), nullptr);
        QCOMPARE(cancelButton(form.get()), nullptr);
        QTest::keyClick(edits[0], Qt::Key_Escape);
        QCOMPARE(closeClicks + cancelClicks + okClicks, 2);
    }

    // Return on an edit clicks the default button unless the KeyPress hook blanks the character;
    // Return on a focused button does not click the default button.
    void enterClicksTheDefaultButton() {
        int okClicks = 0;
        connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
        setDefaultButton(form.get(), ok);
        QCOMPARE(defaultButton(form.get()), ok);
        QTest::keyClick(edits[0], Qt::Key_Return);
        QCOMPARE(okClicks, 1);
        // Swallowed by a KeyPress handler: no click.
        edits[0]->onKeyPress = [](QChar& k) {
            if (k == u'\r')
                k = QChar();
        };
        QTest::keyClick(edits[0], Qt::Key_Return);
        QCOMPARE(okClicks, 1);
        // Not from a button.
        cancel->setFocus();
        QTest::keyClick(cancel, Qt::Key_Return);
        QCOMPARE(okClicks, 1);
    }

    // Each character is sent as typed text; U+4E2D has no place in Windows-1252 and is dropped,
    // while ç and € are kept. A password character then masks each of the three kept characters,
    // and a null one shows the text again.
    void editTakesWindows1252Only() {
        for (QChar c : QStringLiteral("a\u4e2d\u00e7\u20ac"))
            QTest::sendKeyEvent(QTest::Click, edits[0], Qt::Key_unknown, QString(c), Qt::NoModifier);
        QCOMPARE(edits[0]->text(), QString::fromUtf8("a\u00e7\u20ac")); // no CJK in Windows-1252
        edits[0]->setPasswordChar(u'#');
        QCOMPARE(edits[0]->displayText(), "###");
        edits[0]->setPasswordChar(QChar());
        QCOMPARE(edits[0]->displayText(), QString::fromUtf8("a\u00e7\u20ac"));
    }

    // Both colours come from the application palette; the colour set on a stays after focus enters
    // and leaves it.
    void systemColours() {
        QCOMPARE(tooltipColor(), QApplication::palette().color(QPalette::ToolTipBase));
        QCOMPARE(windowColor(), QApplication::palette().color(QPalette::Base));
        edits[0]->setColor(tooltipColor());
        edits[0]->setFocus();
        edits[5]->setFocus();
        QCOMPARE(edits[0]->color(), tooltipColor());
    }
};

// QTEST_MAIN creates the QApplication the widgets and windows need.
QTEST_MAIN(TestFocusKeys)
#include "tst_focuskeys.moc"
