/*
 * Reads the library folder from a file's first line and appends GDS32.DLL to it, keeping each
 * within a fixed length.
 */
#include "ClientLibraryFile.h"

#include "platform/Win1252.h"

#include <QIODevice>

namespace {
constexpr qsizetype FolderCapacity = 100;
}

QString ClientLibraryFolderIn(QIODevice& file) {
    QByteArray line = file.readLine();
    // Trailing LF and CR characters, in any mix and number, are stripped.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return platform::fromWin1252(line).left(FolderCapacity);
}

QString ClientLibraryPath(const QString& folder) {
    QString path = folder;
    if (!path.endsWith(u'\\'))
        path = (path + u'\\').left(FolderCapacity);
    return (path + QStringLiteral("GDS32.DLL")).left(FolderCapacity + 9);
}
