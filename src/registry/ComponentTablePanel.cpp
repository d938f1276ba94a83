/*
 * Shows the component table over the editing fields and takes it down again. botgradecompClick
 * locks the main window's buttons and fields and the navigator. BitBtn13Click gives back the
 * buttons and the navigator and returns the focus to the description. Both reach the main window
 * through MainWindowLink and skip it when it is null. The navigator comes from setNavigator and is
 * held by a QPointer, so a destroyed one reads as null.
 */
#include "ComponentTablePanel.h"

#include "ui_ComponentTablePanel.h"

#include "data/MainWindowLink.h"
#include "dbcontrols/Colors.h"
#include "platform/ErrorReport.h"

TComponentTablePanel::TComponentTablePanel(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TComponentTablePanel>()) {
    ui_->setupUi(this);
    Panel2 = ui_->Panel2;
    GradeComponentes = ui_->GradeComponentes;
    BitBtn13 = ui_->BitBtn13;

    GradeComponentes->setColumns({{QStringLiteral("COMPONENTE"), QStringLiteral(" Descrição"), 280},
                                  {QStringLiteral("CODIGO"), QStringLiteral("Código")},
                                  {QStringLiteral("UNID"), QStringLiteral("Unidade"), 50}});
    GradeComponentes->setReadOnly(true);
    GradeComponentes->setRowSelect(true);
    GradeComponentes->onDrawColumnCell = [this](dbcontrols::DBGrid::Cell& cell) {
        GradeComponentesDrawColumnCell(cell);
    };
    connect(BitBtn13, &QPushButton::clicked, this, platform::reported([this] { BitBtn13Click(); }));
}

TComponentTablePanel::~TComponentTablePanel() = default;

void TComponentTablePanel::botgradecompClick() {
    if (MainWindowLink) {
        MainWindowLink->DisableMainButtons();
        MainWindowLink->DisableEditFields();
    }
    setGeometry(5, 69, 509, 493);
    show();
    // Raised so the table lies above the editing fields it covers.
    raise();
    if (navigator_)
        navigator_->setEnabled(false);
    // The grid is the way through the components while the table is open.
    GradeComponentes->setFocus();
}

void TComponentTablePanel::GradeComponentesDrawColumnCell(dbcontrols::DBGrid::Cell& cell) {
    // Rows with an even recNo are tinted. Row 2 takes the tooltip background, or the light yellow
    // with tooltip text colours when selected. Rows 1 and 3 draw as usual.
    if (cell.recNo % 2 != 0)
        return; // odd rows keep the grid's own colours
    if (cell.selected) {
        cell.option.backgroundBrush = QColor(0xFF, 0xFF, 0x97); // 0x0097FFFF, a light yellow
        cell.option.palette.setColor(QPalette::HighlightedText, dbcontrols::tooltipTextColor());
        cell.option.palette.setColor(QPalette::Text, dbcontrols::tooltipTextColor());
    } else {
        cell.option.backgroundBrush = dbcontrols::tooltipColor();
    }
}

void TComponentTablePanel::BitBtn13Click() {
    if (MainWindowLink) {
        MainWindowLink->EnableMainButtons();
        // The edit fields stay disabled when the table closes; only the main buttons and the
        // navigator come back.
        MainWindowLink->DisableEditFields();
    }
    if (navigator_)
        navigator_->setEnabled(true);
    // Hidden before the focus moves, so the description lying beneath the table can take it.
    hide();
    if (MainWindowLink)
        MainWindowLink->FocusDescription();
}
