/*
 * Builds the login panel from its form, copies the form's widgets into the public pointers the
 * handlers use, and wires the edits' exit and key hooks and both buttons to those handlers, the
 * clicks through platform::reported. The panel starts hidden; the main window shows it.
 */
#include "LoginPanel.h"

#include "ui_LoginPanel.h"

#include "data/MainWindowLink.h"
#include "platform/ErrorReport.h"

TLoginPanel::TLoginPanel(TMainWindowLink* window, QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TLoginPanel>()), window_(window) {
    setObjectName(QStringLiteral("PainelLogin"));
    ui_->setupUi(this);
    // The panel keeps the button face whatever colour the window takes from
    // QUINTARA.INI; the title bar's colours are fixed in the form.
    setBackgroundRole(QPalette::Button);

    // The pointers are set before the hooks below are installed through them.
    Panel48 = ui_->Panel48;
    Bevel10 = ui_->Bevel10;
    Label216 = ui_->Label216;
    Label217 = ui_->Label217;
    EditNome = ui_->EditNome;
    EditSenhaU = ui_->EditSenhaU;
    BotOkSenha = ui_->BotOkSenha;
    BotCancSenha = ui_->BotCancSenha;

    EditNome->onExit = [this] { EditNomeExit(); };
    EditNome->onKeyPress = [this](QChar& key) { EditNomeKeyPress(key); };
    EditSenhaU->onKeyPress = [this](QChar& key) { EditSenhaUKeyPress(key); };
    connect(BotOkSenha, &QPushButton::clicked, this, platform::reported([this] { BotOkSenhaClick(); }));
    connect(BotCancSenha, &QPushButton::clicked, this, platform::reported([this] { BotCancSenhaClick(); }));
    hide();
}

// The cast gives null when the parent is not a TMainWindowLink, and window_ is then null.
TLoginPanel::TLoginPanel(QWidget* parent) : TLoginPanel(dynamic_cast<TMainWindowLink*>(parent), parent) {}

TLoginPanel::~TLoginPanel() = default;
