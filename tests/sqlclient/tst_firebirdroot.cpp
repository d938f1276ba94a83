// The private Firebird root: this user's alone (mode 0700, refused when
// another user could change it), laid out again from the system's Firebird
// whatever stood there, and the same folder for the program and the scripts.

#include "TestDrive.h"
#include "sqlclient/FirebirdRoot.h"
#include "sqlclient/SqlError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace sqlclient;

namespace {

// Creates any missing parent folders first, so a test can plant a file at any depth, such as root
// + "/firebird.msg/evil.so". When the open fails, QVERIFY records the failure and returns from
// this helper only, so the calling test goes on.
void writeFile(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Gives an empty array when the file cannot be opened, so a comparison with the expected bytes
// fails instead of throwing.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Uses lstat rather than stat, so a link reports its own mode and not its target's. The mask keeps
// the permission bits plus setuid, setgid and sticky, so 0700 matches only when none of the extra
// bits is set. When lstat fails, st stays zeroed and the result is 0.
int modeOf(const QString& path) {
    struct stat st {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return int(st.st_mode & 07777);
}

// Runs a function of scripts/firebird-root.sh in bash; returns its exit
// code, with what it printed.
int script(const QString& call, QString* out = nullptr, QString* err = nullptr) {
    QProcess p;
    // The script path is the argument after the command string, so bash binds it to $0. The
    // command sources the script and then runs call in the same shell, which lets call use the
    // script's functions.
    p.start("bash", {"-c", ". \"$0\"; " + call, TestDrive::sourceDir() + "/scripts/firebird-root.sh"});
    // Waits at most 60 seconds; the exit code is read whatever the outcome.
    p.waitForFinished(60000);
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitCode();
}

} // namespace

// Each _data-driven test runs once through buildFirebirdRoot and once through the shell functions,
// and both runs are held to the same expectations.
class TestFirebirdRoot : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString system, root;

    // Four entries must be links to their system counterparts. The intl files must be real copies
    // with the same bytes, not links. firebird.conf must hold exactly one ServerMode line that the
    // layout writes itself, and lock must be a folder.
    void checkLaidOut() {
        QCOMPARE(modeOf(root), 0700);
        QCOMPARE(QFileInfo(root + "/plugins").symLinkTarget(), system + "/plugins");
        QCOMPARE(QFileInfo(root + "/firebird.msg").symLinkTarget(), system + "/firebird.msg");
        QCOMPARE(QFileInfo(root + "/databases.conf").symLinkTarget(), system + "/databases.conf");
        QCOMPARE(QFileInfo(root + "/plugins.conf").symLinkTarget(), system + "/plugins.conf");
        QVERIFY(!QFileInfo(root + "/intl/libfbintl.so").isSymLink());
        QCOMPARE(readFile(root + "/intl/libfbintl.so"), QByteArray("intl library"));
        QCOMPARE(readFile(root + "/intl/fbintl.conf"), QByteArray("intl conf"));
        QCOMPARE(readFile(root + "/firebird.conf"), QByteArray("ServerMode = SuperClassic\n"));
        QVERIFY(QFileInfo(root + "/lock").isDir());
    }

    // Lays out the root by the program or by the scripts.
    void layOut(bool byScript) {
        if (byScript) {
            qputenv("FB_TEST_SYSTEM", QFile::encodeName(system));
            QCOMPARE(script("fb_system_root() { echo \"$FB_TEST_SYSTEM\"; }; fb_make_root '" + root + "'"), 0);
        } else {
            // The program is handed the system folder directly.
            buildFirebirdRoot(root, system);
        }
    }

    // Gives each test that uses it two rows, "program" and "script".
    static void byProgramAndScript() {
        QTest::addColumn<bool>("byScript");
        QTest::newRow("program") << false;
        QTest::newRow("script") << true;
    }

private slots:
    void init() {
        QVERIFY(dir.isValid());
        // A stand-in for the system's Firebird folder.
        system = dir.filePath("system");
        writeFile(system + "/plugins/libEngine12.so", "engine");
        writeFile(system + "/firebird.msg", "messages");
        writeFile(system + "/databases.conf", "aliases");
        writeFile(system + "/plugins.conf", "plugins");
        writeFile(system + "/intl/libfbintl.so", "intl library");
        writeFile(system + "/intl/fbintl.conf", "intl conf");
        root = dir.filePath("root");
    }
    void cleanup() {
        // Removes the target of the "link" row, if that row ran.
        QDir(dir.filePath("empty")).removeRecursively();
        // Gives the owner full rights back first, so the removal below works whatever mode a test
        // left on root.
        QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // A link or a plain file is removed as a single entry, so removeRecursively never follows
        // a link into the folder it points to.
        QFileInfo(root).isSymLink() || !QFileInfo(root).isDir() ? QFile::remove(root) : QDir(root).removeRecursively();
    }

    void laidOutByProgramAndScript_data() { byProgramAndScript(); }
    void laidOutByProgramAndScript() {
        QFETCH(bool, byScript);
        layOut(byScript);
        checkLaidOut();
    }

    // Nothing found in the folder is trusted: every entry comes again from
    // the system's Firebird.
    void plantedEntriesReplaced_data() { byProgramAndScript(); }
    void plantedEntriesReplaced() {
        QFETCH(bool, byScript);
        // Plants one bad entry of each kind: links leading out of the root, a folder where a link
        // belongs, a firebird.conf with another mode, and an intl library linked to a foreign
        // file.
        QVERIFY(QDir().mkdir(root));
        writeFile(dir.filePath("elsewhere/evil.so"), "evil");
        QVERIFY(QFile::link(dir.filePath("elsewhere"), root + "/plugins"));
        writeFile(root + "/firebird.msg/evil.so", "evil"); // a folder where a link belongs
        writeFile(root + "/firebird.conf", "ServerMode = Super\n");
        QVERIFY(QDir().mkpath(root + "/intl"));
        QVERIFY(QFile::link(dir.filePath("elsewhere/evil.so"), root + "/intl/libfbintl.so"));
        QVERIFY(QFile::link(dir.filePath("elsewhere"), root + "/lock"));
        layOut(byScript);
        checkLaidOut();
        // lock must now be a real folder, not the planted link.
        QVERIFY(!QFileInfo(root + "/lock").isSymLink());
        // The foreign file is unchanged, so the planted links were replaced without anything being
        // written through them.
        QCOMPARE(readFile(dir.filePath("elsewhere/evil.so")), QByteArray("evil"));
    }

    // A folder another user could change is refused, by the program and the
    // scripts alike, and left as it is.
    void unsafeFolderRefused_data() {
        // kind is either an octal mode string or one of "owner", "link" and "file"; %1 in message
        // is filled with the refused path.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("writable by others")
            << "0777"
            << QString::fromUtf8("A pasta do Firebird %1 pode ser alterada por outros usuários e não será usada. "
                                 "Apague-a e abra o programa de novo.");
        // Write access for the group alone is refused with the same text as write access for
        // everyone.
        QTest::newRow("writable by the group")
            << "0770"
            << QString::fromUtf8("A pasta do Firebird %1 pode ser alterada por outros usuários e não será usada. "
                                 "Apague-a e abra o programa de novo.");
        QTest::newRow("another user's") << "owner"
                                        << QString::fromUtf8(
                                               "A pasta do Firebird %1 pertence a outro usuário e não será usada. "
                                               "Apague-a e abra o programa de novo.");
        QTest::newRow("a link") << "link"
                                << QString::fromUtf8("%1 não é uma pasta e não será usado como pasta do Firebird. "
                                                     "Apague-o e abra o programa de novo.");
        QTest::newRow("a file") << "file"
                                << QString::fromUtf8("%1 não é uma pasta e não será usado como pasta do Firebird. "
                                                     "Apague-o e abra o programa de novo.");
    }
    void unsafeFolderRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        // target stays root except in the "owner" row without root rights, where it becomes "/".
        QString target = root;
        if (kind == "link") {
            QVERIFY(QDir().mkdir(dir.filePath("empty")));
            QVERIFY(QFile::link(dir.filePath("empty"), root));
        } else if (kind == "file") {
            writeFile(root, "x");
        } else if (kind == "owner") {
            // Another user's folder: made for nobody when we may, else the
            // file system's root, which belongs to the system.
            QVERIFY(QDir().mkdir(root));
            if (geteuid() == 0)
                QCOMPARE(::chown(QFile::encodeName(root).constData(), 65534, 65534), 0);
            else
                target = "/";
        } else {
            QVERIFY(QDir().mkdir(root));
            // Parses the row's mode string in base 8, so "0770" becomes 504 and goes to chmod as
            // that mode.
            QCOMPARE(::chmod(QFile::encodeName(root).constData(), kind.toUInt(nullptr, 8)), 0);
        }
        try {
            // The program must throw a DatabaseError whose message names the refused path.
            buildFirebirdRoot(target, system);
            QFAIL("the folder must be refused");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), message.arg(target));
        }
        QString err;
        // The script must exit with 1 and print the same text, plus echo's newline, on standard
        // error.
        QCOMPARE(script("fb_make_root '" + target + "'", nullptr, &err), 1);
        QCOMPARE(err, message.arg(target) + "\n");
        // Nothing was laid out in the refused path.
        QVERIFY(!QFileInfo::exists(target + "/plugins"));
    }

    // The program and the scripts name one folder per user, whatever the
    // session's environment says.
    void sameDefaultFolder_data() {
        // An empty string in either column means the variable is unset for that row.
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QString>("tmp");
        const QString own = dir.filePath("runtime-own");
        QDir().mkpath(own);
        ::chmod(QFile::encodeName(own).constData(), 0700);
        QTest::newRow("runtime folder") << own << "";
        QTest::newRow("temporary folder") << ""
                                          << "/var/tmp";
        QTest::newRow("both") << own << "/var/tmp";
        QTest::newRow("neither") << ""
                                 << "";
    }
    void sameDefaultFolder() {
        QFETCH(QString, runtime);
        QFETCH(QString, tmp);
        // Both the value and whether it was set are saved, because qgetenv gives an empty array
        // both for an unset variable and for one set to empty, and the restore must tell the two
        // apart.
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR"), savedTmp = qgetenv("TMPDIR");
        const bool hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"),
                   hadTmp = qEnvironmentVariableIsSet("TMPDIR");
        const auto set = [](const char* name, const QString& value) {
            value.isEmpty() ? qunsetenv(name) : qputenv(name, QFile::encodeName(value));
        };
        set("XDG_RUNTIME_DIR", runtime);
        set("TMPDIR", tmp);
        // The program and the script are both asked before the environment is restored, so both
        // see the row's settings.
        const QString program = defaultFirebirdRoot();
        QString scripts;
        script("fb_default_root", &scripts);
        hadRuntime ? qputenv("XDG_RUNTIME_DIR", savedRuntime) : qunsetenv("XDG_RUNTIME_DIR");
        hadTmp ? qputenv("TMPDIR", savedTmp) : qunsetenv("TMPDIR");
        // The same path is expected for all four rows; with euid 1000 it is
        // "/tmp/quintara-firebird-1000", so neither XDG_RUNTIME_DIR nor TMPDIR moves it.
        const QString expected = "/tmp/quintara-firebird-" + QString::number(geteuid());
        QCOMPARE(program, expected);
        QCOMPARE(scripts, expected + "\n");
    }

    // Two processes of the user started from different environments (a
    // desktop session's runtime folder, a shell's TMPDIR) see each other's
    // locks on one database file: an update of a row the other holds is
    // refused, never written over.
    void processesOfOneUserShareLocks() {
        TestDrive drive;
        {
            // The block ends before the isql processes start, so this connection is destroyed by
            // then.
            auto connection = TestDrive::mainConnection();
            connection->open();
            TestDrive::execute(*connection, "insert into COTDOLAR (COTDOLAR) values (1)");
        }
        const QString runtime = dir.filePath("runtime-session");
        QDir().mkpath(runtime);
        ::chmod(QFile::encodeName(runtime).constData(), 0700);
        const auto isql = [&](QProcess& p, const QString& environment) {
            // Clears every Firebird and folder variable first, so each process sees only the
            // environment it is given. exec makes isql-fb the process that QProcess watches, and
            // $1 carries the database path.
            p.start("bash", {"-c",
                             "unset FIREBIRD FIREBIRD_LOCK XDG_RUNTIME_DIR TMPDIR; " + environment +
                                 " . \"$0\" && fb_use_default_root && exec isql-fb -q -user SYSDBA \"$1\"",
                             TestDrive::sourceDir() + "/scripts/firebird-root.sh", drive.mainDatabase()});
            QVERIFY(p.waitForStarted());
        };
        QProcess holder;
        isql(holder, "export XDG_RUNTIME_DIR='" + runtime + "';");
        // "no wait" makes a lock conflict an immediate error rather than a wait. The HELD marker
        // shows that the update ran and its row lock is taken.
        holder.write("set transaction no wait;\nupdate COTDOLAR set COTDOLAR = 2;\nselect 'HELD' from RDB$DATABASE;\n");
        QVERIFY(QTest::qWaitFor(
            [&] { return holder.readAllStandardOutput().contains("HELD") || holder.state() == QProcess::NotRunning; },
            30000));
        // Still running means the transaction and its lock are still open.
        QCOMPARE(holder.state(), QProcess::Running);

        QProcess other;
        // This second process reaches the default root by TMPDIR instead of the runtime folder.
        isql(other, "export TMPDIR=/var/tmp;");
        other.write("set transaction no wait;\nupdate COTDOLAR set COTDOLAR = 3;\ncommit;\n");
        other.closeWriteChannel();
        QVERIFY(other.waitForFinished(30000));
        // The conflict shows that both processes used one lock space.
        QVERIFY2(other.readAllStandardError().contains("update conflicts with concurrent update"),
                 "the second process wrote over a row the first held");

        holder.write("commit;\n");
        holder.closeWriteChannel();
        QVERIFY(holder.waitForFinished(30000));
        auto connection = TestDrive::mainConnection();
        connection->open();
        // Only the holder's value, 2, was written; the other process's 3 never reached the file.
        QCOMPARE(TestDrive::column(*connection, "select cast(COTDOLAR as integer) from COTDOLAR"), QStringList{"2"});
    }
};

QTEST_GUILESS_MAIN(TestFirebirdRoot)
#include "tst_firebirdroot.moc"
