#pragma once
// The private Firebird root folder of this user, in which the embedded engine
// shares database files with other processes (SuperClassic) without any
// change to the system's firebird.conf: its own firebird.conf, a lock folder,
// links to the system's plugins, messages and configuration, and a copy of
// its character sets. scripts/firebird-root.sh lays out the same folder, so
// the program, the scripts and isql-fb use one mode and one lock folder.
//
// The engine loads what this folder names, so it must be this user's alone:
// it is made with mode 0700, one owned by another user or writable by others
// is refused, and every entry is laid out again from the system's Firebird
// on each use, whatever stood there before.

#include <QString>

namespace sqlclient {

// /tmp/quintara-firebird-UID: the same for every process of the user,
// whatever its environment, since processes that share a database file must
// share its lock folder.
QString defaultFirebirdRoot();

// Makes root (mode 0700) or checks the one there, and lays out its entries
// from the system's Firebird at systemRoot. A databases.conf that is a file
// of its own (a server's aliases) is kept. Throws DatabaseError with a
// message for the user when the folder is refused or cannot be made.
void buildFirebirdRoot(const QString& root, const QString& systemRoot);

} // namespace sqlclient
