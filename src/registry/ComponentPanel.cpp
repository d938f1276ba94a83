#include "ComponentPanel.h"

#include <QFont>

namespace {

QFont arial13(bool bold = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(bold);
    return f;
}

} // namespace

TComponentPanel::TComponentPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("PainelComponentes"));
    setAutoFillBackground(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    DBNavigator1 = new dbcontrols::DBNavigator(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setGeometry(12, 10, 240, 45);

    botgradecomp = button("botgradecomp", QStringLiteral("&Tabela"), {256, 10, 94, 45});
    botsinonimos = button("botsinonimos", QStringLiteral("Si&nônimos"), {353, 10, 94, 45});
    BotPesqcomp = button("BotPesqcomp", QStringLiteral("Pes&quisar"), {450, 10, 112, 45});
    BotFichaTec = button("BotFichaTec", QStringLiteral("Fic&ha Técnica"), {565, 10, 112, 45});
    BotFecharComp = button("BotFecharComp", QStringLiteral("&Fechar"), {680, 10, 93, 45});

    DBEdit1 = edit("DBEdit1", "COMPONENTE", {208, 83, 510, 30}, QStringLiteral("Descrição"));
    DBEdit1->setMaxLength(40);
    QFont description(QStringLiteral("Arial Rounded MT Bold"));
    description.setPixelSize(19);
    description.setBold(true);
    DBEdit1->setFont(description);
    QPalette navy = DBEdit1->palette();
    navy.setColor(QPalette::Text, QColor(0, 0, 128));
    DBEdit1->setPalette(navy);
    DBEdit1->setToolTip(QStringLiteral("Consultar Descrição Padrao e Código DCB"));

    DBEdit50 = edit("DBEdit50", "CODIGO", {208, 117, 134, 24}, QStringLiteral("Código"));
    DBEdit50->setReadOnly(true);
    DBEdit50->setFocusPolicy(Qt::ClickFocus);
    DBEdit14 = edit("DBEdit14", "GRUPOPRECO", {208, 144, 365, 24}, QStringLiteral("Sistema"));

    DBCBGrupo = new dbcontrols::DBComboBox(this);
    DBCBGrupo->setObjectName(QStringLiteral("DBCBGrupo"));
    DBCBGrupo->setGeometry(208, 172, 46, 24);
    DBCBGrupo->setFont(arial13());
    DBCBGrupo->addItems({QStringLiteral("C"), QStringLiteral("S")});
    bindings_ << qMakePair(static_cast<QWidget*>(DBCBGrupo), QStringLiteral("GRUPOF"));
    label(QStringLiteral("Categoria"), DBCBGrupo, true);

    DBEditUnid = edit("DBEditUnid", "UNID", {208, 200, 43, 24}, QStringLiteral("Unidade"));
    DBEditUnid->setFocusPolicy(Qt::ClickFocus);

    DBEdit2 = edit("DBEdit2", "CUSTOUNITR", {459, 442, 134, 24}, QStringLiteral("Custo Unit. R$"), false);
    DBEdit8 = edit("DBEdit8", "MULTIPLICADOR", {459, 470, 121, 24}, QStringLiteral("Multiplicador"), false);
    DBEdit9 = edit("DBEdit9", "DIVISORUNID", {459, 498, 121, 24}, QStringLiteral("Divisor de Unidade"), false);
    DBComboBox2 = new dbcontrols::DBComboBox(this);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->setGeometry(195, 302, 70, 24);
    DBComboBox2->addItem(QStringLiteral("N"));
    DBComboBox2->setReadOnly(true);
    DBComboBox2->setFocusPolicy(Qt::ClickFocus);
    DBComboBox2->setToolTip(QStringLiteral("Usar parâmetros de formação de preço"));
    DBComboBox2->hide();
    bindings_ << qMakePair(static_cast<QWidget*>(DBComboBox2), QStringLiteral("USAR_FORMPRECO"));
    label(QStringLiteral("Usa Parâm. Form. Preço"), DBComboBox2, false);
    DBEdit5 = edit("DBEdit5", "LOTE", {195, 329, 138, 24}, QStringLiteral("Lote"), false);
    DBEditFornecedor = edit("DBEditFornecedor", "FORNECEDOR", {195, 357, 134, 24}, QStringLiteral("Fornecedor"), false);
    DBEditFornecedor->setReadOnly(true);
    DBEditFornecedor->setFocusPolicy(Qt::ClickFocus);
    DBECValidade = edit("DBECValidade", "VALIDADE", {195, 385, 98, 24}, QStringLiteral("Validade da Matéria Prima"),
                        false);
    DBECValidade->setFocusPolicy(Qt::ClickFocus);
    DBEditValidadeProdManip = edit("DBEditValidadeProdManip", "VALIDADEPRODMANIP", {195, 413, 70, 24},
                                   QStringLiteral("Validade após manipulado"), false);
    DBEdit3 = edit("DBEdit3", "ESTOQUECRITICO", {195, 441, 99, 24}, QStringLiteral("Estoque mínimo"), false);
    DBEdit4 = edit("DBEdit4", "ESTOQUEMAXIMO", {195, 469, 99, 24}, QStringLiteral("Estoque máximo"), false);
    DBEdit7 = edit("DBEdit7", "PRECOR", {195, 497, 121, 24}, QStringLiteral("Preço Unit. R$"), false);

    // Colours: the code and the locked extras take the panel's colour, the
    // unit the button face's.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit50), static_cast<QWidget*>(DBComboBox2),
                       static_cast<QWidget*>(DBEditFornecedor), static_cast<QWidget*>(DBECValidade)}) {
        w->setBackgroundRole(QPalette::Window);
        QPalette p = w->palette();
        p.setBrush(QPalette::Base, Qt::NoBrush);
        w->setPalette(p);
    }
    {
        QPalette p = DBEditUnid->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        DBEditUnid->setPalette(p);
    }

    // Tab order of the panel.
    QWidget* order[] = {DBNavigator1, DBEdit1,         DBEdit50,     DBEdit14,     DBCBGrupo, DBEditUnid,
                        DBEdit2,      DBEdit8,         DBEdit9,      DBComboBox2,  DBEdit5,   DBEditFornecedor,
                        DBECValidade, DBEditValidadeProdManip, DBEdit3, DBEdit4, DBEdit7};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    Panel9 = overlay("Panel9");
    PainelPesqComp = overlay("PainelPesqComp");
    PainelPesqSino = overlay("PainelPesqSino");
    PainelSinonimos = overlay("PainelSinonimos");
    PainelFichaTecnica = overlay("PainelFichaTecnica");
    pnlTabelaComp = overlay("pnlTabelaComp");
    Painel_Opcoes_de_Sistemas_Florais = overlay("Painel_Opcoes_de_Sistemas_Florais");
    PanelPesqFornec = overlay("PanelPesqFornec");
    PainelCompras = overlay("PainelCompras");
    PainelManual = overlay("PainelManual");

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    ManualdeOperao1 = PopupMenu1->addAction(QStringLiteral("Ajuda"));
    ManualdeOperao1->setObjectName(QStringLiteral("ManualdeOperao1"));
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(mapToGlobal(at)); });
    bindHandlers();
}

