/*
 * Builds the picking list's widgets from its form, exposes them as public fields and makes the
 * grid read-only with whole-row selection.
 */
#include "ComponentChoices.h"

#include "ui_ComponentChoices.h"

TComponentChoices::TComponentChoices(QWidget* parent) : QFrame(parent), ui_(std::make_unique<Ui::TComponentChoices>()) {
    ui_->setupUi(this);
    Panel35 = ui_->Panel35;
    GradeCompNomes = ui_->GradeCompNomes;
    AceitaComp = ui_->AceitaComp;
    AbandonaPesqComp = ui_->AbandonaPesqComp;
    Label173 = ui_->Label173;

    GradeCompNomes->setReadOnly(true);
    GradeCompNomes->setRowSelect(true);
}

TComponentChoices::~TComponentChoices() = default;
