#include "FirebirdApi.h"

#include "FirebirdRoot.h"
#include "platform/Win1252.h"

#include <QFile>
#include <QFileInfo>

#include <mutex>

using namespace Firebird;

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

namespace {

// Runs one call that ends an interface's life; when the engine refuses, the
// interface is released all the same so nothing stays behind on this side.
template <typename T, typename F> void ending(T* p, F&& call) noexcept {
    try {
        Status st;
        call(&st);
    } catch (...) {
        p->release();
    }
}

} // namespace

void dispose(IStatement* p) noexcept {
    ending(p, [p](ThrowStatusWrapper* st) { p->free(st); });
}
void dispose(IResultSet* p) noexcept {
    ending(p, [p](ThrowStatusWrapper* st) { p->close(st); });
}
void dispose(IBlob* p) noexcept {
    ending(p, [p](ThrowStatusWrapper* st) { p->cancel(st); });
}
void dispose(ITransaction* p) noexcept {
    ending(p, [p](ThrowStatusWrapper* st) { p->rollback(st); });
}
void dispose(IAttachment* p) noexcept {
    ending(p, [p](ThrowStatusWrapper* st) { p->detach(st); });
}
void dispose(IReferenceCounted* p) noexcept {
    p->release();
}
void dispose(IXpbBuilder* p) noexcept {
    p->dispose();
}

#ifdef Q_OS_WIN
void prepareEmbeddedEngine() {}
#else
void prepareEmbeddedEngine() {
    static std::once_flag once;
    std::call_once(once, [] {
        // A root named by the caller (the scripts, the test server) is kept.
        if (qEnvironmentVariableIsSet("FIREBIRD"))
            return;
        const QString system = QStringLiteral(QUINTARA_FIREBIRD_SYSTEM_ROOT);
        if (!QFileInfo::exists(system + QStringLiteral("/plugins")))
            return;
        const QString root = defaultFirebirdRoot();
        buildFirebirdRoot(root, system);
        qputenv("FIREBIRD", QFile::encodeName(root));
        // A lock folder named by the caller is kept: processes that share a
        // file must share it (a server on this machine, for one).
        if (!qEnvironmentVariableIsSet("FIREBIRD_LOCK"))
            qputenv("FIREBIRD_LOCK", QFile::encodeName(root + QStringLiteral("/lock")));
    });
}
#endif

} // namespace sqlclient::fb
