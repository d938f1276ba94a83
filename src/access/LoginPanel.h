#pragma once
// PainelLogin, the login panel of the main window: the user name (proposed
// from the Windows login), the password shown as '#', "OK" and "Cancela".
// ConfirmLogin checks the encoded name and password against USUARIOS and
// the access rule, unlocks the registry screen and selects the user's
// workstation; a user without one ends the program. The layout is the form
// LoginPanel.ui; the handlers live here.

#include "dbcontrols/Edit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <memory>

class TMainWindowLink;

namespace Ui {
class TLoginPanel;
}

class TLoginPanel : public QFrame {
    Q_OBJECT
public:
    TLoginPanel(TMainWindowLink* window, QWidget* parent);
    // As the main window's form creates it: the window it unlocks is its parent.
    explicit TLoginPanel(QWidget* parent);
    ~TLoginPanel() override;

    void EditNomeExit();
    void EditNomeKeyPress(QChar& key);
    void EditSenhaUKeyPress(QChar& key);
    void BotOkSenhaClick();
    void BotCancSenhaClick();
    void ConfirmLogin();
    // The logged-in user's workstation: its database name, or empty.
    QString SelectWorkstation();

    QLabel* Panel48;
    QFrame* Bevel10;
    QLabel* Label216;
    QLabel* Label217;
    dbcontrols::Edit* EditNome;
    dbcontrols::Edit* EditSenhaU;
    QPushButton* BotOkSenha;
    QPushButton* BotCancSenha;

private:
    std::unique_ptr<Ui::TLoginPanel> ui_;
    TMainWindowLink* window_;
};
