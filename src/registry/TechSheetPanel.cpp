#include "TechSheetPanel.h"

#include "ui_TechSheetPanel.h"

#include "data/MainWindowLink.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "platform/ErrorReport.h"

#include <exception>

TTechSheetPanel::TTechSheetPanel(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TTechSheetPanel>()) {
    ui_->setupUi(this);
    Panel58 = ui_->Panel58;
    DBFichaTec = ui_->DBFichaTec;
    BotFecharFT = ui_->BotFecharFT;
    connect(BotFecharFT, &QPushButton::clicked, this, platform::reported([this] { BotFecharFTClick(); }));
}

TTechSheetPanel::~TTechSheetPanel() = default;

void TTechSheetPanel::BotFichaTecClick() {
    if (MainWindowLink)
        MainWindowLink->DisableMainButtons();
    setGeometry(89, 117, 685, 418);
    show();
    raise();
    // "Salvar" is the cancel button while the sheet shows: Esc in the
    // editor saves and closes, as the editor keeps no use for Esc.
    previousCancel_ = dbcontrols::cancelButton(this);
    dbcontrols::setCancelButton(this, BotFecharFT);
    DM->Componentes.edit();
    if (DBFichaTec->isVisible() && DBFichaTec->isEnabled())
        DBFichaTec->setFocus();
}

void TTechSheetPanel::BotFecharFTClick() {
    // A refused post has told the user already (the record rules) and
    // leaves the component being edited; the sheet closes all the same.
    try {
        DM->Componentes.post();
    } catch (const std::exception&) {
    }
    if (MainWindowLink)
        MainWindowLink->EnableMainButtons();
    hide();
    // Esc goes back to the button that had it ("&Fechar").
    if (BotFecharFT == dbcontrols::cancelButton(this))
        dbcontrols::setCancelButton(this, previousCancel_);
}
