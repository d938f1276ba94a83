#pragma once
// Panel9, the search box of the registry screen, and the search it runs:
// "Pes&quisar" opens the box, Enter looks for the floral components whose
// description starts with the typed text and, only when none does, for the
// synonyms that start with it. One hit becomes the current component at
// once; several are offered in a picking list (PainelPesqComp for
// components, PainelPesqSino for synonyms); none is reported and the box
// stays for another try. Every way out of the search gives the command
// buttons back and lets Esc close the window again. The layout is the form
// SearchPanel.ui; the handlers live here.

#include "dbcontrols/Edit.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>

#include <memory>

class QAbstractButton;
class TComponentChoices;
class TComponentPanel;
class TSynonymChoices;

namespace Ui {
class TSearchPanel;
}

class TSearchPanel : public QFrame {
    Q_OBJECT
public:
    explicit TSearchPanel(QWidget* parent = nullptr);
    ~TSearchPanel() override;

    // Joins the box to its screen ("Pes&quisar" opens it, "&Fechar" gives
    // up Esc meanwhile) and to the two picking lists beside it.
    void attach(TComponentPanel* screen, TComponentChoices* components, TSynonymChoices* synonyms);

    void BotPesqcompClick();
    void NomeComponenteKeyPress(QChar& key);
    void SearchComponentByName();
    void AceitaCompClick();
    void AbandonaPesqCompClick();
    void GradeCompNomesKeyPress(QChar& key);
    void BitBtn10Click();
    void BitBtn11Click();

    QLabel* Label41;
    dbcontrols::Edit* NomeComponente;

private:
    void showChoices(QFrame* list, const QRect& geometry, QAbstractButton* accept, QAbstractButton* abandon,
                     QWidget* grid);
    // The end of every search: the command buttons on, the focus on
    // "Pes&quisar", the box and the lists hidden, Esc and Enter back to
    // the buttons that held them before.
    void closeSearch();

    std::unique_ptr<Ui::TSearchPanel> ui_;
    TComponentPanel* screen_ = nullptr;
    TComponentChoices* components_ = nullptr;
    TSynonymChoices* synonyms_ = nullptr;
    QPointer<QAbstractButton> formerDefault_;
};
