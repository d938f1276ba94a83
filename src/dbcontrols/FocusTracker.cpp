#include "FocusTracker.h"

#include "ControlEvents.h"

#include <QApplication>
#include <QWidget>

namespace dbcontrols {

namespace {
FocusTracker* instance = nullptr;

ControlEvents* eventsOf(QWidget* w) {
    return dynamic_cast<ControlEvents*>(w);
}
} // namespace

FocusTracker::FocusTracker(QObject* parent) : QObject(parent) {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusChanged(now); });
}

void FocusTracker::ensureInstalled() {
    if (instance || !qApp)
        return;
    instance = new FocusTracker(qApp);
    connect(instance, &QObject::destroyed, [] { instance = nullptr; });
}

void FocusTracker::focusChanged(QWidget* now) {
    if (!now)
        return; // the application lost the keyboard: every window keeps its focus
    QWidget* window = now->window();
    if (window->windowType() == Qt::Popup)
        return; // menus and combo lists
    if (!focused_.contains(window))
        connect(window, &QObject::destroyed, this, [this, window] { focused_.remove(window); });
    QPointer<QWidget> previous = focused_.value(window);
    if (previous == now)
        return; // back from a modal box, a menu or another application
    // Recorded first, so that a handler moving the focus starts from here.
    focused_[window] = now;

    // Exits, innermost first, of the controls the focus has left.
    for (QWidget* w = previous; w && w != window; w = w->parentWidget()) {
        if (w == now || w->isAncestorOf(now))
            break;
        ControlEvents* c = eventsOf(w);
        if (!c || !c->entered())
            continue;
        if (!c->leave())
            return; // it kept the focus
        if (QApplication::focusWidget() != now)
            return; // a handler moved the focus on; that move did the rest
    }

    // Entries, outermost first, of the controls the focus has reached.
    QList<QWidget*> chain;
    for (QWidget* w = now; w && w != window; w = w->parentWidget())
        chain.prepend(w);
    for (QWidget* w : chain) {
        ControlEvents* c = eventsOf(w);
        if (!c || c->entered())
            continue;
        c->enter();
        if (QApplication::focusWidget() != now)
            return;
    }
}

} // namespace dbcontrols
