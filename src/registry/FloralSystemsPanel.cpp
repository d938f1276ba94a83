/*
 * Runs the floral systems list that "Sistema" opens. OpenList loads DM->Sistemas in alphabetical
 * order, binds the panel to it and stands at the nearest name. SelectFloralSystem writes the
 * current name into the component and closes the list, and BitBtn5Click closes it without a
 * choice. While the list is shown, BitBtn5 is the window's cancel button; showList saves the
 * previous one and hideList restores it. Insert and Delete in the grid add or remove systems, and
 * backToSelection returns the grid from editing to choosing.
 */
#include "FloralSystemsPanel.h"

#include "ui_FloralSystemsPanel.h"

#include "data/TextRoutines.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "dbcontrols/Colors.h"
#include "dbcontrols/DataBinding.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"

namespace {

// Ordered by SISTEMAFLORAL so that findNearest lands on the first name at or after the typed one.
const QString kAlphabetical =
    QStringLiteral("Select ID, SISTEMAFLORAL, DESCRICAO, ORDEM from SISTEMASFLORAIS order by SISTEMAFLORAL");

// Drops the list's pending change; the list goes on as it is when that fails.
void cancelPendingSystem() {
    try {
        DM->Sistemas.cancel();
    } catch (const std::exception&) {
    }
}

} // namespace

TFloralSystemsPanel::TFloralSystemsPanel(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TFloralSystemsPanel>()) {
    ui_->setupUi(this);
    Panel3 = ui_->Panel3;
    DBGrid6 = ui_->DBGrid6;
    BitBtn2 = ui_->BitBtn2;
    Label5 = ui_->Label5;
    BitBtn5 = ui_->BitBtn5;
    Label42 = ui_->Label42;

    // The panel and its grid take the tooltip background, a colour of the
    // system's.
    dbcontrols::setBackgroundColor(this, dbcontrols::tooltipColor());
    dbcontrols::setBackgroundColor(DBGrid6, dbcontrols::tooltipColor());
    DBGrid6->setColumns({{QStringLiteral("SISTEMAFLORAL"), QStringLiteral("Sistema Floral"), 350}});
    // Esc in the grid is the list's own (back to choosing), not Cancela's.
    dbcontrols::setWantsEscape(DBGrid6);
    DBGrid6->onKeyDown = [this](int& key, Qt::KeyboardModifiers modifiers) { DBGrid6KeyDown(key, modifiers); };
    DBGrid6->onKeyPress = [this](QChar& key) { DBGrid6KeyPress(key); };
    connect(BitBtn2, &QPushButton::clicked, this, platform::reported([this] { BitBtn2Click(); }));
    connect(BitBtn5, &QPushButton::clicked, this, platform::reported([this] { BitBtn5Click(); }));
}

TFloralSystemsPanel::~TFloralSystemsPanel() = default;

void TFloralSystemsPanel::setFields(QWidget* sistema, QWidget* categoria) {
    sistema_ = sistema;
    categoria_ = categoria;
}

void TFloralSystemsPanel::OpenList(const QString& name) {
    try {
        DM->Sistemas.close();
        DM->SQLDS_Sistemas.setCommandText(kAlphabetical);
        dbcontrols::bindDataControls(this, {&DM->DS_Sistemas});
        DM->Sistemas.open();
        showList();
        DM->Sistemas.findNearest(QStringLiteral("SISTEMAFLORAL"), name);
        DBGrid6->setFocus();
    } catch (const sqlclient::SqlError&) {
        platform::showMessage(
            QStringLiteral("Favor entrar em contato com o suporte técnico da VEX Sistemas para incluir a tabela "
                           "SISTEMASFLORAIS no seu Banco de Dados."));
    }
}

void TFloralSystemsPanel::showList() {
    setGeometry(375, 10, 398, 522);
    show();
    raise();
    // Esc outside the grid abandons the list rather than closing the window.
    if (dbcontrols::cancelButton(this) != BitBtn5) {
        windowCancel_ = dbcontrols::cancelButton(this);
        dbcontrols::setCancelButton(this, BitBtn5);
    }
}

