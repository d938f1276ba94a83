#pragma once
// How both connections to the main database are pointed at the configured
// server and at the client library named in c:\quintara\CaminhoGDS.txt.

#include <QString>

namespace sqlclient {
class Connection;
}

// The first line of c:\quintara\CaminhoGDS.txt, cut to 100 characters, or
// an empty text when the file does not exist. An unreadable file raises.
QString ReadClientLibraryFolder();

// Sets the connection's client library and its Database parameter from the
// client-library file and SystemSettings.serverAddress; leaves it closed.
void ConfigureMainConnection(sqlclient::Connection& connection);

// The settings every connection of the program asks of the SQL client.
void SetCommonConnectionParams(sqlclient::Connection& connection);
