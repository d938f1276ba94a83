/*
 * Points connections at the main database. ReadClientLibraryFolder reads a folder from a text file
 * on the local disk. ConfigureMainConnection then replaces the vendor library with one built from
 * that folder, but only when the file gives one. It then closes the connection and sets its
 * Database parameter from the server address. SetCommonConnectionParams fills in the driver, login
 * and transaction settings. It has to run before ConfigureMainConnection, or its fixed vendor
 * library would overwrite the configured one.
 */
#include "ConnectionSetup.h"

#include "ClientLibraryFile.h"
#include "config/SystemSettings.h"
#include "platform/WindowsPath.h"
#include "sqlclient/Connection.h"

#include <QFile>

#include <stdexcept>

// When the file does not exist, the result is empty and the caller keeps the vendor library that
// SetCommonConnectionParams set. A file that exists but cannot be opened raises
// std::runtime_error, which carries the file name and the system's reason.
QString ReadClientLibraryFolder() {
    QFile file(platform::localPath(QStringLiteral("c:\\quintara\\CaminhoGDS.txt")));
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Não foi possível abrir o arquivo \"%1\". %2")
                                     .arg(file.fileName(), file.errorString())
                                     .toStdString());
    return ClientLibraryFolderIn(file);
}

void ConfigureMainConnection(sqlclient::Connection& connection) {
    const QString folder = ReadClientLibraryFolder();
    if (!folder.isEmpty())
        connection.vendorLib = ClientLibraryPath(folder);
    // The connection is closed before its Database parameter changes; TDM2::DataModuleCreate opens
    // it again right afterwards.
    connection.close();
    // The suffix is 30 characters long, so any address of up to 60 characters keeps the whole
    // path. A longer address loses characters from the end of the path, because the text is cut at
    // 90.
    connection.setParam(QStringLiteral("Database"),
                        (SystemSettings.serverAddress + QStringLiteral(":C:\\quintara\\dados\\quintara.bd")).left(90));
}

void SetCommonConnectionParams(sqlclient::Connection& c) {
    c.driverName = QStringLiteral("Interbase");
    c.libraryName = QStringLiteral("dbexpint.dll");
    c.getDriverFunc = QStringLiteral("getSQLDriverINTERBASE");
    c.vendorLib = QStringLiteral("gds32.dll");
    // With no prompt, the user name and password set below are the only credentials the connection
    // uses.
    c.loginPrompt = false;
    c.setParam(QStringLiteral("User_Name"), QStringLiteral("sysdba"));
    c.setParam(QStringLiteral("Password"), QStringLiteral("velkarino"));
    c.setParam(QStringLiteral("RoleName"), QStringLiteral("RoleName"));
    c.setParam(QStringLiteral("SQLDialect"), QStringLiteral("3"));
    c.setParam(QStringLiteral("Interbase TransIsolation"), QStringLiteral("ReadCommited"));
    c.setParam(QStringLiteral("WaitOnLocks"), QStringLiteral("True"));
    c.setParam(QStringLiteral("CommitRetain"), QStringLiteral("False"));
    c.setParam(QStringLiteral("BlobSize"), QStringLiteral("-1"));
    c.setParam(QStringLiteral("Trim Char"), QStringLiteral("False"));
    c.setParam(QStringLiteral("ServerCharSet"), QString());
    c.setParam(QStringLiteral("ErrorResourceFile"), QString());
    c.setParam(QStringLiteral("LocaleCode"), QStringLiteral("0000"));
}
