#include "LoginPanel.h"

namespace {

QFont arialBold13() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    return f;
}

void colorText(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, color);
    p.setColor(QPalette::WindowText, color);
    w->setPalette(p);
}

} // namespace

TLoginPanel::TLoginPanel(TMainWindowLink* window, QWidget* parent) : QFrame(parent), window_(window) {
    setObjectName(QStringLiteral("PainelLogin"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(331, 130);

    Panel48 = new QLabel(QStringLiteral("Identificação do Usuário"), this);
    Panel48->setObjectName(QStringLiteral("Panel48"));
    Panel48->setGeometry(1, 1, 329, 26);
    Panel48->setAlignment(Qt::AlignCenter);
    Panel48->setFont(arialBold13());
    // A style sheet, so the window's colour set at activation never reaches it.
    Panel48->setStyleSheet(QStringLiteral("background-color: #000080; color: white;"));

    Bevel10 = new QFrame(this);
    Bevel10->setObjectName(QStringLiteral("Bevel10"));
    Bevel10->setGeometry(10, 33, 234, 89);
    Bevel10->setFrameStyle(QFrame::Box | QFrame::Sunken);

    Label216 = new QLabel(QStringLiteral("Nome"), this);
    Label216->setObjectName(QStringLiteral("Label216"));
    Label216->setFont(arialBold13());
    Label216->move(18, 51);
    Label216->adjustSize();
    Label217 = new QLabel(QStringLiteral("Senha"), this);
    Label217->setObjectName(QStringLiteral("Label217"));
    Label217->setFont(arialBold13());
    Label217->move(17, 82);
    Label217->adjustSize();

    EditNome = new dbcontrols::Edit(this);
    EditNome->setObjectName(QStringLiteral("EditNome"));
    EditNome->setGeometry(63, 48, 166, 24);
    EditNome->setFont(arialBold13());
    EditSenhaU = new dbcontrols::Edit(this);
    EditSenhaU->setObjectName(QStringLiteral("EditSenhaU"));
    EditSenhaU->setGeometry(63, 80, 73, 24);
    EditSenhaU->setFont(arialBold13());
    // Every typed character shows as '#'.
    EditSenhaU->setPasswordChar(u'#');

    BotOkSenha = new QPushButton(QStringLiteral("OK"), this);
    BotOkSenha->setObjectName(QStringLiteral("BotOkSenha"));
    BotOkSenha->setGeometry(250, 47, 69, 25);
    BotOkSenha->setAutoDefault(false);
    colorText(BotOkSenha, QColor(0, 0, 128));
    BotCancSenha = new QPushButton(QStringLiteral("Cancela"), this);
    BotCancSenha->setObjectName(QStringLiteral("BotCancSenha"));
    BotCancSenha->setGeometry(250, 76, 69, 25);
    BotCancSenha->setAutoDefault(false);
    colorText(BotCancSenha, Qt::red);

    EditNome->onExit = [this] { EditNomeExit(); };
    EditNome->onKeyPress = [this](QChar& key) { EditNomeKeyPress(key); };
    EditSenhaU->onKeyPress = [this](QChar& key) { EditSenhaUKeyPress(key); };
    connect(BotOkSenha, &QPushButton::clicked, this, [this] { BotOkSenhaClick(); });
    connect(BotCancSenha, &QPushButton::clicked, this, [this] { BotCancSenhaClick(); });

    setTabOrder(EditNome, EditSenhaU);
    setTabOrder(EditSenhaU, BotOkSenha);
    setTabOrder(BotOkSenha, BotCancSenha);
    hide();
}
