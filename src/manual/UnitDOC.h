#pragma once
// TForm2, the operating-manual window "Manual do QUINTARA": the pages of one
// subject (ManualSubject), read, edited, added and deleted in place, and the
// window's place kept in the geometry file between uses. One instance is
// created hidden at start-up; the manual is always opened on a fresh
// instance that replaces the global reference and is released after it
// closes (TContextHelp::ManualdeOperao1Click).

#include <QDialog>

#include <memory>

class QAction;
class QFrame;
class QMenu;
class QPushButton;

namespace dbcontrols {
class DBRichEdit;
}

namespace Ui {
class TForm2;
}

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // How many times FormActivate has run.
    int activations() const { return activations_; }

    void FormActivate();
    void FormResize();
    void FormClose();
    void DBRichEdit1Change();
    void BitBtn1Click();
    void BitBtn2Click();
    void Incluirnovapgina1Click();
    void Excluirpginacorrente1Click();

    // The controls by their own names, as the handlers use them.
    dbcontrols::DBRichEdit* DBEdit1;     // ASSUNTO
    dbcontrols::DBRichEdit* DBRichEdit1; // TEXTO
    QPushButton* BitBtn1;                // next page
    QPushButton* BitBtn2;                // previous page
    QFrame* Aviso;
    QMenu* PopupMenu1;
    QAction* Incluirnovapgina1;
    QAction* Excluirpginacorrente1;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void runFormActivate();
    void enablePaging();
    // Top, left, height and width of the whole window, frame included.
    void setOuterGeometry(int top, int left, int height, int width);
    QSize outerSize() const;

    std::unique_ptr<Ui::TForm2> ui_;
    int activations_ = 0;
    bool activatedSinceShow_ = false;
    bool closing_ = false;
};

extern TForm2* Form2;
