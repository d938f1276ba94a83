#include "FocusMove.h"

#include <QWidget>

namespace dbcontrols {

namespace {

QWidget* deepestFocusProxy(QWidget* w) {
    QWidget* proxy = nullptr;
    for (QWidget* p = w->focusProxy(); p; p = p->focusProxy())
        proxy = p;
    return proxy;
}

// The rules of the toolkit's own Tab move.
bool reachedByTab(QWidget* w, QWidget* from, QWidget* window, bool forward) {
    if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled())
        return false;
    QWidget* proxy = deepestFocusProxy(w);
    QWidget* taker = proxy ? proxy : w;
    if (!taker->isEnabled() || (taker->focusPolicy() & Qt::TabFocus) != Qt::TabFocus)
        return false;
    if (proxy) {
        // A part of a compound control (the edit box of a combo box) is
        // reached through the control itself.
        if (forward ? proxy->isAncestorOf(w) : w->isAncestorOf(proxy))
            return false;
        if (proxy == from)
            return false;
    }
    return true;
}

} // namespace

QWidget* selectNext(QWidget* from, bool forward) {
    if (!from)
        return nullptr;
    QWidget* window = from->window();
    QWidget* target = nullptr;
    // Backwards, the toolkit takes the last candidate of a full turn forward.
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (reachedByTab(w, from, window, forward)) {
            target = w;
            if (forward)
                break;
        }
    }
    if (!target)
        return nullptr;
    target->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return target;
}

} // namespace dbcontrols
