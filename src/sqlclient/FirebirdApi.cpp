#include "FirebirdApi.h"

#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <mutex>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace sqlclient::fb {

Firebird::IMaster* master() {
    static Firebird::IMaster* m = Firebird::fb_get_master_interface();
    return m;
}

Status::Status() : status_(master()->getStatus()), wrapper_(status_) {}

Status::~Status() { status_->dispose(); }

FirebirdError toError(const Firebird::FbException& e) {
    Firebird::IStatus* st = e.getStatus();
    char text[2048];
    master()->getUtilInterface()->formatStatus(text, sizeof text, st);
    const intptr_t* errors = st->getErrors();
    const int code = (errors && errors[0] == isc_arg_gds) ? int(errors[1]) : 0;
    return FirebirdError(platform::fromWin1252(text, qstrlen(text)), code);
}

#ifdef Q_OS_WIN
void prepareEmbeddedEngine() {}
#else
namespace {

bool copyReplacing(const QString& from, const QString& to) {
    const QString tmp = to + QStringLiteral(".%1.tmp").arg(getpid());
    QFile::remove(tmp);
    if (!QFile::copy(QFileInfo(from).canonicalFilePath(), tmp))
        return false;
    return ::rename(QFile::encodeName(tmp).constData(), QFile::encodeName(to).constData()) == 0;
}

void link(const QString& target, const QString& name) {
    if (!QFileInfo(name).exists() && !QFileInfo(name).isSymLink())
        QFile::link(target, name);
}

// The same layout as scripts/firebird-root.sh builds, so the program, the
// scripts and isql-fb share one mode and one lock folder.
void layOutRoot(const QString& root, const QString& system) {
    QDir().mkpath(root + QStringLiteral("/lock"));
    QDir().mkpath(root + QStringLiteral("/intl"));
    link(system + QStringLiteral("/plugins"), root + QStringLiteral("/plugins"));
    link(system + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"));
    link(system + QStringLiteral("/databases.conf"), root + QStringLiteral("/databases.conf"));
    link(system + QStringLiteral("/plugins.conf"), root + QStringLiteral("/plugins.conf"));
    // A real copy: through a link the engine does not find WIN1252.
    const QString intl = root + QStringLiteral("/intl/");
    if (!QFileInfo::exists(intl + QStringLiteral("libfbintl.so")))
        copyReplacing(system + QStringLiteral("/intl/libfbintl.so"), intl + QStringLiteral("libfbintl.so"));
    if (!QFileInfo::exists(intl + QStringLiteral("fbintl.conf")))
        copyReplacing(system + QStringLiteral("/intl/fbintl.conf"), intl + QStringLiteral("fbintl.conf"));
    const QString conf = root + QStringLiteral("/firebird.conf");
    if (!QFileInfo::exists(conf)) {
        QFile f(conf + QStringLiteral(".%1.tmp").arg(getpid()));
        if (f.open(QIODevice::WriteOnly)) {
            f.write("ServerMode = SuperClassic\n");
            f.close();
            ::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(conf).constData());
        }
    }
}

} // namespace

void prepareEmbeddedEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A root named by the caller (the scripts, the test server) is kept.
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return;
        const QString system = QStringLiteral(QUINTARA_FIREBIRD_SYSTEM_ROOT);
        if (!QFileInfo::exists(system + QStringLiteral("/plugins")))
            return;
        const QString tmp = qEnvironmentVariableIsEmpty("TMPDIR") ? QStringLiteral("/tmp")
                                                                  : qEnvironmentVariable("TMPDIR");
        const QString root = tmp + QStringLiteral("/quintara-firebird-%1").arg(getuid());
        layOutRoot(root, system);
        qputenv("FIREBIRD", QFile::encodeName(root));
        // A lock folder named by the caller is kept: processes that share a
        // file must share it (a server on this machine, for one).
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")));
    });
}
#endif

} // namespace sqlclient::fb
