#pragma once
// What c:\quintara\CaminhoGDS.txt says: its first line names the folder of
// the client library. Kept apart from the connections so that the reading
// of the file can be checked on any bytes.

#include <QString>

class QIODevice;

// The first line of an open client-library file, without its line end,
// cut to 100 characters. Texts are Windows-1252.
QString ClientLibraryFolderIn(QIODevice& file);

// The client library in folder: a "\" is added when the folder lacks one and
// still has room for it within its 100 characters, then "GDS32.DLL".
QString ClientLibraryPath(const QString& folder);