void TFloralSystemsPanel::hideList() {
    hide();
    // Restores only while BitBtn5 is still the cancel button, so a button set elsewhere in the
    // meantime is kept.
    if (dbcontrols::cancelButton(this) == BitBtn5)
        dbcontrols::setCancelButton(this, windowCancel_);
}

void TFloralSystemsPanel::SelectFloralSystem() {
    DM->Componentes.edit();
    // The name is read before Sistemas is posted and closed. An empty list with no insert pending
    // clears the component's field instead.
    DM->ComponentesGRUPOPRECO->setAsString(
        DM->Sistemas.isEmpty() && !DM->Sistemas.editing() ? QString() : DM->SistemasSISTEMAFLORAL->asString());
    // Posting saves the choice, and the second edit keeps the component in edit mode, as the
    // "Sistema" exit handler left it.
    DM->Componentes.post();
    DM->Componentes.edit();
    // A pending insert or edit of a system is posted here; a failure is ignored and the list
    // closes anyway.
    try {
        if (DM->Sistemas.editing())
            DM->Sistemas.post();
    } catch (const std::exception&) {
    }
    DM->Sistemas.close();
    // The QPointers read as null once a field is destroyed, so each field is checked before use.
    for (QWidget* field : {sistema_.data(), categoria_.data()})
        if (field)
            field->setEnabled(true);
    if (categoria_)
        categoria_->setFocus();
    hideList();
}

void TFloralSystemsPanel::BitBtn2Click() {
    SelectFloralSystem();
}

void TFloralSystemsPanel::backToSelection() {
    cancelPendingSystem();
    BitBtn2->setEnabled(true);
    DBGrid6->setReadOnly(true);
    dbcontrols::setBackgroundColor(DBGrid6, dbcontrols::tooltipColor());
}

void TFloralSystemsPanel::BitBtn5Click() {
    backToSelection();
    // Puts back the label that Insert changed.
    Label42->setText(QStringLiteral("Abandonar seleção de Sistemas"));
    DBGrid6->setEnabled(true);
    DM->Sistemas.close();
    hideList();
    // The component keeps the typed name; the edit goes on at "Categoria".
    if (categoria_ && categoria_->isEnabled())
        categoria_->setFocus();
}

void TFloralSystemsPanel::DBGrid6KeyPress(QChar& key) {
    // Enter on a row being edited first capitalises the name and then makes it the choice, so a
    // system just inserted is posted and given to the component in one step.
    if (key == u'\r') {
        key = QChar();
        if (DM->Sistemas.editing()) {
            try {
                DM->SistemasSISTEMAFLORAL->setAsString(CapitalizeName(DM->SistemasSISTEMAFLORAL->asString()));
            } catch (const std::exception&) {
            }
        }
        SelectFloralSystem();
    } else if (key == QChar(27)) {
        key = QChar();
        backToSelection();
        DBGrid6->setFocus();
    }
}

void TFloralSystemsPanel::DBGrid6KeyDown(int& key, Qt::KeyboardModifiers) {
    if (key == Qt::Key_Insert) {
        // Setting key to 0 swallows the key so the grid does nothing more with it.
        key = 0;
        // Insert switches the grid to editing: Ok is disabled, the label offers to abandon the
        // changes and the window colour marks the grid as writable.
        DBGrid6->setReadOnly(false);
        BitBtn2->setEnabled(false);
        Label42->setText(QStringLiteral("Abandonar alterações Tab. de Sistemas"));
        DBGrid6->setFocus();
        dbcontrols::setBackgroundColor(DBGrid6, dbcontrols::windowColor());
        DM->Sistemas.insert();
    } else if (key == Qt::Key_Delete) {
        key = 0;
        if (DM->Sistemas.isEmpty() && !DM->Sistemas.editing())
            return; // no system to delete
        // The confirmation names the current system; answering no leaves the system in place.
        if (platform::confirmYesNo(QStringLiteral("Tem certeza que deseja excluir o sistema \"") +
                                   DM->SistemasSISTEMAFLORAL->asString() + QStringLiteral("\" da Tabela de Sistemas?")))
            DM->Sistemas.remove();
    }
}
