#include "FirebirdRoot.h"

#include "SqlError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace sqlclient {

// One folder per user, whatever the environment says: processes that open
// one database file embedded must share their lock folder, or each writes to
// the file unaware of the other's locks (an update held by one is overwritten
// by the other). A session's runtime folder, or a TMPDIR set in one shell and
// not in another, would split them. /tmp is where Firebird keeps its own.
QString defaultFirebirdRoot() {
#ifdef Q_OS_WIN
    return QDir::tempPath() + QStringLiteral("/quintara-firebird");
#else
    return QStringLiteral("/tmp/quintara-firebird-%1").arg(geteuid());
#endif
}

#ifdef Q_OS_WIN
void buildFirebirdRoot(const QString&, const QString&) {}
#else
namespace {

[[noreturn]] void refuse(const QString& text) {
    throw DatabaseError(text);
}

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

QString aside(const QString& name) {
    return name + QStringLiteral(".%1.tmp").arg(getpid());
}

// Puts the entry made at tmp in the place of name, whatever name was: a
// rename replaces a file or link at once, so a running engine never sees a
// half-made entry.
void replace(const QString& tmp, const QString& name) {
    if (::rename(native(tmp).constData(), native(name).constData()) == 0)
        return;
    const QFileInfo old(name);
    if (old.isDir() && !old.isSymLink())
        QDir(name).removeRecursively();
    if (::rename(native(tmp).constData(), native(name).constData()) != 0) {
        QFile::remove(tmp);
        refuse(QStringLiteral("Não foi possível criar %1.").arg(name));
    }
}

void link(const QString& target, const QString& name) {
    if (QFileInfo(name).symLinkTarget() == QFileInfo(target).absoluteFilePath())
        return;
    const QString tmp = aside(name);
    QFile::remove(tmp);
    if (::symlink(native(target).constData(), native(tmp).constData()) != 0)
        refuse(QStringLiteral("Não foi possível criar %1.").arg(name));
    replace(tmp, name);
}

QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A real file, made aside and renamed into place: a running engine may have
// the old one loaded.
void write(const QString& name, const QByteArray& data) {
    const QFileInfo there(name);
    if (there.isFile() && !there.isSymLink() && contents(name) == data)
        return;
    QFile f(aside(name));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(data) != data.size() || !f.flush())
        refuse(QStringLiteral("Não foi possível criar %1.").arg(name));
    f.close();
    replace(f.fileName(), name);
}

// A folder of this user's alone: made with mode 0700, or refused when it
// belongs to another user, others may write into it or it is no folder.
void ownFolder(const QString& path) {
    const QByteArray p = native(path);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        refuse(QStringLiteral("Não foi possível criar a pasta do Firebird %1.").arg(path));
    struct stat st {};
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        refuse(QStringLiteral("%1 não é uma pasta e não será usado como pasta do Firebird. "
                              "Apague-o e abra o programa de novo.")
                   .arg(path));
    if (st.st_uid != geteuid())
        refuse(QStringLiteral("A pasta do Firebird %1 pertence a outro usuário e não será usada. "
                              "Apague-a e abra o programa de novo.")
                   .arg(path));
    if (st.st_mode & (S_IWGRP | S_IWOTH))
        refuse(QStringLiteral("A pasta do Firebird %1 pode ser alterada por outros usuários e não será usada. "
                              "Apague-a e abra o programa de novo.")
                   .arg(path));
    if ((st.st_mode & 07777) != 0700)
        ::chmod(p.constData(), 0700);
}

// A folder inside the root: made again when something else stands there.
void subfolder(const QString& path) {
    const QFileInfo fi(path);
    if (fi.isSymLink() || (fi.exists() && !fi.isDir()))
        QFile::remove(path);
    ownFolder(path);
}

} // namespace

void buildFirebirdRoot(const QString& root, const QString& system) {
    ownFolder(root);
    subfolder(root + QStringLiteral("/lock"));
    subfolder(root + QStringLiteral("/intl"));
    link(system + QStringLiteral("/plugins"), root + QStringLiteral("/plugins"));
    link(system + QStringLiteral("/firebird.msg"), root + QStringLiteral("/firebird.msg"));
    link(system + QStringLiteral("/plugins.conf"), root + QStringLiteral("/plugins.conf"));
    const QFileInfo aliases(root + QStringLiteral("/databases.conf"));
    if (!aliases.isFile() || aliases.isSymLink())
        link(system + QStringLiteral("/databases.conf"), aliases.filePath());
    // A real copy: through a link the engine does not find WIN1252.
    write(root + QStringLiteral("/intl/libfbintl.so"), contents(system + QStringLiteral("/intl/libfbintl.so")));
    write(root + QStringLiteral("/intl/fbintl.conf"), contents(system + QStringLiteral("/intl/fbintl.conf")));
    write(root + QStringLiteral("/firebird.conf"), "ServerMode = SuperClassic\n");
}
#endif

} // namespace sqlclient
