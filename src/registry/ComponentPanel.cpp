/*
 * Assembles the component registry panel. The form builds the widgets, and the constructor copies
 * them into public fields, wires the overlay panels to the navigator and the fields, and attaches
 * the field handlers. bind comes after construction and links the data-aware controls. It reads
 * DM, so the data module has to exist first.
 */
#include "ComponentPanel.h"

#include "ui_ComponentPanel.h"

#include "data/udm.h"
#include "dbcontrols/Colors.h"
#include "dbcontrols/DataBinding.h"
#include "platform/ErrorReport.h"
#include "registry/SearchPanel.h"

TComponentPanel::TComponentPanel(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TComponentPanel>()) {
    setObjectName(QStringLiteral("PainelComponentes"));
    ui_->setupUi(this);

    DBNavigator1 = ui_->DBNavigator1;
    botgradecomp = ui_->botgradecomp;
    botsinonimos = ui_->botsinonimos;
    BotPesqcomp = ui_->BotPesqcomp;
    BotFichaTec = ui_->BotFichaTec;
    BotFecharComp = ui_->BotFecharComp;
    DBEdit1 = ui_->DBEdit1;
    DBEdit50 = ui_->DBEdit50;
    DBEdit14 = ui_->DBEdit14;
    DBCBGrupo = ui_->DBCBGrupo;
    DBEditUnid = ui_->DBEditUnid;
    DBEdit2 = ui_->DBEdit2;
    DBEdit8 = ui_->DBEdit8;
    DBEdit9 = ui_->DBEdit9;
    DBComboBox2 = ui_->DBComboBox2;
    DBEdit5 = ui_->DBEdit5;
    DBEditFornecedor = ui_->DBEditFornecedor;
    DBECValidade = ui_->DBECValidade;
    DBEditValidadeProdManip = ui_->DBEditValidadeProdManip;
    DBEdit3 = ui_->DBEdit3;
    DBEdit4 = ui_->DBEdit4;
    DBEdit7 = ui_->DBEdit7;
    Panel9 = ui_->Panel9;
    PainelPesqComp = ui_->PainelPesqComp;
    PainelPesqSino = ui_->PainelPesqSino;
    ui_->Panel9->attach(this, ui_->PainelPesqComp, ui_->PainelPesqSino);
    PainelSinonimos = ui_->PainelSinonimos;
    PainelFichaTecnica = ui_->PainelFichaTecnica;
    pnlTabelaComp = ui_->pnlTabelaComp;
    Painel_Opcoes_de_Sistemas_Florais = ui_->Painel_Opcoes_de_Sistemas_Florais;
    PanelPesqFornec = ui_->PanelPesqFornec;
    PainelCompras = ui_->PainelCompras;
    PainelManual = ui_->PainelManual;
    ManualdeOperao1 = ui_->ManualdeOperao1;

    // The unit takes the button face, a colour of the system's, which a
    // form file can only name as a fixed colour.
    DBEditUnid->setColor(dbcontrols::buttonFaceColor());

    // Parented to the panel, so Qt deletes the menu with it; it holds the form's manual action.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->addAction(ManualdeOperao1);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    // The handlers are attached only after every field pointer above is set, since attaching them
    // dereferences those fields.
    bindHandlers();
    connect(botsinonimos, &QPushButton::clicked, PainelSinonimos,
            platform::reported([this] { PainelSinonimos->botsinonimosClick(); }));
    connect(BotFichaTec, &QPushButton::clicked, PainelFichaTecnica,
            platform::reported([this] { PainelFichaTecnica->BotFichaTecClick(); }));

    // Called through ui_, whose member has the table panel's own type, while the public field is a
    // plain QFrame. The navigator must be handed over before the "Tabela" button can open the
    // table.
    ui_->pnlTabelaComp->setNavigator(DBNavigator1);
    connect(botgradecomp, &QPushButton::clicked, this,
            platform::reported([this] { ui_->pnlTabelaComp->botgradecompClick(); }));
    // The systems list gets "Sistema" and "Categoria" so that after a choice it can enable both
    // and move the focus on.
    ui_->Painel_Opcoes_de_Sistemas_Florais->setFields(DBEdit14, DBCBGrupo);
}

TComponentPanel::~TComponentPanel() = default;

void TComponentPanel::bind(sqlclient::DataSource* source) {
    // DM is dereferenced without a check, so bind needs the data module already created.
    dbcontrols::bindDataControls(this, {source});
    dbcontrols::bindDataControls(PainelSinonimos, {&DM->DS_Sinonimos});
}
