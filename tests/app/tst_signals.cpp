// TERM, INT and HUP on the real process: the program, logged in with a
// change posted and an edit under way, ends within two seconds through the
// main window's close; the database holds the posted change and not the
// edit that was never posted.
//
// The program runs in a child process: this same executable started with
// "--program FOLDER", which runs the start-up order of the program on the
// test's drive, logs in, makes its changes, says "pronto" and waits in the
// message loop like the program.

#include "ProgramRun.h"
#include "Signals.h"
#include "Startup.h"
#include "UCadMatP.h"
#include "data/udm.h"
#include "dbcontrols/DBNavigator.h"
#include "platform/DesktopConventions.h"
#include "platform/ErrorReport.h"
#include "platform/ExecutableFolder.h"
#include "platform/MessageRecorder.h"
#include "platform/UserName.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <cstdio>

namespace {

using Button = dbcontrols::DBNavigator::Button;

void press(Button b) {
    QTest::mouseClick(FormCadCaps->DBNavigator1->button(b), Qt::LeftButton);
}

int runProgram(int argc, char** argv) {
    platform::Application app(argc, argv);
    platform::installDesktopConventions();
    platform::setExecutableFolderForTests(QString::fromLocal8Bit(argv[2]));
    platform::setUserNameForTests(QStringLiteral("joana"));
    platform::MessageRecorder recorder;
    InstallTerminationSignals();
    if (!CreateApplicationObjects())
        return 3;
    // The engine's first attachment set up handlers of its own; the
    // program's come back on top of them.
    InstallTerminationSignals();
    FormCadCaps->show();
    if (!QTest::qWaitFor([] { return FormCadCaps->activated(); }, 20000))
        return 4;
    FormCadCaps->EditNome->setText(QStringLiteral("DEMO"));
    FormCadCaps->EditSenhaU->setText(QStringLiteral("1234"));
    FormCadCaps->PainelLogin->ConfirmLogin();
    // Posted: written at once.
    press(Button::Edit);
    FormCadCaps->DBEdit1->selectAll();
    QTest::keyClicks(FormCadCaps->DBEdit1, QStringLiteral("Postada antes do sinal"));
    press(Button::Post);
    // Under way on the next row, never posted.
    press(Button::Next);
    press(Button::Edit);
    QTest::keyClicks(FormCadCaps->DBEdit1, QStringLiteral(" naopostada"));
    std::printf("pronto\n");
    std::fflush(stdout);
    const int code = app.exec();
    DestroyApplicationObjects();
    for (const QString& text : recorder.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return code;
}

} // namespace

class TestSignals : public QObject {
    Q_OBJECT

private slots:
    void signalEndsTheProgram_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("TERM") << int(SIGTERM);
        QTest::newRow("INT") << int(SIGINT);
        QTest::newRow("HUP") << int(SIGHUP);
    }
    void signalEndsTheProgram() {
        QFETCH(int, signal);
        ProgramRun run;
        auto con = TestDrive::mainConnection();
        con->open(); // the engine's shared mode is set up here, for the child too
        const QString firstCode =
            TestDrive::column(*con, "select CODIGO from COMPONEN where GRUPO = 'FLO' order by COMPONENTE").value(0);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QCoreApplication::applicationFilePath(), {"--program", run.programFolder.path()});
        QVERIFY(program.waitForStarted());
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         program.waitForReadyRead(100);
                         return program.readAllStandardOutput().contains("pronto") ||
                                program.state() == QProcess::NotRunning;
                     },
                     60000),
                 "the program never became ready");
        QCOMPARE(program.state(), QProcess::Running);

        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(program.processId()), signal);
        QVERIFY2(program.waitForFinished(2000), "still running two seconds after the signal");
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);

        QCOMPARE(TestDrive::column(*con, "select COMPONENTE from COMPONEN where CODIGO = '" + firstCode + "'"),
                 QStringList{"Postada antes do sinal"});
        QCOMPARE(TestDrive::column(*con, "select CODIGO from COMPONEN where upper(COMPONENTE) like '%NAOPOSTADA%'"),
                 QStringList{});
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--program") == 0)
        return runProgram(argc, argv);
    QCoreApplication app(argc, argv);
    TestSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
