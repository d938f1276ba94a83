/*
 * Maps the suite's Windows paths onto the host. On Windows a path is used as written. Elsewhere
 * the drive letter becomes a host folder, and each later component is resolved against the
 * directory listing, walking down from that folder. components settles "." and ".." as text before
 * any lookup on disk. existingEntry picks among entries that differ only in case.
 */
#include "WindowsPath.h"

#include <QDir>
#include <QStringList>

namespace platform {
namespace {

bool hasDriveLetter(const QString& path) {
    // Only an ASCII letter followed by ':' counts as a drive, so "\\server\x" and "1:" are treated
    // as having none.
    if (path.size() < 2 || path[1] != u':')
        return false;
    const QChar c = path[0];
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The components after the drive, with "." and ".." settled as Windows does.
QStringList components(const QString& rest) {
    QStringList result;
    for (const QString& part : QString(rest).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") {
            // A ".." at the top is dropped: "c:\..\x" gives just "x".
            if (!result.isEmpty())
                result.removeLast();
        } else if (part != u".") {
            result.append(part);
        }
    }
    return result;
}

// The entry of folder whose name is name whatever its case, preferring the
// exact case; empty when there is none.
QString existingEntry(const QString& folder, const QString& name) {
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.contains(name))
        return name;
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

} // namespace

QString driveFolder(QChar letter) {
#ifdef Q_OS_WIN
    return QString(letter.toUpper()) + QStringLiteral(":/");
#else
    const char upper = char(letter.toUpper().unicode());
    // The variable name takes the upper-case letter, so 'c' and 'C' both read QUINTARA_DRIVE_C.
    const QString configured = qEnvironmentVariable(QByteArray("QUINTARA_DRIVE_") + upper);
    if (!configured.isEmpty())
        return QDir(configured).absolutePath();
    return QDir::homePath() + QStringLiteral("/.local/share/quintara/drive_") + QChar(upper).toLower();
#endif
}

QString localPath(const QString& windowsPath) {
#ifdef Q_OS_WIN
    return windowsPath;
#else
    if (!hasDriveLetter(windowsPath))
        return QString(windowsPath).replace(u'\\', u'/');
    QString path = driveFolder(windowsPath[0]);
    bool exists = true;
    for (const QString& part : components(windowsPath.mid(2))) {
        // Once a component is missing, exists stays false, so later components are not looked up
        // and keep their written case. With only drive_c/quintara on disk, C:\QUINTARA\Novo\A.txt
        // gives drive_c/quintara/Novo/A.txt.
        const QString entry = exists ? existingEntry(path, part) : QString();
        exists = !entry.isEmpty();
        path += u'/' + (exists ? entry : part);
    }
    return path;
#endif
}

} // namespace platform
