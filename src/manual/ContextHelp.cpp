/*
 * Gives the main window its context help by setting ManualSubject from a table of hooks keyed by
 * control name and event kind. One application-wide event filter sees context menu, mouse move and
 * polish events, and a focusChanged connection sees focus moves; both keep to widgets inside the
 * main window. Each hook runs before PopupMenu1 is shown, so the menu's "Ajuda" item opens the
 * manual on the subject just set. Mouse tracking is switched on as widgets are polished, so
 * mouse-move hooks work for controls made after construction.
 */
#include "ContextHelp.h"

#include "UnitDOC.h"

#include "data/ManualSubject.h"
#include "platform/ErrorReport.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

enum class Trigger { ContextPopup, MouseMove, Enter };

// The handler is a member pointer called on this object, so two names can share one handler, as
// the two name grids do.
struct Hook {
    const char* control;
    Trigger trigger;
    void (TContextHelp::*handler)();
};

// The help hooks, by control name. A control of a panel still to come takes
// part once it carries its name here.
const Hook kHooks[] = {
    {"PainelComponentes", Trigger::MouseMove, &TContextHelp::PainelComponentesMouseMove},
    {"PainelComponentes", Trigger::Enter, &TContextHelp::PainelComponentesEnter},
    {"DBNavigator1", Trigger::ContextPopup, &TContextHelp::DBNavigator1ContextPopup},
    {"DBNavigator1", Trigger::Enter, &TContextHelp::DBNavigator1Enter},
    {"BotFecharComp", Trigger::ContextPopup, &TContextHelp::BotFecharCompContextPopup},
    {"botgradecomp", Trigger::ContextPopup, &TContextHelp::botgradecompContextPopup},
    {"botsinonimos", Trigger::ContextPopup, &TContextHelp::botsinonimosContextPopup},
    {"BotPesqcomp", Trigger::ContextPopup, &TContextHelp::BotPesqcompContextPopup},
    {"BotFichaTec", Trigger::ContextPopup, &TContextHelp::BotFichaTecContextPopup},
    {"DBEdit1", Trigger::ContextPopup, &TContextHelp::DBEdit1ContextPopup},
    {"DBEdit50", Trigger::ContextPopup, &TContextHelp::DBEdit50ContextPopup},
    {"NomeComponente", Trigger::ContextPopup, &TContextHelp::NomeComponenteContextPopup},
    {"GradeCompNomes", Trigger::MouseMove, &TContextHelp::GradeCompNomesMouseMove},
    {"GradeSinoNomes", Trigger::MouseMove, &TContextHelp::GradeCompNomesMouseMove},
    {"DBFichaTec", Trigger::ContextPopup, &TContextHelp::DBFichaTecContextPopup},
    {"EditNome", Trigger::ContextPopup, &TContextHelp::EditNomeContextPopup},
    {"EditSenhaU", Trigger::ContextPopup, &TContextHelp::EditSenhaUContextPopup},
};

// The controls that carry PopupMenu1.
const char* const kMenuCarriers[] = {"PainelComponentes", "BotFecharComp", "DBNavigator1", "BotFichaTec",
                                     "botsinonimos",      "DBEdit1",       "BotPesqcomp",  "botgradecomp",
                                     "DBEdit50",          "NomeComponente"};

// The name a widget answers to: a grid's or an editor's viewport takes the
// name of its grid or editor.
QString controlName(const QWidget* w) {
    // Mouse and context events land on a scroll area's viewport, not the area, so the viewport
    // must answer to the area's name for the table to match it.
    const auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w ? area->objectName() : w->objectName();
}

// Linear search; the first entry matching both name and trigger wins, and nullptr means the
// control has no hook for that event.
const Hook* findHook(const QString& control, Trigger trigger) {
    for (const Hook& hook : kHooks)
        if (hook.trigger == trigger && control == QLatin1String(hook.control))
            return &hook;
    return nullptr;
}

bool carriesMenu(const QString& control) {
    for (const char* carrier : kMenuCarriers)
        if (control == QLatin1String(carrier))
            return true;
    return false;
}

} // namespace

