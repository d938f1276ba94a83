/*
 * Supplies the login panel's proposed user name: the Windows account name on Windows, the
 * effective user's login name elsewhere, or a name set by tests. Each is cut down the way
 * GetUserNameA's 50-byte ANSI buffer would leave it.
 */
#include "UserName.h"

#include "Win1252.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <pwd.h>
#include <unistd.h>
#include <vector>
#endif

namespace platform {
namespace {

constexpr qsizetype kBufferSize = 50; // terminating zero included

std::optional<QString> overrideName;

// What GetUserNameA would leave in its buffer for this name.
QString throughBuffer(const QString& name) {
    const QByteArray bytes = toWin1252(name);
    // A name of 49 bytes fits with its zero. One of 50 bytes or more gives an empty text, as
    // GetUserNameA fails on a buffer too small.
    if (bytes.size() >= kBufferSize)
        return {};
    // A zero byte inside the name ends it, as it would in the C buffer.
    return fromWin1252(bytes.constData(), qstrnlen(bytes.constData(), bytes.size()));
}

#ifdef Q_OS_WIN
QString systemUserName() {
    char buffer[kBufferSize];
    DWORD size = kBufferSize;
    if (!GetUserNameA(buffer, &size))
        return {};
    return fromWin1252(buffer, qstrnlen(buffer, kBufferSize));
}
#else
QString systemUserName() {
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it knows no limit, so 1024 bytes are used then. On ERANGE the buffer
    // doubles (1024, 2048, 4096, ...) until the entry fits.
    std::vector<char> scratch(hint > 0 ? hint : 1024);
    passwd entry{};
    passwd* found = nullptr;
    int rc;
    while ((rc = getpwuid_r(geteuid(), &entry, scratch.data(), scratch.size(), &found)) == ERANGE)
        scratch.resize(scratch.size() * 2);
    if (rc != 0 || !found)
        return {};
    return throughBuffer(QString::fromLocal8Bit(found->pw_name));
}
#endif

} // namespace

QString windowsUserName() {
    return overrideName ? throughBuffer(*overrideName) : systemUserName();
}

void setUserNameForTests(std::optional<QString> name) {
    overrideName = std::move(name);
}

} // namespace platform
