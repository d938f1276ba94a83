// The rules of the floral systems' list: a system added or deleted in the
// list is written to SISTEMASFLORAIS at once, a new one with the next ID
// and the next display order, so that the next list shows what this one
// showed. A name left blank is no system and is dropped.

#include "udm.h"

#include "platform/Abort.h"
#include "platform/Messages.h"

using sqlclient::ClientDataSet;

namespace {

QString refusalMessage(sqlclient::Change::Kind kind, const QString& reason) {
    switch (kind) {
    case sqlclient::Change::Insert:
        return QStringLiteral("O novo sistema não foi gravado na Tabela de Sistemas:\r") + reason;
    case sqlclient::Change::Modify:
        return QStringLiteral("A alteração do sistema não foi gravada na Tabela de Sistemas:\r") + reason;
    case sqlclient::Change::Delete:
        break;
    }
    return QStringLiteral("O sistema não foi excluído da Tabela de Sistemas:\r") + reason +
           QStringLiteral("\rEle continua na lista.");
}

} // namespace

void TDM::bindFloralSystemRules() {
    Sistemas.beforePost = [this](ClientDataSet&) { SistemasBeforePost(); };
    Sistemas.afterPost = [this](ClientDataSet&) { SistemasAfterPost(); };
    Sistemas.afterDelete = [this](ClientDataSet&) { SistemasAfterDelete(); };
}

void TDM::NextFloralSystemKeys() {
    SQLQuery1.close();
    SQLQuery1.setSql(QStringLiteral("select coalesce(max(ID), 0) + 1 as NOVOID, coalesce(max(ORDEM), 0) + 1 as "
                                    "NOVAORDEM from SISTEMASFLORAIS"));
    SQLQuery1.open();
    const int id = SQLQuery1.fieldByName(QStringLiteral("NOVOID"))->asInteger();
    const int order = SQLQuery1.fieldByName(QStringLiteral("NOVAORDEM"))->asInteger();
    SQLQuery1.close();
    Sistemas.fieldByName(QStringLiteral("ID"))->setAsInteger(id);
    Sistemas.fieldByName(QStringLiteral("ORDEM"))->setAsInteger(order);
}

void TDM::SistemasBeforePost() {
    if (SistemasSISTEMAFLORAL->asString().trimmed().isEmpty()) {
        Sistemas.cancel();
        platform::abortSilently();
    }
    if (Sistemas.state() == ClientDataSet::State::Insert)
        NextFloralSystemKeys();
}

bool TDM::applySistemas() {
    for (int attempt = 0;; ++attempt) {
        if (Sistemas.applyUpdates(0) == 0)
            return true;
        const sqlclient::ApplyError error = Sistemas.lastApplyErrors().front();
        const sqlclient::Change::Kind kind = Sistemas.appliedChangeKind(error.change);
        // Another workstation may have taken the same ID meanwhile.
        if (kind == sqlclient::Change::Insert && error.isUniqueViolation() && attempt < 5) {
            ClientDataSet::EventsBlocked quiet(Sistemas);
            Sistemas.restoreRefused(error.change);
            NextFloralSystemKeys();
            Sistemas.post();
            continue;
        }
        // Handed back: a refused new or changed name is pending again, a
        // refused deletion puts the system back.
        Sistemas.restoreRefused(error.change);
        platform::showError(refusalMessage(kind, error.message));
        return false;
    }
}

void TDM::SistemasAfterPost() {
    if (applySistemas())
        Sistemas.refresh();
}

void TDM::SistemasAfterDelete() {
    applySistemas();
}
