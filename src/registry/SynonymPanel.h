#pragma once
// PainelSinonimos, the synonym editor over the registry screen: a one-column
// grid of the current component's synonyms (DM.Sinonimos), where a synonym
// typed and confirmed with Enter is stored in normalised form, unless it is
// the description of a registered component. The layout is the form
// SynonymPanel.ui; the handlers live here.

#include "dbcontrols/DBGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace Ui {
class TSynonymPanel;
}

class TSynonymPanel : public QFrame {
    Q_OBJECT
public:
    explicit TSynonymPanel(QWidget* parent = nullptr);
    ~TSynonymPanel() override;

    // "Si&nônimos" of the button bar: opens the panel.
    void botsinonimosClick();
    void GradeSinonimosKeyPress(QChar& key);
    // Checks and stores the synonym of the current row, then reloads the
    // list.
    void SaveSynonym();
    void BotFechSinonClick();

    QLabel* Panel22;
    dbcontrols::DBGrid* GradeSinonimos;
    QPushButton* BotFechSinon;
    QFrame* Bevel63;
    QLabel *Label302, *Label303, *Label304, *Label305;

private:
    // Drops the current row of the list: a row still being typed goes, a
    // stored one is deleted.
    void removeCurrentSynonym();
    void reloadSynonyms();

    std::unique_ptr<Ui::TSynonymPanel> ui_;
};
