/*
 * Checks how a Windows path is turned into a local path on a system where file names are
 * case-sensitive. A drive letter resolves to the folder named by that drive's environment
 * variable, or to a fixed folder under HOME when the variable is unset or empty. Below the drive,
 * each existing component is matched whatever its case, with an exact-case match preferred, and
 * components that do not exist keep the case written. The test case builds one drive in a
 * temporary folder and points drive C at it, so every test shares that layout.
 */
#include "platform/WindowsPath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace platform;

// Drive C: is a fresh folder holding QUINTARA/Dados/quintara.bd,
// QUINTARA/Tutorial.bd, MIX and Mix.
class TestWindowsPath : public QObject {
    Q_OBJECT
    QTemporaryDir m_drive;

private slots:
    void initTestCase() {
#ifdef Q_OS_WIN
        // A QSKIP in initTestCase skips every test of the class.
        QSKIP("Windows paths are used as written on Windows");
#endif
        QVERIFY(m_drive.isValid());
        QDir root(m_drive.path());
        QVERIFY(root.mkpath("QUINTARA/Dados"));
        QVERIFY(root.mkpath("MIX"));
        QVERIFY(root.mkpath("Mix"));
        // The files only need to exist: each is opened for writing and closed empty when f goes
        // out of scope.
        for (const char* file : {"QUINTARA/Dados/quintara.bd", "QUINTARA/Tutorial.bd"}) {
            QFile f(root.filePath(file));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // This is set for the whole process once the layout exists, so localPath in every later
        // test resolves C: to this folder.
        qputenv("QUINTARA_DRIVE_C", m_drive.path().toLocal8Bit());
    }

    // '@' in expected stands for the drive folder.
    void localPath_data() {
        QTest::addColumn<QString>("windowsPath");
        QTest::addColumn<QString>("expected");
        // Rows without a drive letter, relative or network, only have their backslashes turned
        // into slashes; their case is left as written.
        const struct {
            const char* name;
            const char* windowsPath;
            const char* expected;
        } rows[] = {
            {"lower case finds upper-case folder", "c:\\quintara", "@/QUINTARA"},
            {"upper case, same folder", "C:\\QUINTARA", "@/QUINTARA"},
            {"every component, whatever its case", "c:\\quintara\\dados\\QUINTARA.BD", "@/QUINTARA/Dados/quintara.bd"},
            {"mixed case file", "C:\\QUINTARA\\TUTORIAL.BD", "@/QUINTARA/Tutorial.bd"},
            {"new file keeps its case", "c:\\quintara\\Tutorial.ini", "@/QUINTARA/Tutorial.ini"},
            {"after a new folder, case as written", "C:\\quintara\\Novo\\DADOS", "@/QUINTARA/Novo/DADOS"},
            {"slashes and repeated separators", "c:/quintara//dados\\", "@/QUINTARA/Dados"},
            {"dot and dot-dot", "c:\\quintara\\.\\dados\\..\\tutorial.bd", "@/QUINTARA/Tutorial.bd"},
            {"exact case preferred (MIX)", "c:\\MIX", "@/MIX"},
            {"exact case preferred (Mix)", "c:\\Mix", "@/Mix"},
            {"drive alone", "C:", "@"},
            {"drive root", "c:\\", "@"},
            {"no drive: separators only", "dados\\Quintara.BD", "dados/Quintara.BD"},
            {"network path", "\\\\servidor\\quintara", "//servidor/quintara"},
        };
        for (const auto& row : rows)
            QTest::newRow(row.name) << QString(row.windowsPath) << QString(row.expected);
    }

    void localPath() {
        QFETCH(QString, windowsPath);
        QFETCH(QString, expected);
        QCOMPARE(platform::localPath(windowsPath), expected.replace(u'@', m_drive.path()));
    }

    void aFileWrittenThroughOneCaseIsReadThroughAnother() {
        // Written through a mixed-case path: QUINTARA and dados match existing folders, so the new
        // file lands in QUINTARA/Dados and keeps the case Novo.txt.
        QFile out(platform::localPath("C:\\QUINTARA\\dados\\Novo.txt"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("x");
        out.close();
        // Now that Novo.txt exists, an all-upper-case path matches it and yields the same name the
        // file was opened with.
        QCOMPARE(platform::localPath("c:\\quintara\\DADOS\\NOVO.TXT"), out.fileName());
        QVERIFY(QFile::exists(m_drive.path() + "/QUINTARA/Dados/Novo.txt"));
    }

    void driveFolderFromEnvironmentOrHome() {
        QTemporaryDir home;
        // HOME is saved and put back at the end, so later tests see the real value.
        const QByteArray savedHome = qgetenv("HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // An empty variable counts as unset: both fall back to the folder under HOME.
        qputenv("QUINTARA_DRIVE_D", "");
        QCOMPARE(driveFolder(u'd'), home.path() + "/.local/share/quintara/drive_d");
        qunsetenv("QUINTARA_DRIVE_D");
        // The case of the drive letter does not matter: 'd' and 'D' both give drive_d.
        QCOMPARE(driveFolder(u'D'), home.path() + "/.local/share/quintara/drive_d");
        qputenv("QUINTARA_DRIVE_D", m_drive.path().toLocal8Bit());
        // Once the variable names a folder, d: resolves there, and 'Quintara' matches the existing
        // QUINTARA folder.
        QCOMPARE(platform::localPath("d:\\Quintara"), m_drive.path() + "/QUINTARA");
        qunsetenv("QUINTARA_DRIVE_D");
        qputenv("HOME", savedHome);
    }
};

QTEST_GUILESS_MAIN(TestWindowsPath)
#include "tst_windowspath.moc"
