#include "UCadMatP.h"

#include "ui_UCadMatP.h"

#include "access/SessionState.h"
#include "config/QuintaraIni.h"
#include "config/SystemSettings.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "manual/ContextHelp.h"
#include "platform/DisabledText.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"
#include "platform/TColor.h"
#include "platform/UserName.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

TFormCadCaps* FormCadCaps = nullptr;

QString GetWindowsUserName() { return platform::windowsUserName(); }

TFormCadCaps::TFormCadCaps(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFormCadCaps>()) {
    setObjectName(QStringLiteral("FormCadCaps"));
    ui_->setupUi(this);

    PainelComponentes = ui_->PainelComponentes;
    PainelLogin = ui_->PainelLogin;

    DBNavigator1 = PainelComponentes->DBNavigator1;
    botgradecomp = PainelComponentes->botgradecomp;
    botsinonimos = PainelComponentes->botsinonimos;
    BotPesqcomp = PainelComponentes->BotPesqcomp;
    BotFichaTec = PainelComponentes->BotFichaTec;
    BotFecharComp = PainelComponentes->BotFecharComp;
    DBEdit1 = PainelComponentes->DBEdit1;
    DBEdit50 = PainelComponentes->DBEdit50;
    DBEdit14 = PainelComponentes->DBEdit14;
    DBCBGrupo = PainelComponentes->DBCBGrupo;
    DBEditUnid = PainelComponentes->DBEditUnid;
    DBEdit2 = PainelComponentes->DBEdit2;
    DBEdit3 = PainelComponentes->DBEdit3;
    DBEdit4 = PainelComponentes->DBEdit4;
    DBEdit5 = PainelComponentes->DBEdit5;
    DBEdit7 = PainelComponentes->DBEdit7;
    DBEdit8 = PainelComponentes->DBEdit8;
    DBEdit9 = PainelComponentes->DBEdit9;
    DBEditFornecedor = PainelComponentes->DBEditFornecedor;
    DBECValidade = PainelComponentes->DBECValidade;
    DBEditValidadeProdManip = PainelComponentes->DBEditValidadeProdManip;
    DBComboBox2 = PainelComponentes->DBComboBox2;
    EditNome = PainelLogin->EditNome;
    EditSenhaU = PainelLogin->EditSenhaU;
    BotOkSenha = PainelLogin->BotOkSenha;
    BotCancSenha = PainelLogin->BotCancSenha;

    connect(BotFecharComp, &QPushButton::clicked, this, platform::reported([this] { BotFecharCompClick(); }));
    dbcontrols::setCancelButton(this, BotFecharComp);
    new TContextHelp(this);
    MainWindowLink = this;
}

TFormCadCaps::~TFormCadCaps() {
    if (FormCadCaps == this)
        FormCadCaps = nullptr;
    if (MainWindowLink == this)
        MainWindowLink = nullptr;
}

void TFormCadCaps::FormCreate() {
    resize(800, 600);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    LoadSystemSettings();
}

void TFormCadCaps::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PainelComponentes->setGeometry(rect()); // fills the whole client area
}

bool TFormCadCaps::event(QEvent* event) {
    // Every other window of the program is modal and hands the activation
    // back without a new activation, so this runs once: at the first
    // activation, or right after the first show where no window manager
    // activates the window.
    if (event->type() == QEvent::Show && !activated_ && !activationDue_) {
        showLoginFrame();
        activateWindow();
    }
    if ((event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) && !activated_) {
        const bool handled = QWidget::event(event);
        activateAfterFirstPaint();
        return handled;
    }
    return QWidget::event(event);
}

// The first frame is the one the user logs in on: the login panel over the
// screen colour, painted before the activation reads the components (which
// takes a while on a large registry). Nothing paints while the activation
// runs, and it leaves the same picture.
void TFormCadCaps::showLoginFrame() {
    applyScreenColor();
    PainelComponentes->setVisible(false);
    EditNome->setText(GetWindowsUserName());
    PainelLogin->setGeometry(152, 109, 331, 130);
    PainelLogin->setVisible(true);
}

void TFormCadCaps::applyScreenColor() {
    const QColor color = platform::colorFromTColor(SystemSettings.screenColor);
    for (QWidget* w : {static_cast<QWidget*>(PainelComponentes), static_cast<QWidget*>(this)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, color);
        w->setPalette(p);
    }
}

