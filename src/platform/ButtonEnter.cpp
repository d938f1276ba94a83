/*
 * An application-wide event filter turns an unmodified Enter press on the focused, enabled,
 * visible push button into a click and swallows the key; anything else, or any key while a popup
 * is open, passes on.
 */
#include "ButtonEnter.h"

#include "Abort.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace platform {
namespace {

class EnterOnButton : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Keypad Enter carries the keypad modifier, so only that one is masked out; other
        // modifiers or auto-repeat leave Enter alone.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        auto* button = qobject_cast<QPushButton*>(receiver);
        if (!button || button != QApplication::focusWidget() || !button->isEnabled() || !button->isVisible())
            return false;
        if (QApplication::activePopupWidget())
            return false;
        // A silent abort from the click handler ends here, and the key is still consumed.
        try {
            button->click();
        } catch (const Abort&) {
        }
        return true;
    }
};

} // namespace

void installEnterOnFocusedButton() {
    // Guards against installing a second filter; the QPointer goes null if the filter is
    // destroyed.
    static QPointer<EnterOnButton> filter;
    if (filter)
        return;
    filter = new EnterOnButton(qApp);
    qApp->installEventFilter(filter);
}

} // namespace platform
