#pragma once
// TDM, the main data module: the main connection (sqlcon1), the manual's
// connection (SQLConnection1), the two scratch queries and the data set
// chains of the components, synonyms, users, workstations, floral systems
// and manual pages. Its creation points sqlcon1 at the configured server
// without connecting; the first data set opened connects it.

#include "sqlclient/ClientDataSet.h"
#include "sqlclient/Connection.h"
#include "sqlclient/DataSource.h"
#include "sqlclient/Provider.h"
#include "sqlclient/SqlDataSet.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Transaction.h"
#include "sqlclient/SqlQuery.h"

#include <QObject>

class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    // The creation handler; the constructor does not run it, so that
    // start-up can report its error and go on.
    void DataModuleCreate();

    // The record rules, bound to the data sets' events.
    void ComponentesBeforeInsert();
    void ComponentesAfterInsert();
    void ComponentesBeforeEdit();
    void ComponentesBeforePost();
    void ComponentesPostError(const sqlclient::SqlError& error);
    void ComponentesAfterPost();
    void ComponentesAfterCancel();
    void ComponentesAfterDelete();
    void ComponentesAfterScroll();
    void ComponentesBeforeClose();
    void SinonimosAfterInsert();
    void SinonimosAfterPost();
    void SinonimosAfterDelete();
    void TutorialAfterPost();
    void TutorialAfterDelete();
    // The largest component code of COMPONEN, every group counted.
    qint64 LastComponentCode();

    sqlclient::Connection sqlcon1{QStringLiteral("QuintaraDados")};
    sqlclient::Connection SQLConnection1{QStringLiteral("IBConnection")};
    sqlclient::SqlQuery SQLQuery1{QStringLiteral("SQLQuery1"), &sqlcon1};
    sqlclient::SqlQuery SQLQueryTutorial{QStringLiteral("SQLQueryTutorial"), &SQLConnection1};

    sqlclient::SqlDataSet SQLDS_Componen;
    sqlclient::Provider DSP_Componen;
    sqlclient::ClientDataSet Componentes{QStringLiteral("Componentes")};
    sqlclient::DataSource DS_Componentes{QStringLiteral("DS_Componentes")};

    sqlclient::SqlDataSet SQLDS_CompNome;
    sqlclient::Provider DSP_CompNome;
    sqlclient::ClientDataSet CompNome{QStringLiteral("CompNome")};
    sqlclient::DataSource DS_CompNome{QStringLiteral("DS_CompNome")};

    sqlclient::SqlDataSet SQLDS_Tutorial;
    sqlclient::Provider DSP_Tutorial;
    sqlclient::ClientDataSet Tutorial{QStringLiteral("Tutorial")};
    sqlclient::DataSource DS_Tutorial{QStringLiteral("DS_Tutorial")};

    sqlclient::SqlDataSet SQLDS_Sinonimos;
    sqlclient::Provider DSP_Sinonimos;
    sqlclient::ClientDataSet Sinonimos{QStringLiteral("Sinonimos")};
    sqlclient::DataSource DS_Sinonimos{QStringLiteral("DS_Sinonimos")};

    sqlclient::SqlDataSet SQLDS_SinoNome;
    sqlclient::Provider DSP_SinoNome;
    sqlclient::ClientDataSet SinoNome{QStringLiteral("SinoNome")};
    sqlclient::DataSource DS_SinoNome{QStringLiteral("DS_SinoNome")};

    sqlclient::SqlDataSet SQLDS_Usuarios;
    sqlclient::Provider DSP_Usuarios;
    sqlclient::ClientDataSet Usuarios{QStringLiteral("Usuarios")};
    sqlclient::DataSource DS_Usuarios{QStringLiteral("DS_Usuarios")};

    sqlclient::SqlDataSet SQLDS_Estacoes;
    sqlclient::Provider DSP_Estacoes;
    sqlclient::ClientDataSet Estacoes{QStringLiteral("Estacoes")};

    sqlclient::SqlDataSet SQLDS_Sistemas;
    sqlclient::Provider DSP_Sistemas;
    sqlclient::ClientDataSet Sistemas{QStringLiteral("Sistemas")};
    sqlclient::DataSource DS_Sistemas{QStringLiteral("DS_Sistemas")};

    // Persistent fields the rules and screens use by name.
    sqlclient::Field* ComponentesCODIGO;
    sqlclient::Field* ComponentesCOMPONENTE;
    sqlclient::Field* ComponentesGRUPO;
    sqlclient::Field* ComponentesUNID;
    sqlclient::Field* ComponentesGRUPOF;
    sqlclient::Field* ComponentesFICHATECNICA;
    sqlclient::Field* ComponentesGRUPOPRECO;
    sqlclient::Field* UsuariosUSUARIO;
    sqlclient::Field* UsuariosSENHA;
    sqlclient::Field* UsuariosACESSO;
    sqlclient::Field* SistemasSISTEMAFLORAL;
    sqlclient::Field* TutorialASSUNTO;
    sqlclient::Field* TutorialPAGINA;
    sqlclient::Field* TutorialTEXTO;

private:
    void bindRules();
    // Applies Componentes after a post or delete; false when something
    // stayed unwritten (the user has been told).
    bool applyComponentes();
    void deleteSynonymsWithComponent(sqlclient::Transaction& tr, const sqlclient::FieldDefs& defs,
                                     const sqlclient::Change& change);
};

extern TDM* DM;
