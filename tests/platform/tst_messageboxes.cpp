/*
 * Checks that each kind of box MessageBoxes offers shows the right title, text, icon and buttons,
 * and that confirm returns the answer the pressed key picks. The box call blocks in the box's
 * modal loop. So a timer helper is armed first: it waits for the modal QMessageBox, copies what it
 * shows into locals, then presses the row's key to close it. The comparisons then run on those
 * copies once the call has returned.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace platform;

class TestMessageBoxes : public QObject {
    Q_OBJECT

    // Runs act on the modal box as soon as it is shown.
    void whenBoxShows(const std::function<void(QMessageBox*)>& act) {
        // Polls every 10 ms. A singleShot fires only once, so when no modal QMessageBox is up yet
        // the lambda arms a new one through whenBoxShows. act is captured by value, so it outlives
        // the caller's reference.
        QTimer::singleShot(10, this, [this, act] {
            // qobject_cast gives null both when no modal widget is active and when the modal
            // widget is not a QMessageBox, so either case keeps waiting.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                act(box);
            else
                whenBoxShows(act);
        });
    }

private slots:
    void boxes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("answer");
        // The button flags are combined into a plain int, so they compare directly with the int
        // read back from standardButtons().
        const int yesNo = QMessageBox::Yes | QMessageBox::No;
        QTest::newRow("information") << "information" << int(Qt::Key_Return) << int(QMessageBox::Information)
                                     << int(QMessageBox::Ok) << false;
        QTest::newRow("error") << "error" << int(Qt::Key_Return) << int(QMessageBox::Critical) << int(QMessageBox::Ok)
                               << false;
        QTest::newRow("confirm, Enter is Yes")
            << "confirm" << int(Qt::Key_Return) << int(QMessageBox::Question) << yesNo << true;
        QTest::newRow("confirm, Esc is No")
            << "confirm" << int(Qt::Key_Escape) << int(QMessageBox::Question) << yesNo << false;
    }

    void boxes() {
        QFETCH(QString, kind);
        QFETCH(int, key);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(bool, answer);
        QString title, text;
        int shownIcon = -1, shownButtons = -1;
        // This must be armed before the call below, because that call does not return until the
        // key press closes the box.
        whenBoxShows([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            shownIcon = box->icon();
            shownButtons = int(box->standardButtons());
            QTest::keyClick(box, Qt::Key(key));
        });
        MessageBoxes boxes;
        // information and error return nothing, so result stays false for them, which is what
        // their rows expect.
        bool result = false;
        if (kind == "information")
            boxes.information("Usuário não cadastrado");
        else if (kind == "error")
            boxes.error("Usuário não cadastrado");
        else
            result = boxes.confirm("Usuário não cadastrado");
        QCOMPARE(title, "Quintara");
        QCOMPARE(text, "Usuário não cadastrado");
        QCOMPARE(shownIcon, icon);
        QCOMPARE(shownButtons, buttons);
        QCOMPARE(result, answer);
    }
};

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
