/*
 * Builds the main data module. Each chain ties a query to a connection: the tutorial uses
 * SQLConnection1, a fixed local database, and every other chain uses sqlcon1. The constructor
 * gives both connections the common settings and turns each select list into persistent fields. It
 * then adds formats, labels and a date mask to the component fields, caches the fields the rules
 * read, and binds the rules last. DataModuleCreate later points sqlcon1 at the configured server.
 */
#include "udm.h"

#include "ConnectionSetup.h"

#include <utility>

// The destructor clears this global only while it still points to that instance.
TDM* DM = nullptr;

namespace {

// Only components of group FLO, sorted by description. declareFields turns this column list into
// the dataset's fields, so a column added here becomes a field with no further code.
const QString kComponen = QStringLiteral(
    "select CODIGO, COMPONENTE, GRUPO, FAMILIA, UNID, CONTROLADA, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, "
    "DIVISORUNID, PRECOUS, PRECOR, QDEESTOQUE, ESTOQUECRITICO, ESTOQUEMAXIMO, TRIBUTACAO, ICMS, FABRICANTE, "
    "FORNECEDOR, LOTE, FATORCORRECAO, DENSIDADE, USAEXCIPIENTE, DOSAGEMMIN, DOSAGEMMAX, DOSEMINPERC, DOSEMAXPERC, "
    "FICHATECNICA, EXCIPIENTE, VALIDADE, DCB, LISTA, USOCONTINUO, VALIDADEPRODMANIP, FATORDILUICAO, CORCAPSULA, "
    "COMISSAO, MEQ, GRUPOF, TEMPOMANIP, BC, UNID_VENDA, CUSTOFIXO, USAR_FORMPRECO, GRUPOS, TIPORECEITA, "
    "REGMSMEDICAM, EXCIPIENTE2, EXCIPIENTE3, EXCIPIENTE4, EXCIPIENTE5, CLASSE, DESCONTO, CONDARMAZENA, ALIQIPI, "
    "ALIQISS, BASEICMS, SUBSTRIB, LUCROST, ICMSECF, CST, NOMECIENTIFICO, GRUPOPRECO from COMPONEN where GRUPO = "
    "'FLO' order by COMPONENTE");

// The display formats the component fields carry.
const std::pair<const char*, const char*> kComponenFormats[] = {
    {"CUSTOUNITUS", "#,##0.0000"},   {"CUSTOUNITR", "#,##0.0000"},     {"MULTIPLICADOR", "#,##0.0000"},
    {"DIVISORUNID", "#,###,##0"},    {"PRECOUS", "#,##0.000"},         {"PRECOR", "#,##0.000"},
    {"QDEESTOQUE", "#,###,##0.0000"}, {"ESTOQUECRITICO", "#,###,##0.0000"}, {"ESTOQUEMAXIMO", "#,###,##0.0000"},
    {"ICMS", "#,##0.00"},            {"FATORCORRECAO", "#,##0.0000"},  {"DENSIDADE", "#,##0.0000"},
    {"DOSAGEMMIN", "#,##0.0000"},    {"DOSAGEMMAX", "#,##0.0000"},     {"DOSEMINPERC", "#,##0.0000"},
    {"DOSEMAXPERC", "#,##0.0000"},   {"VALIDADE", "dd/mm/yy"},         {"FATORDILUICAO", "#,##0.0000"},
    {"COMISSAO", "#,##0.0000"},      {"MEQ", "#,##0.0000"},            {"BC", "#,##0.00"},
    {"CUSTOFIXO", "#,##0.00"},       {"DESCONTO", "#,##0.00"},         {"ALIQIPI", "#,##0.00"},
    {"ALIQISS", "#,##0.00"},         {"BASEICMS", "#,##0.00"},         {"LUCROST", "#,##0.00"},
    {"ICMSECF", "#,##0.00"},         {"CST", "#,##0.00"},
};

// Captions shown for these component fields; fields not listed get no label here.
const std::pair<const char*, const char*> kComponenLabels[] = {
    {"CODIGO", "Código"},
    {"COMPONENTE", "Descrição"},
    {"UNID", "Unidade"},
    {"CUSTOUNITR", "Custo Unit. R$"},
    {"MULTIPLICADOR", "Multiplicador"},
    {"DIVISORUNID", "Divisor de Unidade"},
    {"PRECOR", "Preço Unit. R$"},
    {"ESTOQUECRITICO", "Estoque mínimo"},
    {"ESTOQUEMAXIMO", "Estoque máximo"},
    {"FORNECEDOR", "Fornecedor"},
    {"LOTE", "Lote"},
    {"FICHATECNICA", "Ficha Técnica"},
    {"VALIDADE", "Validade da Matéria Prima"},
    {"VALIDADEPRODMANIP", "Validade após manipulado"},
    {"GRUPOF", "Categoria"},
    {"USAR_FORMPRECO", "Usa Parâm. Form. Preço"},
    {"GRUPOPRECO", "Sistema"},
};

// Declares the columns of a select list as persistent fields.
void declareFields(sqlclient::ClientDataSet& cds, const QString& select) {
    // The column list lies between the 7 characters of "select " and the first " from ", matched
    // in any case. For example, "select ID, NOME from T" gives from = 15 and mid(7, 8) = "ID,
    // NOME".
    const qsizetype from = select.indexOf(QStringLiteral(" from "), 0, Qt::CaseInsensitive);
    // Each comma-separated piece, trimmed, becomes one field name, so the select must be a plain
    // column list with no commas inside an expression.
    for (const QString& column : select.mid(7, from - 7).split(u','))
        cds.addField(column.trimmed());
}

} // namespace

