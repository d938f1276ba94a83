#pragma once
// The program on a fresh workstation, for screen tests: a drive with fresh
// databases, a program folder holding a QUINTARA.INI (empty server address:
// the embedded databases), a fixed Windows user name, and a recorder for
// every message box. start() runs the start-up order and shows the main
// window until its activation has run; the destructor releases everything.

#include "TestDrive.h"
#include "platform/MessageRecorder.h"

#include <QStringList>
#include <QTemporaryDir>

class ProgramRun {
public:
    explicit ProgramRun(TestDrive::Content main = TestDrive::Demo);
    ~ProgramRun();

    // One INI line: the 48-character label, column 49 blank, the value.
    static QString iniLine(const QString& label, const QString& value);
    static const QString kServerLabel;
    static const QString kColorLabel;
    // Replaces QUINTARA.INI with these lines (Windows-1252, CR LF).
    void writeIni(const QStringList& lines);
    void removeIni();

    // Creates the program's objects; when they all exist, shows the main
    // window and waits for its activation. False when the program ended.
    bool start();

    TestDrive drive;
    QTemporaryDir programFolder;
    platform::MessageRecorder recorder;
};
