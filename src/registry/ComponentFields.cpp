// The component panel's field handlers: Enter moves on as Tab does, the
// description is normalised and guarded, the unit is kept in lower case
// and the fields that highlight their focus change colour.

#include "ComponentPanel.h"

#include "ui_ComponentPanel.h"

#include "data/ManualSubject.h"
#include "data/TextRoutines.h"
#include "data/udm.h"
#include "dbcontrols/Colors.h"
#include "dbcontrols/FocusMove.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"
#include "sqlclient/Values.h"

namespace {

// The common key handler: Enter is swallowed and the focus moves on.
void enterMovesOn(QWidget* control, QChar& key) {
    if (key != u'\r')
        return;
    key = QChar();
    dbcontrols::selectNext(control);
}

} // namespace

void TComponentPanel::bindHandlers() {
    DBEdit1->onEnter = [this] { DBEdit1Enter(); };
    DBEdit1->onKeyPress = [this](QChar& key) { DBEdit1KeyPress(key); };
    DBEdit1->onExit = [this] { DBEdit1Exit(); };
    DBEdit50->onKeyPress = [this](QChar& key) { DBEdit50KeyPress(key); };
    DBEdit14->onKeyPress = [this](QChar& key) { DBEdit14KeyPress(key); };
    DBEdit14->onEnter = [this] { DBEdit14Enter(); };
    DBEdit14->onExit = [this] { DBEdit14Exit(); };
    DBCBGrupo->onKeyPress = [this](QChar& key) { DBCBGrupoKeyPress(key); };
    DBCBGrupo->onEnter = [this] { DBCBGrupoEnter(); };
    DBCBGrupo->onExit = [this] { DBCBGrupoExit(); };
    DBEditUnid->onKeyPress = [this](QChar& key) { DBEditUnidKeyPress(key); };
    DBEditUnid->onExit = [this] { DBEditUnidExit(); };
    DBNavigator1->onEnter = [this] { DBNavigator1Enter(); };
}

void TComponentPanel::FocusDescription(bool writable) {
    if (!DBEdit1->isEnabled() || !DBEdit1->isVisible())
        return;
    DBEdit1->setFocus();
    if (writable)
        DBEdit1->setReadOnly(false);
}

void TComponentPanel::DBEdit1Enter() {
    DBEdit1->setText(NormalizeDescription(DBEdit1->text()));
    DBEdit1->selectAll();
    DBEdit1->setReadOnly(true);
}

void TComponentPanel::DBEdit1KeyPress(QChar& key) {
    if (key != u'\r')
        return;
    // The panel is unlocked exactly when DBEdit2 is enabled.
    if (DBEdit2->isEnabled()) {
        key = QChar();
        DBEdit1->setText(NormalizeDescription(DBEdit1->text()));
        dbcontrols::selectNext(DBEdit1);
    } else {
        platform::showMessage(QStringLiteral("Para alterar os dados deste registro, primeiro\rdê um clique no "
                                             "sétimo botão do Navegador para\rcolocar o arquivo em modo de edição."));
    }
}

void TComponentPanel::DBEdit1Exit() {
    if (!DBEdit50->text().isEmpty() && DBEdit1->text().isEmpty()) {
        platform::showMessage(QStringLiteral("Favor digitar a Descrição do Produto."));
        DBEdit1->setFocus();
        DBEdit1->setReadOnly(false);
    }
}

void TComponentPanel::DBEdit50KeyPress(QChar& key) { enterMovesOn(DBEdit50, key); }

void TComponentPanel::DBEdit14KeyPress(QChar& key) { enterMovesOn(DBEdit14, key); }

void TComponentPanel::DBCBGrupoKeyPress(QChar& key) { enterMovesOn(DBCBGrupo, key); }

void TComponentPanel::DBEditUnidKeyPress(QChar& key) { enterMovesOn(DBEditUnid, key); }

void TComponentPanel::DBCBGrupoEnter() { DBCBGrupo->setColor(dbcontrols::tooltipColor()); }

void TComponentPanel::DBCBGrupoExit() { DBCBGrupo->setColor(dbcontrols::windowColor()); }

void TComponentPanel::DBEdit14Enter() { DBEdit14->setColor(dbcontrols::tooltipColor()); }

// Leaving "Sistema" puts the component into edit mode; a name that is not
// exactly a known system's opens the list of systems at the nearest name.
void TComponentPanel::DBEdit14Exit() {
    DBEdit14->setColor(dbcontrols::windowColor());
    if (!DM || !DM->Componentes.active())
        return;
    DM->Componentes.edit();
    if (DBEdit14->text().isEmpty())
        return;
    DBEdit14->setText(CapitalizeName(DBEdit14->text()));
    const QString name = DBEdit14->text();
    QString stored;
    try {
        DM->SQLQuery1.close();
        DM->SQLQuery1.setSql(QStringLiteral("Select * from SISTEMASFLORAIS where SISTEMAFLORAL = '") +
                             sqlclient::escapeQuotes(name) + QStringLiteral("'"));
        DM->SQLQuery1.open();
        if (!DM->SQLQuery1.isEmpty())
            stored = DM->SQLQuery1.fieldByName(QStringLiteral("SISTEMAFLORAL"))->asString();
        DM->SQLQuery1.close();
    } catch (const std::exception&) {
        return; // no lookup, no list: the typed name stays
    }
    if (stored == name)
        return;
    ui_->Painel_Opcoes_de_Sistemas_Florais->OpenList(name);
}

void TComponentPanel::DBEditUnidExit() { DBEditUnid->setText(platform::asciiLower(DBEditUnid->text())); }

void TComponentPanel::DBNavigator1Enter() { SetManualSubject(QStringLiteral("NAVEGADOR")); }
