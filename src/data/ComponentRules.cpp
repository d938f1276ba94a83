// The record rules of the component registry: what happens around every
// insert, edit, post, cancel and delete of a floral component, and the
// synonyms and manual pages that follow them.

#include "MainWindowLink.h"
#include "TextRoutines.h"
#include "udm.h"

#include "platform/Abort.h"
#include "platform/Messages.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>

using sqlclient::ClientDataSet;

namespace {

QString codeText(qint64 code) { return QStringLiteral("%1").arg(code, 6, 10, QLatin1Char('0')); }

const QString kBlank = QStringLiteral("Descrição e/ou Código em branco. Cadastro será Cancelado.");

void enterEditingState() {
    if (!MainWindowLink)
        return;
    MainWindowLink->DisableMainButtons();
    MainWindowLink->EnableEditFields();
    MainWindowLink->FocusDescriptionWritable();
}

void enterBrowsingState() {
    if (!MainWindowLink)
        return;
    MainWindowLink->DisableEditFields();
    MainWindowLink->EnableMainButtons();
}

} // namespace

void TDM::bindRules() {
    const auto bind = [this](ClientDataSet::Handler& event, void (TDM::*rule)()) {
        event = [this, rule](ClientDataSet&) { (this->*rule)(); };
    };
    bind(Componentes.beforeInsert, &TDM::ComponentesBeforeInsert);
    bind(Componentes.afterInsert, &TDM::ComponentesAfterInsert);
    bind(Componentes.beforeEdit, &TDM::ComponentesBeforeEdit);
    bind(Componentes.beforePost, &TDM::ComponentesBeforePost);
    Componentes.onPostError = [this](ClientDataSet&, const sqlclient::SqlError& e) { ComponentesPostError(e); };
    bind(Componentes.afterPost, &TDM::ComponentesAfterPost);
    bind(Componentes.afterCancel, &TDM::ComponentesAfterCancel);
    bind(Componentes.afterDelete, &TDM::ComponentesAfterDelete);
    bind(Componentes.afterScroll, &TDM::ComponentesAfterScroll);
    bind(Componentes.beforeClose, &TDM::ComponentesBeforeClose);
    // A component's synonyms are deleted in the same transaction as the
    // component: a deletion the database refuses keeps them.
    DSP_Componen.beforeUpdateRecord = [this](sqlclient::Transaction& tr, const sqlclient::FieldDefs& defs,
                                             const sqlclient::Change& change) {
        deleteSynonymsWithComponent(tr, defs, change);
    };
    for (ClientDataSet* synonyms : {&Sinonimos, &SinoNome}) {
        bind(synonyms->afterInsert, &TDM::SinonimosAfterInsert);
        bind(synonyms->afterPost, &TDM::SinonimosAfterPost);
        bind(synonyms->afterDelete, &TDM::SinonimosAfterDelete);
    }
    bind(Tutorial.afterPost, &TDM::TutorialAfterPost);
    bind(Tutorial.afterDelete, &TDM::TutorialAfterDelete);
    bindFloralSystemRules();
}

qint64 TDM::LastComponentCode() {
    // Codes made only of digits, compared as numbers: compared as text,
    // 99999 would pass for larger than 100000. The expression is the one
    // of the schema's descending index, so the engine reads one entry.
    SQLQuery1.close();
    SQLQuery1.setSql(QStringLiteral("select max(iif(CODIGO similar to '[0-9]{1,18}', cast(CODIGO as bigint), null)) "
                                    "as UltCod from Componen"));
    SQLQuery1.open();
    bool ok = false;
    const qint64 last = SQLQuery1.fieldByName(QStringLiteral("UltCod"))->asString().toLongLong(&ok);
    return ok ? last : 0;
}

void TDM::ComponentesBeforeInsert() { enterEditingState(); }

