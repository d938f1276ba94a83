#pragma once
// Painel_Opcoes_de_Sistemas_Florais, the list of floral systems that opens
// when "Sistema" is left with a name no system has: the list (DM.Sistemas,
// alphabetical) stands at the nearest name; Ok or Enter gives the current
// system to the component, Cancela leaves the typed name. Insert adds a
// system to the list, Delete removes one after a confirmation; the data
// module writes both to SISTEMASFLORAIS. The layout is the form
// FloralSystemsPanel.ui.

#include "dbcontrols/DBGrid.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace Ui {
class TFloralSystemsPanel;
}

class TFloralSystemsPanel : public QFrame {
    Q_OBJECT
public:
    explicit TFloralSystemsPanel(QWidget* parent = nullptr);
    ~TFloralSystemsPanel() override;

    // "Sistema" and "Categoria" of the component panel: the choice made
    // here enables both and moves on to "Categoria".
    void setFields(QWidget* sistema, QWidget* categoria);

    // Opens the list and shows it at the first system whose name sorts at
    // or after name; a list that cannot be opened is reported.
    void OpenList(const QString& name);

    void SelectFloralSystem();
    void BitBtn2Click();
    void BitBtn5Click();
    void DBGrid6KeyDown(int& key, Qt::KeyboardModifiers modifiers);
    void DBGrid6KeyPress(QChar& key);

    QLabel* Panel3;
    dbcontrols::DBGrid* DBGrid6;
    QPushButton* BitBtn2;
    QLabel* Label5;
    QPushButton* BitBtn5;
    QLabel* Label42;

private:
    void showList();
    void hideList();
    // Back to choosing: the pending change dropped, Ok enabled, the grid
    // read-only in the panel's colour.
    void backToSelection();

    QPointer<QWidget> sistema_, categoria_;
    QPointer<QAbstractButton> windowCancel_; // the cancel button before the list opened
    std::unique_ptr<Ui::TFloralSystemsPanel> ui_;
};
