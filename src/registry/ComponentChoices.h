#pragma once
// PainelPesqComp, the picking list of the components whose description
// starts with the searched text: the header "Opções mais próximas", the grid
// over DM.CompNome (every field, read-only, whole rows), "Enter" to accept
// and "Esc" to abandon. The search (TSearchPanel) shows it and handles it.
// The layout is the form ComponentChoices.ui.

#include "dbcontrols/DBGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace Ui {
class TComponentChoices;
}

class TComponentChoices : public QFrame {
    Q_OBJECT
public:
    explicit TComponentChoices(QWidget* parent = nullptr);
    ~TComponentChoices() override;

    QLabel* Panel35;
    dbcontrols::DBGrid* GradeCompNomes;
    QPushButton* AceitaComp;
    QPushButton* AbandonaPesqComp;
    QLabel* Label173;

private:
    std::unique_ptr<Ui::TComponentChoices> ui_;
};
