/*
 * Keeps each window's cancel and default buttons in a hash owned by one application-wide event
 * filter object, which keys() creates and installs on first use. The setters and getters resolve
 * the given widget to its top-level window and read or write that window's entry, and the entry is
 * dropped when the window is destroyed. Each key press delivered to any widget passes through
 * eventFilter, which looks up the receiver's window and clicks the matching button.
 */
#include "ButtonRoles.h"

#include "platform/Abort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>

namespace dbcontrols {

namespace {

// Dynamic property read on the focused widget and on each parent up to its window; true on any of
// them keeps Esc from the cancel button.
const char* const kWantsEscape = "dbcontrols_wantsEscape";

struct Roles {
    // QPointer turns null when the button is destroyed, so a stale role reads as no button and
    // press() ignores it.
    QPointer<QAbstractButton> cancel, byDefault;
};

class RoleKeys : public QObject {
public:
    using QObject::QObject;

    QHash<const QWidget*, Roles> roles;

    Roles& rolesOf(QWidget* window) {
        // The destroyed signal is connected only when the window has no entry yet, so each window
        // gets one connection; operator[] then creates the entry with both roles null.
        if (!roles.contains(window))
            connect(window, &QObject::destroyed, this, [this, window] { roles.remove(window); });
        return roles[window];
    }

    bool eventFilter(QObject* receiver, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(receiver);
        // While a pop-up is open, the keys belong to it.
        if (!w || QApplication::activePopupWidget())
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        // Only unmodified keys count; KeypadModifier is masked off so the keypad's Enter still
        // reaches the default button.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // The filter sees the key at every widget it is delivered to, so the lookup uses the
        // receiver's window; windows without roles pass every key.
        const auto it = roles.constFind(w->window());
        if (it == roles.constEnd())
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (key->key() == Qt::Key_Escape) {
            for (QWidget* f = focus; f; f = f->isWindow() ? nullptr : f->parentWidget())
                if (f->property(kWantsEscape).toBool())
                    return false;
            return press(it->cancel);
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Only once the key has come up to the window unused.
            if (!w->isWindow() || qobject_cast<QAbstractButton*>(focus))
                return false;
            return press(it->byDefault);
        }
        return false;
    }

private:
    static bool press(QAbstractButton* button) {
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        // An Abort from the button's handler ends the click quietly; the key still counts as
        // handled and the focused control never sees it.
        try {
            button->click();
        } catch (const platform::Abort&) {
        }
        return true;
    }
};

RoleKeys* keys() {
    // If the filter has been deleted, the QPointer reads null and a new one is built; parented to
    // qApp, it lives as long as the application.
    static QPointer<RoleKeys> instance;
    if (!instance) {
        instance = new RoleKeys(qApp);
        qApp->installEventFilter(instance);
    }
    return instance;
}

QWidget* windowOf(const QWidget* window, QAbstractButton* button) {
    if (window)
        return const_cast<QWidget*>(window)->window();
    // With neither a window nor a button, the setters do nothing and the getters return null.
    return button ? button->window() : nullptr;
}

} // namespace

void setCancelButton(QWidget* window, QAbstractButton* button) {
    if (QWidget* w = windowOf(window, button))
        keys()->rolesOf(w).cancel = button;
}

QAbstractButton* cancelButton(const QWidget* window) {
    QWidget* w = windowOf(window, nullptr);
    // value() returns an empty Roles for an unknown window without adding an entry, so reading
    // never connects a destroyed signal.
    return w ? keys()->roles.value(w).cancel.data() : nullptr;
}

void setDefaultButton(QWidget* window, QAbstractButton* button) {
    if (QWidget* w = windowOf(window, button))
        keys()->rolesOf(w).byDefault = button;
}

QAbstractButton* defaultButton(const QWidget* window) {
    QWidget* w = windowOf(window, nullptr);
    return w ? keys()->roles.value(w).byDefault.data() : nullptr;
}

void setWantsEscape(QWidget* control, bool wants) {
    control->setProperty(kWantsEscape, wants);
}

} // namespace dbcontrols
