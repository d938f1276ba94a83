#pragma once
// PainelFichaTecnica, the technical sheet over the registry screen: a
// multi-line editor on the current component's FICHATECNICA, opened with the
// component already being edited; "Salvar" posts it and closes the panel.
// The layout is the form TechSheetPanel.ui; the handlers live here.

#include "dbcontrols/DBRichEdit.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace Ui {
class TTechSheetPanel;
}

class TTechSheetPanel : public QFrame {
    Q_OBJECT
public:
    explicit TTechSheetPanel(QWidget* parent = nullptr);
    ~TTechSheetPanel() override;

    // "Fic&ha Técnica" of the button bar: opens the panel.
    void BotFichaTecClick();
    // "Salvar": posts the component and closes the panel.
    void BotFecharFTClick();

    QLabel* Panel58;
    dbcontrols::DBRichEdit* DBFichaTec;
    QPushButton* BotFecharFT;

private:
    QPointer<QAbstractButton> previousCancel_;
    std::unique_ptr<Ui::TTechSheetPanel> ui_;
};