TDM::TDM(QObject* parent)
    // A component is written comparing the columns the user changed, so an
    // edit never silently overwrites another workstation's edit of the same
    // column.
    : QObject(parent), ComponentesChain(QStringLiteral("Componen"), QStringLiteral("Componentes"), &sqlcon1, kComponen,
                                        sqlclient::UpdateMode::Changed),
      CompNomeChain(QStringLiteral("CompNome"), QStringLiteral("CompNome"), &sqlcon1),
      TutorialChain(QStringLiteral("Tutorial"), QStringLiteral("Tutorial"), &SQLConnection1,
                    QStringLiteral("select ASSUNTO, PAGINA, TEXTO from TUTORIAL")),
      SinonimosChain(QStringLiteral("Sinonimos"), QStringLiteral("Sinonimos"), &sqlcon1,
                     QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO")),
      SinoNomeChain(QStringLiteral("SinoNome"), QStringLiteral("SinoNome"), &sqlcon1,
                    QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO")),
      UsuariosChain(QStringLiteral("Usuarios"), QStringLiteral("Usuarios"), &sqlcon1,
                    QStringLiteral("select USUARIO, CODIGO, SENHA, ACESSO, ARQUIVO, LOGADO, ESTACAO, "
                                   "CONSIST_INICIAL, DEFVIDEOVEX from USUARIOS order by USUARIO")),
      EstacoesChain(QStringLiteral("Estacoes"), QStringLiteral("Estacoes"), &sqlcon1,
                    QStringLiteral("select ESTACAO, DATBASNAM, TIPO, ATCAIXA, ESVAZIAR, EMUSO, CAMINHOREQUISICAO, "
                                   "CAMINHOOM, CAMINHOECF, CAMINHOSEQUENCIAL1, CAMINHO2, ROTULO1, ROTULO2, ROTULO3, "
                                   "ROTULO4, ROTULO5, ROTULO6, USUARIO from ESTACOES order by ESTACAO")),
      SistemasChain(QStringLiteral("Sistemas"), QStringLiteral("Sistemas"), &sqlcon1,
                    QStringLiteral("select ID, SISTEMAFLORAL, DESCRICAO, ORDEM from SISTEMASFLORAIS ORDER BY ORDEM")) {
    setObjectName(QStringLiteral("DM"));
    // Both connections get the shared driver and login settings. Only SQLConnection1 gets its
    // Database here; sqlcon1's Database is set by DataModuleCreate.
    SetCommonConnectionParams(sqlcon1);
    SetCommonConnectionParams(SQLConnection1);
    SQLConnection1.setParam(QStringLiteral("Database"), QStringLiteral("C:\\QUINTARA\\TUTORIAL.BD"));

    // The component fields must be declared before the two loops below look them up by name. Every
    // name in kComponenFormats and kComponenLabels therefore has to be a column of kComponen.
    declareFields(Componentes, SQLDS_Componen.commandText());
    for (const auto& [name, format] : kComponenFormats)
        Componentes.fieldByName(QString::fromLatin1(name))->displayFormat = QString::fromLatin1(format);
    for (const auto& [name, label] : kComponenLabels)
        Componentes.fieldByName(QString::fromLatin1(name))->displayLabel = QString::fromUtf8(label);
    // This date entry matches the dd/mm/yy display format given to VALIDADE above.
    Componentes.fieldByName(QStringLiteral("VALIDADE"))->editMask = QStringLiteral("!99/99/00;1;_");
    // CompNome's chain is built without a query, so its four fields are declared by hand.
    for (const char* name : {"CODIGO", "COMPONENTE", "GRUPO", "UNID"})
        CompNome.addField(QString::fromLatin1(name));
    declareFields(Tutorial, SQLDS_Tutorial.commandText());
    declareFields(Sinonimos, SQLDS_Sinonimos.commandText());
    declareFields(SinoNome, SQLDS_SinoNome.commandText());
    declareFields(Usuarios, SQLDS_Usuarios.commandText());
    declareFields(Estacoes, SQLDS_Estacoes.commandText());
    declareFields(Sistemas, SQLDS_Sistemas.commandText());
    // Both synonym datasets read the same SINONIMO columns and get the same caption.
    Sinonimos.fieldByName(QStringLiteral("APELIDO"))->displayLabel = QStringLiteral("Sinônimo");
    SinoNome.fieldByName(QStringLiteral("APELIDO"))->displayLabel = QStringLiteral("Sinônimo");
    Sistemas.fieldByName(QStringLiteral("SISTEMAFLORAL"))->displayLabel = QStringLiteral("Sistema Floral");

    // These pointers are cached once, so the rules and handlers need no lookup by name.
    ComponentesCODIGO = Componentes.fieldByName(QStringLiteral("CODIGO"));
    // A new code that another workstation is storing at the same moment
    // waits for it; a second is plenty, and the clash is then retried.
    DSP_Componen.setLockTimeout(1);
    ComponentesCOMPONENTE = Componentes.fieldByName(QStringLiteral("COMPONENTE"));
    ComponentesGRUPO = Componentes.fieldByName(QStringLiteral("GRUPO"));
    ComponentesUNID = Componentes.fieldByName(QStringLiteral("UNID"));
    ComponentesGRUPOF = Componentes.fieldByName(QStringLiteral("GRUPOF"));
    ComponentesFICHATECNICA = Componentes.fieldByName(QStringLiteral("FICHATECNICA"));
    ComponentesGRUPOPRECO = Componentes.fieldByName(QStringLiteral("GRUPOPRECO"));
    UsuariosUSUARIO = Usuarios.fieldByName(QStringLiteral("USUARIO"));
    UsuariosSENHA = Usuarios.fieldByName(QStringLiteral("SENHA"));
    UsuariosACESSO = Usuarios.fieldByName(QStringLiteral("ACESSO"));
    SistemasSISTEMAFLORAL = Sistemas.fieldByName(QStringLiteral("SISTEMAFLORAL"));
    TutorialASSUNTO = Tutorial.fieldByName(QStringLiteral("ASSUNTO"));
    TutorialPAGINA = Tutorial.fieldByName(QStringLiteral("PAGINA"));
    TutorialTEXTO = Tutorial.fieldByName(QStringLiteral("TEXTO"));
    // Runs after every field pointer is cached, since handlers such as SistemasBeforePost read
    // those pointers.
    bindRules();
}

// The global is cleared only while it still points here.
TDM::~TDM() {
    if (DM == this)
        DM = nullptr;
}

// Unlike TDM2::DataModuleCreate, this does not open sqlcon1 and catches nothing. An unreadable
// client-library file therefore raises out of it.
void TDM::DataModuleCreate() { ConfigureMainConnection(sqlcon1); }
