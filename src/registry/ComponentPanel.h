#pragma once
// PainelComponentes, the registry screen of the main window: the navigator
// and the five command buttons, the component fields bound to
// DM.DS_Componentes (eleven of them hidden for good, but bound and locked
// with the others), and the overlay panels the other screens fill. The
// layout is the form ComponentPanel.ui; the handlers live here.

#include "dbcontrols/DBComboBox.h"
#include "dbcontrols/DBEdit.h"
#include "dbcontrols/DBNavigator.h"
#include "registry/SynonymPanel.h"
#include "registry/TechSheetPanel.h"
#include "sqlclient/DataSource.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include <memory>

namespace sqlclient {
class DataSource;
}

namespace Ui {
class TComponentPanel;
}

class TComponentPanel : public QFrame {
    Q_OBJECT
public:
    explicit TComponentPanel(QWidget* parent = nullptr);
    ~TComponentPanel() override;

    // Binds every data-aware control to the component data source.
    void bind(sqlclient::DataSource* source);

    // Puts the focus on the description when it is enabled and visible;
    // writable, it is then made writable (its entry handler has just made
    // it read-only).
    void FocusDescription(bool writable);

    // Handlers of the fields.
    void DBEdit1Enter();
    void DBEdit1KeyPress(QChar& key);
    void DBEdit1Exit();
    void DBEdit50KeyPress(QChar& key);
    void DBEdit14KeyPress(QChar& key);
    void DBCBGrupoKeyPress(QChar& key);
    void DBEditUnidKeyPress(QChar& key);
    void DBCBGrupoEnter();
    void DBCBGrupoExit();
    void DBEdit14Enter();
    void DBEdit14Exit();
    void DBEditUnidExit();
    void DBNavigator1Enter();

    dbcontrols::DBNavigator* DBNavigator1;
    QPushButton* botgradecomp;
    QPushButton* botsinonimos;
    QPushButton* BotPesqcomp;
    QPushButton* BotFichaTec;
    QPushButton* BotFecharComp;

    dbcontrols::DBEdit* DBEdit1;     // COMPONENTE
    dbcontrols::DBEdit* DBEdit50;    // CODIGO
    dbcontrols::DBEdit* DBEdit14;    // GRUPOPRECO ("Sistema")
    dbcontrols::DBComboBox* DBCBGrupo;
    dbcontrols::DBEdit* DBEditUnid;
    dbcontrols::DBEdit* DBEdit2;     // the rest are never shown
    dbcontrols::DBEdit* DBEdit8;
    dbcontrols::DBEdit* DBEdit9;
    dbcontrols::DBComboBox* DBComboBox2;
    dbcontrols::DBEdit* DBEdit5;
    dbcontrols::DBEdit* DBEditFornecedor;
    dbcontrols::DBEdit* DBECValidade;
    dbcontrols::DBEdit* DBEditValidadeProdManip;
    dbcontrols::DBEdit* DBEdit3;
    dbcontrols::DBEdit* DBEdit4;
    dbcontrols::DBEdit* DBEdit7;

    QFrame* Panel9;
    QFrame* PainelPesqComp;
    QFrame* PainelPesqSino;
    TSynonymPanel* PainelSinonimos;
    TTechSheetPanel* PainelFichaTecnica;
    QFrame* pnlTabelaComp;
    QFrame* Painel_Opcoes_de_Sistemas_Florais;
    QFrame* PanelPesqFornec;
    QFrame* PainelCompras;
    QFrame* PainelManual;

    QMenu* PopupMenu1;
    QAction* ManualdeOperao1;

private:
    void bindHandlers();

    std::unique_ptr<Ui::TComponentPanel> ui_;
};
