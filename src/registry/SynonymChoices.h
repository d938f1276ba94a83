#pragma once
// PainelPesqSino, the picking list of the synonyms that start with the
// searched text, offered when no description does: the header "Sinônimos
// mais próximos", the grid over DM.SinoNome (the synonym alone, read-only,
// whole rows), "Enter" to accept and "Esc" to abandon. The search
// (TSearchPanel) shows it and handles it. The layout is the form
// SynonymChoices.ui.

#include "dbcontrols/DBGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace Ui {
class TSynonymChoices;
}

class TSynonymChoices : public QFrame {
    Q_OBJECT
public:
    explicit TSynonymChoices(QWidget* parent = nullptr);
    ~TSynonymChoices() override;

    QLabel* Panel11;
    dbcontrols::DBGrid* GradeSinoNomes;
    QPushButton* BitBtn10;
    QPushButton* BitBtn11;
    QLabel* Label17;

private:
    std::unique_ptr<Ui::TSynonymChoices> ui_;
};
