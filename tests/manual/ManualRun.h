#pragma once
// The manual window on a fresh workstation: a drive with fresh databases
// (the manual's holding the pages a test gives), the data module, a subject,
// a recorder for every message box and a counter for the beeps.

#include "TestDrive.h"
#include "data/ManualSubject.h"
#include "data/udm.h"
#include "dbcontrols/DBRichEdit.h"
#include "manual/UnitDOC.h"
#include "platform/Beep.h"
#include "platform/MessageRecorder.h"
#include "platform/WindowsPath.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTest>

struct ManualRun {
    TestDrive drive{TestDrive::Empty, TestDrive::Empty};
    std::unique_ptr<sqlclient::Connection> con;

    explicit ManualRun(const QString& subject, const QString& pages = {}) : con(TestDrive::manualConnection()) {
        if (!pages.isEmpty())
            TestDrive::execute(*con, pages);
        DM = new TDM;
        SetManualSubject(subject);
        beepsAtStart = platform::beepCount();
    }
    ~ManualRun() {
        delete form;
        delete DM;
    }

    // Shows a new window (releasing the one before) and waits for its
    // activation.
    TForm2* open() {
        delete form;
        form = new TForm2;
        form->show();
        if (!QTest::qWaitFor([this] { return form->activations() > 0; }, 10000))
            qWarning("the manual window was never activated");
        return form;
    }
    void close() { form->close(); }

    // Chooses an item of the editor's pop-up menu as the user does.
    void choose(QAction* item) {
        QWidget* at = form->DBRichEdit1->viewport();
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(10, 10), at->mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(at, &e);
        QVERIFY(QTest::qWaitFor([this] { return form->PopupMenu1->isVisible(); }));
        QTest::mouseClick(form->PopupMenu1, Qt::LeftButton, {}, form->PopupMenu1->actionGeometry(item).center());
        QVERIFY(QTest::qWaitFor([this] { return !form->PopupMenu1->isVisible(); }));
    }

    // The stored pages of a subject: "number:text" each.
    QStringList pages(const QString& subject) {
        return TestDrive::column(*con, QStringLiteral("select PAGINA || ':' || coalesce(TEXTO, '') from TUTORIAL "
                                                      "where ASSUNTO = '%1' order by PAGINA")
                                           .arg(QString(subject).replace(u'\'', QStringLiteral("''"))));
    }

    static QString iniPath() { return platform::localPath(QStringLiteral("c:\\quintara\\Tutorial.ini")); }
    static QByteArray iniText() {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    static void writeIni(const QByteArray& text) {
        QFile f(iniPath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qFatal("cannot write Tutorial.ini");
        f.write(text);
    }
    // The six lines as the window writes them.
    static QByteArray ini(const QByteArray& top, const QByteArray& left, const QByteArray& height,
                          const QByteArray& width) {
        return QByteArray("POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\n") +
               "MARGEM SUPERIOR.......: " + top + "\r\nMARGEM ESQUERDA.......: " + left +
               "\r\nALTURA................: " + height + "\r\nLARGURA...............: " + width + "\r\n";
    }

    platform::MessageRecorder recorder;
    TForm2* form = nullptr;
    int beepsAtStart = 0;
    int beeps() const { return platform::beepCount() - beepsAtStart; }
};