void TDM::ComponentesAfterInsert() {
    ComponentesCODIGO->setAsString(codeText(LastComponentCode() + 1));
    ComponentesGRUPO->setAsString(QStringLiteral("FLO"));
    ComponentesUNID->setAsString(QStringLiteral("gts"));
    Componentes.fieldByName(QStringLiteral("UNID_VENDA"))->setAsString(QStringLiteral("gts"));
    Componentes.fieldByName(QStringLiteral("DIVISORUNID"))->setAsInteger(1);
    Componentes.fieldByName(QStringLiteral("USAR_FORMPRECO"))->setAsString(QStringLiteral("N"));
    Componentes.fieldByName(QStringLiteral("FATORCORRECAO"))->setAsInteger(1);
    Componentes.fieldByName(QStringLiteral("FATORDILUICAO"))->setAsInteger(1);
    Componentes.fieldByName(QStringLiteral("DENSIDADE"))->setAsInteger(1);
    ComponentesGRUPOF->setAsString(QStringLiteral("S"));
    Componentes.fieldByName(QStringLiteral("USOCONTINUO"))->setAsString(QStringLiteral("N"));
    Componentes.fieldByName(QStringLiteral("USAEXCIPIENTE"))->setAsString(QStringLiteral("N"));
    Componentes.fieldByName(QStringLiteral("CONTROLADA"))->setAsString(QStringLiteral("Não"));
    if (MainWindowLink)
        MainWindowLink->FocusDescription();
}

void TDM::ComponentesBeforeEdit() {
    if (!MainWindowLink || !MainWindowLink->RegistryVisible())
        return;
    enterEditingState();
}

void TDM::ComponentesBeforePost() {
    // The controls have written their text into the fields by now; the
    // description shows again normalised.
    const QString description = NormalizeDescription(ComponentesCOMPONENTE->asString());
    if (description != ComponentesCOMPONENTE->asString())
        ComponentesCOMPONENTE->setAsString(description);
    const QString code = ComponentesCODIGO->asString();
    // A description of blanks alone is as blank as an empty one.
    if (description.trimmed().isEmpty() || code.isEmpty()) {
        platform::showMessage(kBlank);
        Componentes.cancel();
        platform::abortSilently();
    }
}

void TDM::ComponentesPostError(const sqlclient::SqlError& error) { platform::showMessage(error.message()); }

namespace {

// What the user is told when the database refuses a component, and what
// the user can do about it.
QString refusalMessage(const sqlclient::ApplyError& error, sqlclient::Change::Kind kind) {
    using Conflict = sqlclient::ApplyError::Conflict;
    switch (kind) {
    case sqlclient::Change::Insert:
        return QStringLiteral("O novo componente não foi gravado no banco de dados:\r") + error.message +
               QStringLiteral("\rO que foi digitado continua na tela: grave de novo ou cancele a inclusão.");
    case sqlclient::Change::Modify:
        if (error.conflict == Conflict::Changed)
            return QStringLiteral("A alteração do componente não foi gravada: outra estação alterou os mesmos dados "
                                  "deste componente enquanto você o editava.\rO que foi digitado continua na tela: "
                                  "grave de novo para ficar com a sua alteração ou cancele para ver o componente como "
                                  "a outra estação o deixou.");
        if (error.conflict == Conflict::Deleted)
            return QStringLiteral("A alteração do componente não foi gravada: outra estação excluiu este componente "
                                  "enquanto você o editava.\rO que foi digitado continua na tela para consulta; "
                                  "cancele a alteração.");
        return QStringLiteral("A alteração do componente não foi gravada no banco de dados:\r") + error.message +
               QStringLiteral("\rO que foi digitado continua na tela: grave de novo ou cancele para voltar ao "
                              "componente como estava.");
    case sqlclient::Change::Delete:
        break;
    }
    return QStringLiteral("O componente não foi excluído do banco de dados:\r") + error.message +
           QStringLiteral("\rEle continua no cadastro.");
}

// How long a new component keeps taking the next code while other
// workstations take the same ones first.
constexpr qint64 kCodeClashMilliseconds = 5000;

// A short pause of random length, so that the workstations that met on one
// code do not all meet again on the next. It shrinks as the clashes of one
// row add up: a workstation that lost many times goes before those that
// have just begun to clash, so none of them waits for ever.
void pauseAfterClash(int clashes) {
    const int ceiling = std::max(1, 10 - clashes);
    QThread::msleep(QRandomGenerator::global()->bounded(ceiling) + 1);
}

} // namespace

