/*
 * Checks windowsUserName and executableFolder, both with their test overrides and against the real
 * system. The name override shows how the name is fitted to a 50-byte buffer, while the folder
 * override is set and then cleared to reach the real folder again. cleanup clears both overrides
 * after each test, so no later test sees a value a test set.
 */
#include "platform/ExecutableFolder.h"
#include "platform/UserName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QtTest>

using namespace platform;

class TestHost : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        setUserNameForTests(std::nullopt);
        setExecutableFolderForTests(std::nullopt);
    }

    // The name must fit a 50-byte buffer with its terminating zero.
    void userNameBuffer_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("short") << "maria"
                               << "maria";
        QTest::newRow("accented") << u"João Conceição"_qs << u"João Conceição"_qs;
        // 49 characters plus the terminating zero fill the 50 bytes exactly.
        QTest::newRow("49 characters") << QString(49, u'a') << QString(49, u'a');
        // Each "é" takes one byte in the ANSI code page, so 49 of them still fit.
        QTest::newRow("49 accented characters") << QString(49, u'é') << QString(49, u'é');
        // One character too many gives an empty name, not a shortened one.
        QTest::newRow("50 characters") << QString(50, u'a') << QString();
        QTest::newRow("80 characters") << QString(80, u'a') << QString();
        // A character with no ANSI code becomes "?".
        QTest::newRow("outside the ANSI code page") << u"Ωmega"_qs << "?mega";
        QTest::newRow("empty") << QString() << QString();
    }

    void userNameBuffer() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        setUserNameForTests(name);
        QCOMPARE(windowsUserName(), expected);
    }

    void systemUserName() {
        const QString name = windowsUserName();
        QVERIFY(!name.isEmpty());
        QVERIFY(name.size() < 50);
    }

    void executableFolder() {
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFileInfo::exists(platform::executableFolder() + u'/' + program));
        setExecutableFolderForTests(QStringLiteral("/srv/quintara"));
        QCOMPARE(platform::executableFolder(), QStringLiteral("/srv/quintara"));
        // Clearing the override brings back the folder that holds the test program.
        setExecutableFolderForTests(std::nullopt);
        QVERIFY(QFileInfo::exists(platform::executableFolder() + u'/' + program));
    }
};

QTEST_GUILESS_MAIN(TestHost)
#include "tst_host.moc"
