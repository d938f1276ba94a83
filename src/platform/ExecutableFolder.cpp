/*
 * Resolves the program's folder: a test override first, then the application object's path, then
 * the system's own record of the running executable.
 */
#include "ExecutableFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <iterator>
#include <windows.h>
#endif

namespace platform {
namespace {

std::optional<QString> overrideFolder;

// Before the application object exists (or in a tool without one).
QString folderFromSystem() {
#ifdef Q_OS_WIN
    // 32768 wide characters covers the longest extended-length Windows path; the returned length
    // trims the buffer.
    wchar_t path[32768];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return QFileInfo(QDir::fromNativeSeparators(QString::fromWCharArray(path, length))).absolutePath();
#else
    // Linux exposes the running executable as a symbolic link at this path.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
#endif
}

} // namespace

QString executableFolder() {
    if (overrideFolder)
        return *overrideFolder;
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return folderFromSystem();
}

void setExecutableFolderForTests(std::optional<QString> folder) {
    overrideFolder = std::move(folder);
}

} // namespace platform
