#pragma once
// The context help of the main window. Each screen area has a subject: its
// help hook assigns it to ManualSubject when the mouse moves over the area,
// when the focus enters it or when it is right-clicked. Right-clicking a
// control that carries PopupMenu1 then shows that menu, whose one item
// "Ajuda" (ManualdeOperao1) opens a fresh manual window on the subject last
// set.
//
// The hooks find their controls by name among the main window's widgets
// whenever an event arrives, so a panel built later takes part as soon as
// its controls carry the names of the table in ContextHelp.cpp. A disabled
// control has no hook: its container takes the right click, as it takes
// the mouse.

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QContextMenuEvent;
class QMouseEvent;
class QWidget;

class TContextHelp : public QObject {
    Q_OBJECT
public:
    // Attaches to mainWindow's controls; owned by mainWindow.
    explicit TContextHelp(QWidget* mainWindow);
    ~TContextHelp() override;

    QMenu* PopupMenu1() const { return popupMenu_; }
    QAction* ManualdeOperao1() const { return ajuda_; }

    // "Ajuda": creates a manual window, shows it modally on ManualSubject and
    // releases it once closed.
    void ManualdeOperao1Click();

    // The help hooks.
    void PainelComponentesMouseMove();
    void PainelComponentesEnter();
    void DBNavigator1ContextPopup();
    void DBNavigator1Enter();
    void BotFecharCompContextPopup();
    void botgradecompContextPopup();
    void botsinonimosContextPopup();
    void BotPesqcompContextPopup();
    void BotFichaTecContextPopup();
    void DBEdit1ContextPopup();
    void DBEdit50ContextPopup();
    void NomeComponenteContextPopup();
    void GradeCompNomesMouseMove();
    void DBFichaTecContextPopup();
    void EditNomeContextPopup();
    void EditSenhaUContextPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongs(const QWidget* w) const;
    bool contextMenu(QWidget* w, QContextMenuEvent* e);
    void mouseMove(QWidget* w, QMouseEvent* e);
    void focusChanged(QWidget* now);
    void prepare(QWidget* w);

    QPointer<QWidget> window_;
    QPointer<QMenu> popupMenu_;
    QPointer<QAction> ajuda_;
    QPointer<QWidget> focused_; // the main window's focused control
};
