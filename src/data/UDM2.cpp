/*
 * Builds the second data module. The constructor gives the connection the common settings and
 * declares the quotation field. DataModuleCreate then points the connection at the server and
 * opens it. If that fails, it shows a message with the configured address and the error, and ends
 * the program.
 */
#include "UDM2.h"

#include "ConnectionSetup.h"
#include "config/SystemSettings.h"
#include "platform/Messages.h"
#include "sqlclient/SqlError.h"

TDM2* DM2 = nullptr;

TDM2::TDM2(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("DM2"));
    SetCommonConnectionParams(SQLConnection1);
    CotDolarCOTDOLAR = CotDolar.addField(QStringLiteral("COTDOLAR"));
}

// The global is cleared only while it still points here, so destroying another instance leaves DM2
// alone.
TDM2::~TDM2() {
    if (DM2 == this)
        DM2 = nullptr;
}

void TDM2::DataModuleCreate() {
    ConfigureMainConnection(SQLConnection1);
    QString className, text;
    // Only a successful open returns. Both catch branches fall through to build the message from
    // the error's class and text.
    try {
        SQLConnection1.open();
        return;
    } catch (const sqlclient::SqlError& e) {
        className = e.className();
        text = e.message();
    } catch (const std::exception& e) {
        className = QStringLiteral("Exception");
        text = QString::fromUtf8(e.what());
    }
    QString message = QStringLiteral("Não foi possível fazer a conexão com o servidor.");
    message += QStringLiteral("\r\n");
    message += QStringLiteral("Certique que o \"Ip: ");
    message += SystemSettings.serverAddress;
    message += QStringLiteral("\" informado  no arquivo de configuração QUINTARA.INI está correto.");
    message += QStringLiteral("\r\r\n");
    message += QStringLiteral("Classe: ");
    message += className;
    message += QStringLiteral("\r");
    message += QStringLiteral("Erro: ");
    message += text;
    platform::showError(message);
    platform::endProgram(0);
}
