/*
 * Builds the synonym picking list from its form and sets its grid to show only the APELIDO column,
 * titled "Sinônimo", read-only with whole-row selection.
 */
#include "SynonymChoices.h"

#include "ui_SynonymChoices.h"

TSynonymChoices::TSynonymChoices(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TSynonymChoices>()) {
    ui_->setupUi(this);
    Panel11 = ui_->Panel11;
    GradeSinoNomes = ui_->GradeSinoNomes;
    BitBtn10 = ui_->BitBtn10;
    BitBtn11 = ui_->BitBtn11;
    Label17 = ui_->Label17;

    GradeSinoNomes->setColumns({{QStringLiteral("APELIDO"), QStringLiteral("Sinônimo"), 320}});
    GradeSinoNomes->setReadOnly(true);
    GradeSinoNomes->setRowSelect(true);
}

TSynonymChoices::~TSynonymChoices() = default;
