// Enter on a focused push button presses it, in a window with a default
// button too: the default button keeps its role wherever the focus is not
// on a button.

#include "GuiTestMain.h"
#include "dbcontrols/ButtonRoles.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Runs each data row in a new window that holds a line edit, a default button and a second button,
// both with auto-default off. It focuses the widget the row names, sends the row's key and checks
// which button reported a click. The default button is set only through
// dbcontrols::setDefaultButton, so the rows check how that helper routes Enter: to the focused
// button, and to the default button from the line edit.
class TestButtonEnter : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the focus target and the expected button by object name.
    void enter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("Enter on a button") << "other" << int(Qt::Key_Return) << "other";
        QTest::newRow("keypad Enter on a button") << "other" << int(Qt::Key_Enter) << "other";
        QTest::newRow("Enter on the default button") << "default" << int(Qt::Key_Return) << "default";
        QTest::newRow("Enter in an edit: the default") << "edit" << int(Qt::Key_Return) << "default";
        QTest::newRow("Space on a button") << "other" << int(Qt::Key_Space) << "other";
    }
    void enter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        QWidget window;
        auto* edit = new QLineEdit(&window);
        edit->setObjectName("edit");
        auto* byDefault = new QPushButton("OK", &window);
        byDefault->setObjectName("default");
        auto* other = new QPushButton("Cancela", &window);
        other->setObjectName("other");
        // With auto-default off, Qt does not make a focused button the default, so any Enter
        // routing comes from setDefaultButton.
        for (QPushButton* b : {byDefault, other})
            b->setAutoDefault(false);
        dbcontrols::setDefaultButton(&window, byDefault);
        QStringList clicks;
        for (QPushButton* b : {byDefault, other})
            connect(b, &QPushButton::clicked, &window, [&clicks, b] { clicks << b->objectName(); });
        window.show();
        QApplication::setActiveWindow(&window);
        QWidget* target = window.findChild<QWidget*>(focus);
        target->setFocus();
        // Focus may settle only after events are processed, so the check retries until it does.
        QTRY_COMPARE(QApplication::focusWidget(), target);
        // Key_Enter is the keypad key, so it is sent with KeypadModifier.
        QTest::keyClick(target, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // The whole list is compared, so exactly one click must occur; Enter on "other" must not
        // also press "default".
        QCOMPARE(clicks, QStringList{pressed});
    }
};

QUINTARA_GUI_TEST_MAIN(TestButtonEnter)
#include "tst_buttonenter.moc"
