#pragma once
// pnlTabelaComp, the table of all floral components ("&Tabela"): a
// read-only grid over DS_Componentes (description, code, unit) laid over
// the editing fields. Each row chosen in the grid becomes the current
// component; every second row is tinted for reading. While it is open the
// grid stands in for the navigator and the main buttons are off. The
// layout is the form ComponentTablePanel.ui.

#include "dbcontrols/DBGrid.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace Ui {
class TComponentTablePanel;
}

class TComponentTablePanel : public QFrame {
    Q_OBJECT
public:
    explicit TComponentTablePanel(QWidget* parent = nullptr);
    ~TComponentTablePanel() override;

    // The navigator switched off while the table is open.
    void setNavigator(QWidget* navigator) { navigator_ = navigator; }

    void botgradecompClick();
    void GradeComponentesDrawColumnCell(dbcontrols::DBGrid::Cell& cell);
    void BitBtn13Click();

    QLabel* Panel2;
    dbcontrols::DBGrid* GradeComponentes;
    QPushButton* BitBtn13;

private:
    QPointer<QWidget> navigator_;
    std::unique_ptr<Ui::TComponentTablePanel> ui_;
};