// An existing PopupMenu1 and ManualdeOperao1 are reused; only missing ones are made, the action
// inside the menu, which must therefore exist first.
TContextHelp::TContextHelp(QWidget* mainWindow) : QObject(mainWindow), window_(mainWindow) {
    setObjectName(QStringLiteral("ContextHelp"));
    popupMenu_ = mainWindow->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    if (!popupMenu_) {
        popupMenu_ = new QMenu(mainWindow);
        popupMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    }
    ajuda_ = mainWindow->findChild<QAction*>(QStringLiteral("ManualdeOperao1"));
    if (!ajuda_) {
        ajuda_ = popupMenu_->addAction(QStringLiteral("Ajuda"));
        ajuda_->setObjectName(QStringLiteral("ManualdeOperao1"));
    }
    connect(ajuda_, &QAction::triggered, this, platform::reported([this] { ManualdeOperao1Click(); }));

    // Widgets already built are prepared here; those made later are prepared when their Polish
    // event reaches the filter.
    prepare(mainWindow);
    for (QWidget* w : mainWindow->findChildren<QWidget*>())
        prepare(w);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

TContextHelp::~TContextHelp() = default;

// The QPointer goes null if the dialog is destroyed during exec, and deleting nullptr does
// nothing. TForm2's destructor clears Form2 when it points at that dialog.
void TContextHelp::ManualdeOperao1Click() {
    QPointer<TForm2> manual = new TForm2(window_);
    Form2 = manual;
    manual->exec();
    delete manual.data();
}

// Each hook only assigns a fixed subject; the manual window reads it when it is next activated.
void TContextHelp::PainelComponentesMouseMove() {
    SetManualSubject(QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS"));
}

void TContextHelp::PainelComponentesEnter() {
    SetManualSubject(QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS"));
}

void TContextHelp::DBNavigator1ContextPopup() {
    SetManualSubject(QStringLiteral("NAVEGADOR"));
}

void TContextHelp::DBNavigator1Enter() {
    SetManualSubject(QStringLiteral("NAVEGADOR"));
}

void TContextHelp::BotFecharCompContextPopup() {
    SetManualSubject(QStringLiteral("FECHAR - Cad. Matérias Primas"));
}

void TContextHelp::botgradecompContextPopup() {
    SetManualSubject(QStringLiteral("TABELA"));
}

void TContextHelp::botsinonimosContextPopup() {
    SetManualSubject(QStringLiteral("SINÔNIMOS"));
}

void TContextHelp::BotPesqcompContextPopup() {
    SetManualSubject(QStringLiteral("PESQUISAR"));
}

void TContextHelp::BotFichaTecContextPopup() {
    SetManualSubject(QStringLiteral("FICHA TÉCNICA"));
}

void TContextHelp::DBEdit1ContextPopup() {
    SetManualSubject(QStringLiteral("MATÉRIAS PRIMAS ALOPÁTICAS - CAMPO DESCRIÇÃO"));
}

void TContextHelp::DBEdit50ContextPopup() {
    SetManualSubject(QStringLiteral("CÓDIGO"));
}

void TContextHelp::NomeComponenteContextPopup() {
    SetManualSubject(QStringLiteral("PESQUISAR DESCRIÇÃO"));
}

void TContextHelp::GradeCompNomesMouseMove() {
    SetManualSubject(QStringLiteral("OPÇÕES MAIS PRÓXIMAS"));
}

void TContextHelp::DBFichaTecContextPopup() {
    SetManualSubject(QStringLiteral("FICHA TÉCNICA"));
}

void TContextHelp::EditNomeContextPopup() {
    SetManualSubject(QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO"));
}

void TContextHelp::EditSenhaUContextPopup() {
    SetManualSubject(QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO"));
}

bool TContextHelp::belongs(const QWidget* w) const {
    // False for every widget once the main window is gone.
    return window_ && (w == window_ || window_->isAncestorOf(w));
}

// Any other event type leaves at once, since this filter sees every event of the application.
bool TContextHelp::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ContextMenu:
    case QEvent::MouseMove:
    case QEvent::Polish:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!belongs(w))
        return false;
    if (event->type() == QEvent::ContextMenu)
        return contextMenu(w, static_cast<QContextMenuEvent*>(event));
    if (event->type() == QEvent::MouseMove)
        mouseMove(w, static_cast<QMouseEvent*>(event));
    else
        prepare(w);
    // Mouse moves and polish are only observed: returning false lets the widget handle them as
    // usual.
    return false;
}

bool TContextHelp::contextMenu(QWidget* w, QContextMenuEvent* e) {
    if (!w->isEnabled())
        return false; // the container takes it
    const QString name = controlName(w);
    // The hook runs even for a control without the menu, so its subject is set while its own menu,
    // or its container's, opens.
    if (const Hook* hook = findHook(name, Trigger::ContextPopup))
        (this->*hook->handler)();
    if (!carriesMenu(name) || !popupMenu_)
        return false; // the control's own menu, or its container's
    // Accepting and returning true stops the control from showing its own menu as well.
    popupMenu_->popup(e->globalPos());
    e->accept();
    return true;
}

void TContextHelp::mouseMove(QWidget* w, QMouseEvent* e) {
    const Hook* hook = findHook(controlName(w), Trigger::MouseMove);
    // A move not taken by a child can travel up to the area; when the pointer is over a child,
    // childAt finds it and the area's hook does not fire.
    if (!hook || w->childAt(e->position().toPoint()))
        return; // over a control inside it, not over the area itself
    (this->*hook->handler)();
}

void TContextHelp::focusChanged(QWidget* now) {
    if (!now || !belongs(now))
        return; // the focus went to another window: the main window keeps its control
    // The previous control is kept before focused_ is overwritten, because the loop below compares
    // against it.
    const QPointer<QWidget> previous = focused_;
    focused_ = now;
    if (previous == now)
        return; // back from the manual, a box or a menu
    // The areas the focus has entered, outermost first.
    QList<QWidget*> chain;
    for (QWidget* w = now; w && w != window_; w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        // An area already holding the previous control was not entered: a move between two
        // children of PainelComponentes runs no PainelComponentesEnter.
        if (previous && (w == previous || w->isAncestorOf(previous)))
            continue;
        if (const Hook* hook = findHook(controlName(w), Trigger::Enter))
            (this->*hook->handler)();
    }
}

void TContextHelp::prepare(QWidget* w) {
    // Without tracking, a widget gets mouse moves only while a button is held; the viewport of a
    // named grid matches here through controlName.
    if (findHook(controlName(w), Trigger::MouseMove))
        w->setMouseTracking(true);
}
