// What an ordinary user's workstation must do, run as that user by
// ordinary-user.sh on a drive laid out by setup-demo (QUINTARA_DRIVE_C):
//
//   ordinary_user_probe share NAME OTHER
//       opens the main database through the embedded engine, stores the
//       synonym NAME, then stays attached until the synonym OTHER, stored by
//       another process attached to the same file, can be read (or 60 s).
//   ordinary_user_probe attachments COUNT
//       waits up to 60 s until COUNT attachments besides its own are open
//       on the main database (another process's connections).
//   ordinary_user_probe login
//       the program's start-up order on this folder's QUINTARA.INI, with
//       every message box recorded: succeeds when the main window shows its
//       login panel and nothing was said.
//
// Exit code 0 on success; what went wrong on standard error otherwise.

#include "Startup.h"
#include "UCadMatP.h"
#include "platform/DesktopConventions.h"
#include "platform/ErrorReport.h"
#include "platform/MessageRecorder.h"
#include "sqlclient/Connection.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/SqlQuery.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

namespace {

constexpr int kWaitMs = 60000;

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", qPrintable(text));
}

// The main connection as the program sets it up (empty server address).
std::unique_ptr<sqlclient::Connection> mainConnection() {
    auto c = std::make_unique<sqlclient::Connection>(QStringLiteral("QuintaraDados"));
    c->setParam(QStringLiteral("Database"), QStringLiteral(":C:\\quintara\\dados\\quintara.bd"));
    c->setParam(QStringLiteral("User_Name"), QStringLiteral("sysdba"));
    c->setParam(QStringLiteral("Password"), QStringLiteral("velkarino"));
    c->setParam(QStringLiteral("SQLDialect"), QStringLiteral("3"));
    c->setParam(QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited"));
    c->setParam(QStringLiteral("WaitOnLocks"), QStringLiteral("True"));
    c->open();
    return c;
}

QString firstValue(sqlclient::Connection& c, const QString& sql) {
    sqlclient::SqlQuery q(QStringLiteral("probe"), &c);
    q.setSql(sql);
    q.open();
    return q.eof() ? QString() : q.fields().front()->asString();
}

bool waitFor(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(kWaitMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

int share(const QString& name, const QString& other) {
    auto c = mainConnection();
    c->execute(QStringLiteral("INSERT INTO SINONIMO (APELIDO, CODIGO, GRUPO) VALUES ('%1', '1', 'FLO')").arg(name));
    const QString sql = QStringLiteral("SELECT APELIDO FROM SINONIMO WHERE APELIDO = '%1'").arg(other);
    if (!waitFor([&] { return firstValue(*c, sql) == other; })) {
        say(QStringLiteral("%1 never read the row %2 of the other process").arg(name, other));
        return 1;
    }
    say(QStringLiteral("%1 read the row %2 of the other process").arg(name, other));
    return 0;
}

int attachments(int count) {
    auto c = mainConnection();
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS "
                                       "WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION AND MON$SYSTEM_FLAG = 0");
    QString seen;
    if (!waitFor([&] { return (seen = firstValue(*c, sql)).toInt() >= count; })) {
        say(QStringLiteral("%1 other attachments, not %2").arg(seen).arg(count));
        return 1;
    }
    return 0;
}

int login() {
    platform::installDesktopConventions();
    platform::MessageRecorder recorder;
    const bool created = CreateApplicationObjects();
    if (created) {
        FormCadCaps->show();
        QApplication::setActiveWindow(FormCadCaps);
        (void)QTest::qWaitFor([] { return FormCadCaps->activated(); }, kWaitMs);
    }
    const bool atLogin = created && FormCadCaps->activated() && FormCadCaps->PainelLogin->isVisible();
    for (const QString& text : recorder.texts())
        say(QStringLiteral("message: ") + text);
    DestroyApplicationObjects();
    if (!atLogin || !recorder.texts().isEmpty() || recorder.programEnded()) {
        say(QStringLiteral("the program did not reach its login panel"));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 3 && args[0] == u"share")
            return share(args[1], args[2]);
        if (args.size() == 2 && args[0] == u"attachments")
            return attachments(args[1].toInt());
        if (args.size() == 1 && args[0] == u"login")
            return login();
    } catch (const sqlclient::SqlError& e) {
        say(e.className() + QStringLiteral(": ") + e.message());
        return 1;
    } catch (const std::exception& e) {
        say(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    say(QStringLiteral("usage: ordinary_user_probe share NAME OTHER | attachments COUNT | login"));
    return 2;
}
