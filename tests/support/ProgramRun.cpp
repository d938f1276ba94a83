/*
 * Sets up a throwaway workstation for screen tests and brings the program up in its start-up
 * order. The constructor points the executable folder and user name at test values, resets
 * settings and session, and writes a default INI. start() creates the application objects and
 * waits until the main window has been activated. The destructor tears the objects down first,
 * then removes the overrides.
 */
#include "ProgramRun.h"

#include "UCadMatP.h"
#include "Startup.h"
#include "access/SessionState.h"
#include "config/SystemSettings.h"
#include "platform/ExecutableFolder.h"
#include "platform/UserName.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QFile>
#include <QTest>

const QString ProgramRun::kServerLabel = QStringLiteral("IP DO SERVIDOR CENTRAL.........................:");
const QString ProgramRun::kColorLabel = QStringLiteral("COR DE FUNDO DAS TELAS.........................:");

ProgramRun::ProgramRun(TestDrive::Content main) : drive(main, TestDrive::Demo) {
    platform::setExecutableFolderForTests(programFolder.path());
    platform::setUserNameForTests(QStringLiteral("joana"));
    ResetSystemSettings();
    SessionState = {};
    // The server label gets an empty value, and the colour label gets a fixed value.
    writeIni({iniLine(kServerLabel, QString()), iniLine(kColorLabel, QStringLiteral("16444380"))});
}

ProgramRun::~ProgramRun() {
    // The application objects are destroyed before the overrides they may use are cleared.
    DestroyApplicationObjects();
    platform::setExecutableFolderForTests(std::nullopt);
    platform::setUserNameForTests(std::nullopt);
    ResetSystemSettings();
    SessionState = {};
}

QString ProgramRun::iniLine(const QString& label, const QString& value) {
    // leftJustified pads the label to 48 characters, or cuts it to 48, so one space follows and
    // the value begins right after.
    return label.leftJustified(48, u' ', true) + u' ' + value;
}

void ProgramRun::writeIni(const QStringList& lines) {
    QFile f(programFolder.filePath(QStringLiteral("QUINTARA.INI")));
    // Without the INI no screen test can run, so the run stops.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write QUINTARA.INI");
    for (const QString& line : lines)
        f.write(platform::toWin1252(line) + "\r\n");
}

void ProgramRun::removeIni() { QFile::remove(programFolder.filePath(QStringLiteral("QUINTARA.INI"))); }

bool ProgramRun::start() {
    if (!CreateApplicationObjects())
        return false;
    FormCadCaps->show();
    QApplication::setActiveWindow(FormCadCaps);
    // A missing activation after 10 seconds is only warned about; start still returns true.
    if (!QTest::qWaitFor([] { return FormCadCaps->activated(); }, 10000))
        qWarning("the main window was never activated");
    return true;
}
