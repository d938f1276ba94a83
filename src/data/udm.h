#pragma once
// TDM, the main data module: the main connection (sqlcon1), the manual's
// connection (SQLConnection1), the two scratch queries and the data set
// chains of the components, synonyms, users, workstations, floral systems
// and manual pages. Its creation points sqlcon1 at the configured server
// without connecting; the first data set opened connects it.

#include "sqlclient/Connection.h"
#include "sqlclient/DataSetChain.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/SqlQuery.h"
#include "sqlclient/Transaction.h"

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
    void SistemasBeforePost();
    void SistemasAfterPost();
    void SistemasAfterDelete();
    // The largest component code of COMPONEN, every group counted.
    qint64 LastComponentCode();

    sqlclient::Connection sqlcon1{QStringLiteral("QuintaraDados")};
    sqlclient::Connection SQLConnection1{QStringLiteral("IBConnection")};
    sqlclient::SqlQuery SQLQuery1{QStringLiteral("SQLQuery1"), &sqlcon1};
    sqlclient::SqlQuery SQLQueryTutorial{QStringLiteral("SQLQueryTutorial"), &SQLConnection1};

    // The data set chains; each object also under the name the rules and
    // screens use (SQLDS_Componen, DSP_Componen, Componentes, DS_Componentes).
    sqlclient::DataSetChain ComponentesChain;
    sqlclient::SqlDataSet& SQLDS_Componen = ComponentesChain.sqlDataSet;
    sqlclient::Provider& DSP_Componen = ComponentesChain.provider;
    sqlclient::ClientDataSet& Componentes = ComponentesChain.cds;
    sqlclient::DataSource& DS_Componentes = ComponentesChain.source;

    sqlclient::DataSetChain CompNomeChain;
    sqlclient::SqlDataSet& SQLDS_CompNome = CompNomeChain.sqlDataSet;
    sqlclient::Provider& DSP_CompNome = CompNomeChain.provider;
    sqlclient::ClientDataSet& CompNome = CompNomeChain.cds;
    sqlclient::DataSource& DS_CompNome = CompNomeChain.source;

    sqlclient::DataSetChain TutorialChain;
    sqlclient::SqlDataSet& SQLDS_Tutorial = TutorialChain.sqlDataSet;
    sqlclient::Provider& DSP_Tutorial = TutorialChain.provider;
    sqlclient::ClientDataSet& Tutorial = TutorialChain.cds;
    sqlclient::DataSource& DS_Tutorial = TutorialChain.source;

    sqlclient::DataSetChain SinonimosChain;
    sqlclient::SqlDataSet& SQLDS_Sinonimos = SinonimosChain.sqlDataSet;
    sqlclient::Provider& DSP_Sinonimos = SinonimosChain.provider;
    sqlclient::ClientDataSet& Sinonimos = SinonimosChain.cds;
    sqlclient::DataSource& DS_Sinonimos = SinonimosChain.source;

    sqlclient::DataSetChain SinoNomeChain;
    sqlclient::SqlDataSet& SQLDS_SinoNome = SinoNomeChain.sqlDataSet;
    sqlclient::Provider& DSP_SinoNome = SinoNomeChain.provider;
    sqlclient::ClientDataSet& SinoNome = SinoNomeChain.cds;
    sqlclient::DataSource& DS_SinoNome = SinoNomeChain.source;

    sqlclient::DataSetChain UsuariosChain;
    sqlclient::SqlDataSet& SQLDS_Usuarios = UsuariosChain.sqlDataSet;
    sqlclient::Provider& DSP_Usuarios = UsuariosChain.provider;
    sqlclient::ClientDataSet& Usuarios = UsuariosChain.cds;
    sqlclient::DataSource& DS_Usuarios = UsuariosChain.source;

    sqlclient::DataSetChain EstacoesChain;
    sqlclient::SqlDataSet& SQLDS_Estacoes = EstacoesChain.sqlDataSet;
    sqlclient::Provider& DSP_Estacoes = EstacoesChain.provider;
    sqlclient::ClientDataSet& Estacoes = EstacoesChain.cds;

    sqlclient::DataSetChain SistemasChain;
    sqlclient::SqlDataSet& SQLDS_Sistemas = SistemasChain.sqlDataSet;
    sqlclient::Provider& DSP_Sistemas = SistemasChain.provider;
    sqlclient::ClientDataSet& Sistemas = SistemasChain.cds;
    sqlclient::DataSource& DS_Sistemas = SistemasChain.source;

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
    // The floral systems' rules; Sistemas is written after every post and
    // delete, a new system taking the next ID and ORDEM.
    void bindFloralSystemRules();
    void NextFloralSystemKeys();
    bool applySistemas();
    void deleteSynonymsWithComponent(sqlclient::Transaction& tr, const sqlclient::FieldDefs& defs,
                                     const sqlclient::Change& change);
};

extern TDM* DM;
