#pragma once
// TDM2, the second data module: a connection of its own to the main
// database, connected at creation (the program's first contact with the
// server), and the dollar quotation the messages call the adjustment factor.

#include "sqlclient/ClientDataSet.h"
#include "sqlclient/Connection.h"
#include "sqlclient/DataSource.h"
#include "sqlclient/Provider.h"
#include "sqlclient/SqlDataSet.h"

#include <QObject>

class TDM2 : public QObject {
    Q_OBJECT
public:
    explicit TDM2(QObject* parent = nullptr);
    ~TDM2() override;

    // Configures and connects SQLConnection1; when the server cannot be
    // reached, shows the connection message and ends the program.
    void DataModuleCreate();

    sqlclient::Connection SQLConnection1{QStringLiteral("QuintaraDados")};
    sqlclient::SqlDataSet SQLDS_CotDolar;
    sqlclient::Provider DSP_CotDolar;
    sqlclient::ClientDataSet CotDolar{QStringLiteral("CotDolar")};
    sqlclient::DataSource DS_CotDolar{QStringLiteral("DS_CotDolar")};
    sqlclient::Field* CotDolarCOTDOLAR;
};

extern TDM2* DM2;
