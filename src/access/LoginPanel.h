#pragma once
// PainelLogin, the login panel of the main window: the user name (proposed
// from the Windows login), the password shown as '#', "OK" and "Cancela".
// ConfirmLogin checks the encoded name and password against USUARIOS and
// the access rule, unlocks the registry screen and selects the user's
// workstation; a user without one ends the program.

#include "dbcontrols/Edit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TMainWindowLink;

class TLoginPanel : public QFrame {
    Q_OBJECT
public:
    TLoginPanel(TMainWindowLink* window, QWidget* parent);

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
    TMainWindowLink* window_;
};
