#pragma once
// TFormCadCaps, the main window "  Cadastro de Florais": the component
// panel (the registry screen) and the login panel, its creation,
// activation and close handlers, and the routines that switch the command
// buttons and lock or unlock the component fields. The layout is the form
// UCadMatP.ui; the handlers live here.

#include "access/LoginPanel.h"
#include "data/MainWindowLink.h"
#include "registry/ComponentPanel.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TFormCadCaps;
}

class TFormCadCaps : public QWidget, public TMainWindowLink {
    Q_OBJECT
public:
    explicit TFormCadCaps(QWidget* parent = nullptr);
    ~TFormCadCaps() override;

    bool activated() const { return activated_; }

    void FormCreate();
    void FormActivate();
    void FormClose();

    void DisableMainButtons() override;
    void EnableMainButtons() override;
    void DisableEditFields() override;
    void EnableEditFields() override;

    bool RegistryVisible() const override;
    void FocusDescription() override;
    void FocusDescriptionWritable() override;
    void ShowRegistry() override;
    void ReadyForBrowsing() override;
    void SetCaption(const QString& caption) override;
    void CloseWindow() override;

    void BotFecharCompClick();

    TComponentPanel* PainelComponentes;
    TLoginPanel* PainelLogin;

    // The controls by their own names, as the handlers use them.
    dbcontrols::DBNavigator* DBNavigator1;
    QPushButton *botgradecomp, *botsinonimos, *BotPesqcomp, *BotFichaTec, *BotFecharComp;
    dbcontrols::DBEdit *DBEdit1, *DBEdit50, *DBEdit14, *DBEditUnid;
    dbcontrols::DBComboBox* DBCBGrupo;
    dbcontrols::DBEdit *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit7, *DBEdit8, *DBEdit9;
    dbcontrols::DBEdit *DBEditFornecedor, *DBECValidade, *DBEditValidadeProdManip;
    dbcontrols::DBComboBox* DBComboBox2;
    dbcontrols::Edit *EditNome, *EditSenhaU;
    QPushButton *BotOkSenha, *BotCancSenha;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLoginFrame();
    void applyScreenColor();
    void activateAfterFirstPaint();
    void runFormActivate();
    std::unique_ptr<Ui::TFormCadCaps> ui_;
    bool activated_ = false;
    bool activationDue_ = false;
};

// The name of the user logged on to the system, as GetUserNameA gives it.
QString GetWindowsUserName();

extern TFormCadCaps* FormCadCaps;
