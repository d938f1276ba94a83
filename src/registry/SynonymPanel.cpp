/*
 * Edits the current component's synonyms in DM->Sinonimos. botsinonimosClick opens the panel and
 * must come first, since saving and reloading expect the data set to be open. Enter in the grid
 * runs SaveSynonym, which normalises the typed text and cuts it to 50 characters. It refuses the
 * text when it equals a registered component's description, and stores it otherwise. Every save
 * ends by rereading the list for the current component's CODIGO. Closing the panel closes the data
 * set and gives the main buttons back.
 */
#include "SynonymPanel.h"

#include "ui_SynonymPanel.h"

#include "data/MainWindowLink.h"
#include "data/TextRoutines.h"
#include "data/udm.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"
#include "sqlclient/Values.h"

#include <exception>

TSynonymPanel::TSynonymPanel(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TSynonymPanel>()) {
    ui_->setupUi(this);
    Panel22 = ui_->Panel22;
    GradeSinonimos = ui_->GradeSinonimos;
    BotFechSinon = ui_->BotFechSinon;
    Bevel63 = ui_->Bevel63;
    Label302 = ui_->Label302;
    Label303 = ui_->Label303;
    Label304 = ui_->Label304;
    Label305 = ui_->Label305;

    GradeSinonimos->setColumns({{QStringLiteral("APELIDO"), QStringLiteral("Sinônimo"), 250}});
    GradeSinonimos->onKeyPress = [this](QChar& key) { GradeSinonimosKeyPress(key); };
    connect(BotFechSinon, &QPushButton::clicked, this, platform::reported([this] { BotFechSinonClick(); }));
}

TSynonymPanel::~TSynonymPanel() = default;

void TSynonymPanel::botsinonimosClick() {
    if (MainWindowLink)
        MainWindowLink->DisableMainButtons();
    setGeometry(55, 130, 439, 235);
    sqlclient::ClientDataSet& synonyms = DM->Sinonimos;
    // The list is opened only when closed, so an open list keeps the rows and position of its last
    // reading.
    if (!synonyms.active())
        synonyms.open();
    show();
    raise();
    // A component without synonyms starts with a new row to type into.
    if (synonyms.fieldByName(QStringLiteral("Codigo"))->asString() != DM->ComponentesCODIGO->asString())
        synonyms.append();
    if (GradeSinonimos->isVisible() && GradeSinonimos->isEnabled())
        GradeSinonimos->setFocus();
}

void TSynonymPanel::GradeSinonimosKeyPress(QChar& key) {
    if (key != u'\r')
        return;
    // Clearing the key keeps the grid from acting on the Enter itself.
    key = QChar();
    SaveSynonym();
    // The list is read again under the cell's editor: the grid keeps the
    // focus for the next synonym.
    if (GradeSinonimos->isVisible() && GradeSinonimos->isEnabled())
        GradeSinonimos->setFocus();
}

void TSynonymPanel::SaveSynonym() {
    sqlclient::ClientDataSet& synonyms = DM->Sinonimos;
    sqlclient::SqlQuery& query = DM->SQLQuery1;
    // Any stored row with no synonym is removed first, whichever component it belongs to.
    DM->sqlcon1.execute(QStringLiteral("Delete from Sinonimo where Apelido is null"));
    // The text is normalised before it is cut, so a text of 60 characters is stored, and checked
    // against the components, as its first 50.
    const QString synonym = NormalizeDescription(synonyms.fieldByName(QStringLiteral("Apelido"))->asString()).left(50);

    if (synonym.trimmed().isEmpty()) {
        // Nothing typed: a new row is dropped, a stored one keeps its text.
        synonyms.cancel();
    } else {
        query.close();
        // The check is an equality, not LIKE, so only a description identical to the synonym
        // blocks it; escapeQuotes doubles the quotes in the literal.
        query.setSql(QStringLiteral("Select Componente from Componen where Componente = '") +
                     sqlclient::escapeQuotes(synonym) + QStringLiteral("'"));
        query.open();
        // An empty result yields an empty string, which can never equal the synonym, because a
        // blank synonym took the other branch.
        const QString component =
            query.isEmpty() ? QString() : query.fieldByName(QStringLiteral("Componente"))->asString();
        if (component == synonym) {
            platform::showMessage(QStringLiteral("\"") + synonym +
                                  QStringLiteral("\" é um componente já cadastrado e não pode ser usado como "
                                                 "sinônimo de outro componente"));
            removeCurrentSynonym();
        } else {
            try {
                // edit() does nothing on a row already being edited or inserted, and on an empty
                // list it starts an insert. Codigo and Grupo are always taken from the current
                // component.
                synonyms.edit();
                synonyms.fieldByName(QStringLiteral("Apelido"))->setAsString(synonym);
                synonyms.fieldByName(QStringLiteral("Codigo"))->setAsString(DM->ComponentesCODIGO->asString());
                synonyms.fieldByName(QStringLiteral("Grupo"))->setAsString(DM->ComponentesGRUPO->asString());
                synonyms.post();
            } catch (const std::exception&) {
                platform::showMessage(QStringLiteral("Não foi possível cadastrar <") + synonym +
                                      QStringLiteral("> como sinônimo de ") + DM->ComponentesCOMPONENTE->asString());
                // Cancelling discards the buffer; a row being inserted disappears with it.
                synonyms.cancel();
            }
        }
    }
    // The reload runs on every path: after a store, a refusal, a failed post or a blank text.
    reloadSynonyms();
}

void TSynonymPanel::removeCurrentSynonym() {
    sqlclient::ClientDataSet& synonyms = DM->Sinonimos;
    // remove() on an empty list would throw, and cancel() does nothing outside editing, so both
    // cases end here quietly.
    if (synonyms.state() == sqlclient::ClientDataSet::State::Insert || synonyms.isEmpty()) {
        synonyms.cancel();
        return;
    }
    // The delete rule writes the deletion to the database.
    synonyms.remove();
}

void TSynonymPanel::reloadSynonyms() {
    // The query of the component check is released before the list is read again.
    DM->SQLQuery1.close();
    sqlclient::ClientDataSet& synonyms = DM->Sinonimos;
    synonyms.close();
    // The list is filtered by the current component's code, with its quotes doubled.
    DM->SQLDS_Sinonimos.setCommandText(QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO where CODIGO = '") +
                                       sqlclient::escapeQuotes(DM->ComponentesCODIGO->asString()) +
                                       QStringLiteral("'"));
    synonyms.open();
}

void TSynonymPanel::BotFechSinonClick() {
    // Closing drops the cached rows, so the next opening reads them anew.
    DM->Sinonimos.close();
    hide();
    if (MainWindowLink)
        MainWindowLink->EnableMainButtons();
}
