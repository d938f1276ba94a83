#include "SearchPanel.h"

#include "ui_SearchPanel.h"

#include "ComponentChoices.h"
#include "ComponentPanel.h"
#include "SynonymChoices.h"

#include "data/MainWindowLink.h"
#include "data/TextRoutines.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "dbcontrols/DataBinding.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"
#include "sqlclient/Values.h"

namespace {

void enableMainButtons() {
    if (MainWindowLink)
        MainWindowLink->EnableMainButtons();
}

// Makes the component that found's current row names (by CODIGO) the
// current one. A code missing from the registry's rows leaves the current
// component where it is.
void locateComponent(const sqlclient::ClientDataSet& found) {
    DM->Componentes.locate(QStringLiteral("CODIGO"), found.fieldByName(QStringLiteral("CODIGO"))->value());
}

} // namespace

TSearchPanel::TSearchPanel(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TSearchPanel>()) {
    ui_->setupUi(this);
    // The box takes the system's tooltip colour, which a form file can
    // only name as a fixed colour.
    setBackgroundRole(QPalette::ToolTipBase);
    Label41 = ui_->Label41;
    NomeComponente = ui_->NomeComponente;
    NomeComponente->onKeyPress = [this](QChar& key) { NomeComponenteKeyPress(key); };
}

TSearchPanel::~TSearchPanel() = default;

void TSearchPanel::attach(TComponentPanel* screen, TComponentChoices* components, TSynonymChoices* synonyms) {
    screen_ = screen;
    components_ = components;
    synonyms_ = synonyms;
    connect(screen->BotPesqcomp, &QPushButton::clicked, this, platform::reported([this] { BotPesqcompClick(); }));
    connect(components->AceitaComp, &QPushButton::clicked, this, platform::reported([this] { AceitaCompClick(); }));
    connect(components->AbandonaPesqComp, &QPushButton::clicked, this, platform::reported([this] { AbandonaPesqCompClick(); }));
    components->GradeCompNomes->onKeyPress = [this](QChar& key) { GradeCompNomesKeyPress(key); };
    connect(synonyms->BitBtn10, &QPushButton::clicked, this, platform::reported([this] { BitBtn10Click(); }));
    connect(synonyms->BitBtn11, &QPushButton::clicked, this, platform::reported([this] { BitBtn11Click(); }));
}

void TSearchPanel::BotPesqcompClick() {
    // The data module comes after the window, so the lists meet their data here.
    dbcontrols::bindDataControls(components_, {&DM->DS_CompNome});
    dbcontrols::bindDataControls(synonyms_, {&DM->DS_SinoNome});
    formerDefault_ = dbcontrols::defaultButton(this);
    // Esc is the box's own while it is open.
    dbcontrols::setCancelButton(this, nullptr);
    setGeometry(81, 73, 641, 98);
    show();
    if (MainWindowLink)
        MainWindowLink->DisableMainButtons();
    // The text of the previous search stays, to be corrected or searched again.
    NomeComponente->setEnabled(true);
    if (NomeComponente->isVisible() && NomeComponente->isEnabled())
        NomeComponente->setFocus();
}

void TSearchPanel::NomeComponenteKeyPress(QChar& key) {
    if (key == u'\r') {
        key = QChar();
        if (NomeComponente->text().isEmpty())
            closeSearch();
        else
            SearchComponentByName();
    } else if (key == QChar(27)) {
        key = QChar();
        closeSearch();
    }
}

void TSearchPanel::SearchComponentByName() {
    const QString text = NormalizeDescription(NomeComponente->text());
    NomeComponente->setText(text);
    // The text goes into the statement as a literal (its quotes doubled) so
    // that the engine uses the index of the prefix, and the user's % and _
    // keep their meaning as wildcards.
    const QString pattern = sqlclient::escapeQuotes(text);

    sqlclient::ClientDataSet& components = DM->CompNome;
    components.close();
    DM->SQLDS_CompNome.setCommandText(QStringLiteral("select CODIGO, COMPONENTE, GRUPO, UNID from COMPONEN where "
                                                     "COMPONENTE LIKE '") +
                                      pattern + QStringLiteral("%' and GRUPO = 'FLO' order by COMPONENTE"));
    components.open();
    if (components.recordCount() == 1) {
        locateComponent(components);
        closeSearch();
        return;
    }
    if (components.recordCount() > 1) {
        showChoices(components_, QRect(13, 72, 548, 464), components_->AceitaComp, components_->AbandonaPesqComp,
                    components_->GradeCompNomes);
        return;
    }

    // Synonyms are consulted only when no description matches.
    sqlclient::ClientDataSet& synonyms = DM->SinoNome;
    synonyms.close();
    DM->SQLDS_SinoNome.setCommandText(QStringLiteral("select CODIGO, APELIDO, GRUPO from SINONIMO where APELIDO "
                                                     "LIKE '") +
                                      pattern + QStringLiteral("%' and GRUPO = 'FLO' order by APELIDO"));
    synonyms.open();
    if (synonyms.recordCount() == 1) {
        locateComponent(synonyms);
        closeSearch();
        return;
    }
    if (synonyms.recordCount() > 1) {
        showChoices(synonyms_, QRect(107, 80, 366, 321), synonyms_->BitBtn10, synonyms_->BitBtn11,
                    synonyms_->GradeSinoNomes);
        return;
    }

    synonyms.close();
    components.close();
    platform::showMessage(QStringLiteral("Não foi encontrado nenhum componente com a descrição iniciada por \"") +
                          text + QStringLiteral("\"."));
    enableMainButtons();
}

void TSearchPanel::showChoices(QFrame* list, const QRect& geometry, QAbstractButton* accept, QAbstractButton* abandon,
                               QWidget* grid) {
    list->setGeometry(geometry);
    list->show();
    dbcontrols::setDefaultButton(this, accept);
    dbcontrols::setCancelButton(this, abandon);
    grid->setFocus();
    hide();
}

void TSearchPanel::AceitaCompClick() {
    locateComponent(DM->CompNome);
    closeSearch();
    DM->CompNome.close();
}

void TSearchPanel::AbandonaPesqCompClick() {
    closeSearch();
    DM->CompNome.close();
}

void TSearchPanel::GradeCompNomesKeyPress(QChar& key) {
    if (key == u'\r') {
        key = QChar();
        AceitaCompClick();
    } else if (key == QChar(27)) {
        key = QChar();
        AbandonaPesqCompClick();
    }
}

void TSearchPanel::BitBtn10Click() {
    locateComponent(DM->SinoNome);
    closeSearch();
}

void TSearchPanel::BitBtn11Click() {
    closeSearch();
}

void TSearchPanel::closeSearch() {
    enableMainButtons();
    screen_->BotPesqcomp->setFocus();
    components_->hide();
    synonyms_->hide();
    hide();
    dbcontrols::setDefaultButton(this, formerDefault_);
    dbcontrols::setCancelButton(this, screen_->BotFecharComp);
}
