#pragma once
// TDM2, the second data module: a connection of its own to the main
// database, connected at creation (the program's first contact with the
// server), and the dollar quotation the messages call the adjustment factor.

#include "sqlclient/Connection.h"
#include "sqlclient/DataSetChain.h"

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
    sqlclient::DataSetChain CotDolarChain{QStringLiteral("CotDolar"), QStringLiteral("CotDolar"), &SQLConnection1,
                                          QStringLiteral("select COTDOLAR from COTDOLAR"), sqlclient::UpdateMode::All};
    sqlclient::SqlDataSet& SQLDS_CotDolar = CotDolarChain.sqlDataSet;
    sqlclient::Provider& DSP_CotDolar = CotDolarChain.provider;
    sqlclient::ClientDataSet& CotDolar = CotDolarChain.cds;
    sqlclient::DataSource& DS_CotDolar = CotDolarChain.source;
    sqlclient::Field* CotDolarCOTDOLAR;
};

extern TDM2* DM2;
