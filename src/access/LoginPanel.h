#pragma once
// PainelLogin, the login panel of the main window: the user name (proposed
// from the Windows login), the password shown as '#', "OK" and "Cancela".

#include "dbcontrols/Edit.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

class TLoginPanel : public QFrame {
    Q_OBJECT
public:
    explicit TLoginPanel(QWidget* parent = nullptr);

    QLabel* Panel48;
    QFrame* Bevel10;
    QLabel* Label216;
    QLabel* Label217;
    dbcontrols::Edit* EditNome;
    dbcontrols::Edit* EditSenhaU;
    QPushButton* BotOkSenha;
    QPushButton* BotCancSenha;
};
