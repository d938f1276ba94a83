// Connection set-up: the client library from c:\quintara\CaminhoGDS.txt,
// the Database parameter from the configured server address, and the
// connection message when the server cannot be reached.

#include "TestDrive.h"
#include "config/SystemSettings.h"
#include "data/ConnectionSetup.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "platform/MessageRecorder.h"
#include "platform/WindowsPath.h"
#include "sqlclient/SqlError.h"

#include <QFile>
#include <QTest>

// Checks how the data modules set up their connections: the client-library folder read from a text
// file, the Database parameter built from the configured server address, and the message and
// program end when the server cannot be reached. Each test runs on a fresh TestDrive with settings
// reset.
class TestConnectionSetup : public QObject {
    Q_OBJECT

private:
    // Created in init and dropped in cleanup, so a file written for one data row never reaches the
    // next.
    std::unique_ptr<TestDrive> drive;

    // Writes the bytes exactly as given, with no line ending added, so each row decides what the
    // reader sees.
    void writeClientFile(const QByteArray& content) {
        QFile f(platform::localPath("c:\\quintara\\CaminhoGDS.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    void init() {
        drive = std::make_unique<TestDrive>();
        ResetSystemSettings();
    }
    void cleanup() {
        drive.reset();
        // Reset again here because databaseParameter and unreachableServerEndsTheProgram change
        // serverAddress.
        ResetSystemSettings();
    }

    void clientLibrary_data() {
        // "-" means no file is written at all, which differs from the empty QByteArray row that
        // writes an empty file.
        QTest::addColumn<QByteArray>("file"); // "-" for no file
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("vendorLib");
        // 3 + 97 = 100 characters: the expected folder is the first 100 of the 123-character line
        // "C:\" + 120 'a', so the reader keeps only the first 100.
        const QString folder100 = "C:\\" + QString(97, u'a');
        QTest::newRow("no file") << QByteArray("-") << "" << "gds32.dll";
        QTest::newRow("empty file") << QByteArray() << "" << "gds32.dll";
        // Only the first line counts: an empty first line gives no folder and the default library,
        // even though a folder follows.
        QTest::newRow("empty first line") << QByteArray("\r\nC:\\outra\r\n") << "" << "gds32.dll";
        QTest::newRow("folder") << QByteArray("C:\\Arquivos\\InterBase\\bin\r\nignored\r\n")
                                << "C:\\Arquivos\\InterBase\\bin" << "C:\\Arquivos\\InterBase\\bin\\GDS32.DLL";
        // A final backslash is kept in the folder and GDS32.DLL is appended without doubling it;
        // without one, a backslash is added (row above).
        QTest::newRow("folder with final backslash")
            << QByteArray("C:\\Arquivos\\InterBase\\bin\\") << "C:\\Arquivos\\InterBase\\bin\\"
            << "C:\\Arquivos\\InterBase\\bin\\GDS32.DLL";
        // Here GDS32.DLL is appended straight after the 100th character, with no backslash in
        // between.
        QTest::newRow("first line over 100 characters")
            << ("C:\\" + QByteArray(120, 'a') + "\r\n") << folder100 << folder100 + "GDS32.DLL";
        // The file's bytes are not UTF-8; the expected folder shows they are read as a single-byte
        // code page.
        QTest::newRow("accented folder") << QByteArray("D:\\Aplica\xe7\xf5\x65s\\") << QString::fromUtf8("D:\\Aplicações\\")
                                         << QString::fromUtf8("D:\\Aplicações\\GDS32.DLL");
    }
    void clientLibrary() {
        QFETCH(QByteArray, file);
        QFETCH(QString, folder);
        QFETCH(QString, vendorLib);
        if (file != "-")
            writeClientFile(file);
        // The folder is checked on its own first, then through the data module, whose sqlcon1
        // library follows it.
        QCOMPARE(ReadClientLibraryFolder(), folder);
        TDM dm;
        dm.DataModuleCreate();
        QCOMPARE(dm.sqlcon1.vendorLib, vendorLib);
        // DataModuleCreate prepares sqlcon1 without connecting it.
        QVERIFY(!dm.sqlcon1.connected());
        // The manual's connection depends on neither file.
        QCOMPARE(dm.SQLConnection1.vendorLib, QString("gds32.dll"));
        QCOMPARE(dm.SQLConnection1.param("Database"), QString("C:\\QUINTARA\\TUTORIAL.BD"));
    }

    void databaseParameter_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("database");
        QTest::newRow("server") << "10.0.0.5" << "10.0.0.5:C:\\quintara\\dados\\quintara.bd";
        // An empty address still gets the colon, giving ":C:\..." rather than a bare local path.
        QTest::newRow("this workstation") << "" << ":C:\\quintara\\dados\\quintara.bd";
    }
    void databaseParameter() {
        QFETCH(QString, address);
        QFETCH(QString, database);
        SystemSettings.serverAddress = address;
        TDM dm;
        dm.DataModuleCreate();
        QCOMPARE(dm.sqlcon1.param("Database"), database);
        TDM2 dm2;
        // Applied by hand to TDM2's connection, it gives the same Database as TDM's sqlcon1 plus a
        // fixed user and isolation level.
        ConfigureMainConnection(dm2.SQLConnection1);
        QCOMPARE(dm2.SQLConnection1.param("Database"), database);
        QCOMPARE(dm2.SQLConnection1.param("User_Name"), QString("sysdba"));
        QCOMPARE(dm2.SQLConnection1.param("Interbase TransIsolation"), QString("ReadCommited"));
    }

    // With the address left empty by init, TDM2 connects inside DataModuleCreate and no message is
    // recorded.
    void secondModuleConnectsAtOnce() {
        platform::MessageRecorder recorder;
        TDM2 dm2;
        dm2.DataModuleCreate();
        QVERIFY(dm2.SQLConnection1.connected());
        QVERIFY(recorder.entries().isEmpty());
    }

    // Nothing listens on port 1 of the loopback address.
    void unreachableServerEndsTheProgram() {
        platform::MessageRecorder recorder;
        SystemSettings.serverAddress = "127.0.0.1/1";
        QString engineText;
        try {
            // A probe to the same target captures the engine's own error text, which must end the
            // expected message; it must be non-empty for the comparison to prove anything.
            auto probe = TestDrive::mainConnection("127.0.0.1/1:C:\\quintara\\dados\\quintara.bd");
            probe->open();
        } catch (const sqlclient::SqlError& e) {
            engineText = e.message();
        }
        QVERIFY(!engineText.isEmpty());
        TDM2 dm2;
        dm2.DataModuleCreate();
        const QString expected = QString::fromUtf8("Não foi possível fazer a conexão com o servidor.\r\n"
                                                   "Certique que o \"Ip: 127.0.0.1/1\" informado  no arquivo de "
                                                   "configuração QUINTARA.INI está correto.\r\r\n"
                                                   "Classe: FirebirdError\rErro: ") +
                                 engineText;
        // The error box comes first; the program then ends with exit code 0, not a failing code.
        QCOMPARE(recorder.entries().size(), 2);
        QCOMPARE(recorder.entries()[0].kind, platform::MessageRecorder::Kind::Error);
        QCOMPARE(recorder.entries()[0].text, expected);
        QVERIFY(recorder.programEnded());
        QCOMPARE(*recorder.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestConnectionSetup)
#include "tst_connectionsetup.moc"