bool TDM::applyComponentes() {
    QElapsedTimer clock;
    clock.start();
    for (int clashes = 0;; ++clashes) {
        if (Componentes.applyUpdates(0) == 0)
            return true;
        const sqlclient::ApplyError error = Componentes.lastApplyErrors().front();
        const sqlclient::Change::Kind kind = Componentes.appliedChangeKind(error.change);
        // Another workstation may have stored the same new code meanwhile:
        // the refused row takes the next free code and is written again,
        // until it is written or the time is up. A clash that leaves the
        // next code where it was is not about the code, and is told at once.
        if (kind == sqlclient::Change::Insert && error.isUniqueViolation()) {
            bool retry = false;
            {
                ClientDataSet::EventsBlocked quiet(Componentes);
                Componentes.restoreRefused(error.change);
                const QString next = codeText(LastComponentCode() + 1);
                if (next != ComponentesCODIGO->asString() && clock.elapsed() < kCodeClashMilliseconds) {
                    ComponentesCODIGO->setAsString(next);
                    Componentes.post();
                    retry = true;
                }
            }
            if (retry) {
                pauseAfterClash(clashes);
                continue;
            }
            ComponentesAfterScroll();
        } else {
            // The refused change leaves the log, so it holds back nothing
            // after it: a refused post is pending again with what was typed,
            // a refused delete puts the row back.
            Componentes.restoreRefused(error.change);
        }
        if (kind == sqlclient::Change::Delete && error.conflict == sqlclient::ApplyError::Conflict::Deleted) {
            // Gone already, as the user wanted: the row leaves the screen too.
            platform::showMessage(QStringLiteral("O componente já tinha sido excluído por outra estação."));
            Componentes.refresh();
            return false;
        }
        if (kind != sqlclient::Change::Delete)
            enterEditingState();
        platform::showError(refusalMessage(error, kind));
        return false;
    }
}

void TDM::ComponentesAfterPost() {
    enterBrowsingState();
    if (applyComponentes())
        Componentes.refresh();
}

void TDM::ComponentesAfterCancel() { enterBrowsingState(); }

void TDM::deleteSynonymsWithComponent(sqlclient::Transaction& tr, const sqlclient::FieldDefs& defs,
                                      const sqlclient::Change& change) {
    if (change.kind != sqlclient::Change::Delete)
        return;
    for (int i = 0; i < defs.size(); ++i)
        if (defs[i].name == QStringLiteral("CODIGO"))
            tr.execute(QStringLiteral("delete from Sinonimo where Codigo     = '") +
                       sqlclient::escapeQuotes((*change.original)[i].toString()) + QStringLiteral("'"));
}

void TDM::ComponentesAfterDelete() {
    if (applyComponentes())
        Componentes.refresh();
}

void TDM::ComponentesAfterScroll() {
    Sinonimos.close();
    SQLDS_Sinonimos.setCommandText(QStringLiteral("select APELIDO, CODIGO, GRUPO from SINONIMO where CODIGO = '") +
                                   sqlclient::escapeQuotes(ComponentesCODIGO->asString()) + QStringLiteral("'"));
    Sinonimos.open();
}

void TDM::ComponentesBeforeClose() {
    // Closing writes what was posted; an edit or insert never posted is
    // dropped.
    if (Componentes.editing()) {
        ClientDataSet::EventsBlocked quiet(Componentes);
        Componentes.cancel();
    }
    // What cannot be written is said before the window goes; the close
    // goes on. No refresh follows: its rows would be thrown away at once.
    try {
        if (Componentes.applyUpdates(0) > 0)
            platform::showError(QStringLiteral("Alterações não gravadas no banco de dados:\r") +
                                Componentes.lastApplyErrors().front().message);
    } catch (const platform::Abort&) {
    } catch (const sqlclient::SqlError& e) {
        platform::showError(QStringLiteral("Alterações não gravadas no banco de dados:\r") + e.message());
    }
}

void TDM::SinonimosAfterInsert() {
    Sinonimos.fieldByName(QStringLiteral("CODIGO"))->setAsString(ComponentesCODIGO->asString());
}

void TDM::SinonimosAfterPost() {
    // A synonym the database refuses (another component's, say) is taken off
    // the list, which shows what is stored again, and the refusal is raised
    // with the database's reason: it is neither shown as if stored nor left
    // in the log to hold back every re-read after it.
    if (Sinonimos.applyUpdates(0) > 0) {
        const QString text = QStringLiteral("Não foi possível cadastrar <") +
                             Sinonimos.fieldByName(QStringLiteral("APELIDO"))->asString() +
                             QStringLiteral("> como sinônimo de ") + ComponentesCOMPONENTE->asString() +
                             QStringLiteral(":\r") + Sinonimos.lastApplyErrors().front().message;
        Sinonimos.cancelUpdates();
        throw sqlclient::DatabaseError(text);
    }
    Sinonimos.refresh();
}

void TDM::SinonimosAfterDelete() { Sinonimos.applyUpdates(0); }

void TDM::TutorialAfterPost() {
    Tutorial.applyUpdates(1);
    Tutorial.refresh();
}

void TDM::TutorialAfterDelete() {
    Tutorial.applyUpdates(1);
    Tutorial.refresh();
}