void TComponentPanel::bind(sqlclient::DataSource* source) {
    DBNavigator1->setDataSource(source);
    for (const auto& [control, field] : bindings_) {
        if (auto* e = qobject_cast<dbcontrols::DBEdit*>(control)) {
            e->setDataSource(source);
            e->setDataField(field);
        } else if (auto* c = qobject_cast<dbcontrols::DBComboBox*>(control)) {
            c->setDataSource(source);
            c->setDataField(field);
        }
    }
}

dbcontrols::DBEdit* TComponentPanel::edit(const char* name, const char* field, const QRect& geometry,
                                          const QString& caption, bool visible) {
    auto* e = new dbcontrols::DBEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setFont(arial13());
    e->setVisible(visible);
    bindings_ << qMakePair(static_cast<QWidget*>(e), QString::fromLatin1(field));
    label(caption, e, visible);
    return e;
}

QLabel* TComponentPanel::label(const QString& caption, const QWidget* control, bool visible) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QStringLiteral("Label") + control->objectName());
    l->setFont(arial13(true));
    l->adjustSize();
    l->move(control->x() - l->width() - 8, control->y() + (control->height() - l->height()) / 2);
    l->setVisible(visible);
    return l;
}

QPushButton* TComponentPanel::button(const char* name, const QString& caption, const QRect& geometry) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    b->setFocusPolicy(Qt::ClickFocus); // no tab stop
    b->setAutoDefault(false);
    return b;
}

QFrame* TComponentPanel::overlay(const char* name) {
    auto* f = new QFrame(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::Panel);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}