// The window is painted before the activation reads the components, so
// that it never stands blank while they are read.
void TFormCadCaps::activateAfterFirstPaint() {
    if (activationDue_)
        return;
    activationDue_ = true;
    QWindow* window = windowHandle();
    if (window && window->isExposed()) {
        QMetaObject::invokeMethod(this, &TFormCadCaps::runFormActivate, Qt::QueuedConnection);
        return;
    }
    if (window)
        window->installEventFilter(this);
    // Where the window system never shows the window, the activation still
    // comes.
    QTimer::singleShot(1000, this, &TFormCadCaps::runFormActivate);
}

// The window paints while it handles its exposure, before this queued call.
bool TFormCadCaps::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        watched->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &TFormCadCaps::runFormActivate, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void TFormCadCaps::runFormActivate() {
    if (activated_ || !isVisible())
        return;
    activated_ = true;
    // The activation's steps start from the state creation left, so that
    // one that fails (its error shown over the window) leaves no login
    // panel behind it.
    PainelComponentes->setVisible(true);
    PainelLogin->setVisible(false);
    FormActivate();
}

void TFormCadCaps::FormActivate() {
    DM->Componentes.open();
    applyScreenColor();
    platform::keepDisabledTextReadable(PainelComponentes);
    PainelComponentes->setVisible(true);
    DisableEditFields();
    DM2->CotDolar.open();
    QString refusal;
    if (DM2->CotDolar.isEmpty())
        refusal = QStringLiteral("Favor informar o Fator de Ajuste no módulo \"Tabelas\" antes de prosseguir.");
    else if (DM2->CotDolarCOTDOLAR->asFloat() == 0) // a null reads as 0
        refusal = QStringLiteral("Favor informar o Fator de Ajustre no módulo \"Tabelas\" antes de prosseguir.");
    if (!refusal.isEmpty()) {
        platform::showMessage(refusal);
        DM->Componentes.close();
        DM2->CotDolar.close();
        close();
        return;
    }
    DM2->CotDolar.close();
    DisableMainButtons();
    SessionState.setUserName(GetWindowsUserName());
    EditNome->setText(SessionState.userName);
    PainelLogin->setGeometry(152, 109, 331, 130);
    PainelLogin->setVisible(true);
    if (EditNome->isEnabled() && EditNome->isVisible())
        EditNome->setFocus();
    dbcontrols::setCancelButton(this, BotCancSenha);
    DBNavigator1->setEnabled(false);
    DBEdit1->setEnabled(false);
    PainelComponentes->setVisible(false);
}

void TFormCadCaps::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TFormCadCaps::FormClose() {
    EnableEditFields();
    if (DM)
        DM->Componentes.close();
    if (DM2)
        DM2->CotDolar.close();
}

void TFormCadCaps::DisableMainButtons() {
    for (QPushButton* b : {botgradecomp, botsinonimos, BotPesqcomp, BotFichaTec, BotFecharComp})
        b->setEnabled(false);
}

void TFormCadCaps::EnableMainButtons() {
    for (QPushButton* b : {BotFecharComp, botgradecomp, BotPesqcomp, BotFichaTec, botsinonimos})
        b->setEnabled(true);
}

void TFormCadCaps::DisableEditFields() {
    DBEdit1->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit7, DBEdit8, DBEdit9, DBEdit50, DBEditUnid, DBCBGrupo,
             DBEditFornecedor, DBComboBox2, DBECValidade, DBEditValidadeProdManip})
        w->setEnabled(false);
}

void TFormCadCaps::EnableEditFields() {
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5, DBEdit7, DBEdit8, DBEdit9, DBEdit50, DBEditUnid, DBCBGrupo,
             DBEditFornecedor, DBComboBox2, DBECValidade, DBEditValidadeProdManip})
        w->setEnabled(true);
}

bool TFormCadCaps::RegistryVisible() const { return PainelComponentes->isVisible(); }

void TFormCadCaps::FocusDescription() { PainelComponentes->FocusDescription(false); }

void TFormCadCaps::FocusDescriptionWritable() { PainelComponentes->FocusDescription(true); }

void TFormCadCaps::ShowRegistry() { PainelComponentes->setVisible(true); }

void TFormCadCaps::ReadyForBrowsing() {
    dbcontrols::setCancelButton(this, BotFecharComp);
    DBNavigator1->setEnabled(true);
    DBEdit1->setEnabled(true);
    DBEdit1->setFocus();
}

void TFormCadCaps::SetCaption(const QString& caption) { setWindowTitle(caption); }

void TFormCadCaps::CloseWindow() { close(); }

void TFormCadCaps::BotFecharCompClick() { close(); }
