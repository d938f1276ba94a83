/*
 * Implements the shared hook machinery: entry and exit bookkeeping, translation of a key event
 * into the character onKeyPress sees, and context-menu dispatch. A control's keyPressEvent calls
 * dispatchKey first and passes key.event to its base class only when it returns true; its
 * contextMenuEvent calls dispatchContextMenu and falls back to the standard menu on false. enter
 * and leave are private, with FocusTracker as the friend class that may call them.
 */
#include "ControlEvents.h"

#include "FocusTracker.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

namespace dbcontrols {

ControlEvents::ControlEvents() {
    FocusTracker::ensureInstalled();
}

ControlEvents::~ControlEvents() = default;

void ControlEvents::setPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

QMenu* ControlEvents::popupMenu() const {
    return popupMenu_;
}

void ControlEvents::enter() {
    // entered_ is set before the hooks run, so entered() is already true inside controlEntered and
    // onEnter.
    entered_ = true;
    controlEntered();
    run(onEnter);
}

bool ControlEvents::leave() {
    // A refusal leaves entered_ set and runs neither controlExited nor onExit.
    if (!controlExiting())
        return false;
    entered_ = false;
    controlExited();
    run(onExit);
    return true;
}

QChar ControlEvents::typedChar(const QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(u'\r');
    case Qt::Key_Escape:
        return QChar(27);
    case Qt::Key_Backspace:
        return QChar(8);
    case Qt::Key_Delete:
    // These keys type no character, so onKeyPress never runs for them.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return {};
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = e->modifiers();
    const bool ctrl = mods & Qt::ControlModifier, alt = mods & Qt::AltModifier;
    // Ctrl+C has ctrl true and alt false, so it types nothing; with both held, the text is taken
    // as typed.
    if (ctrl != alt) // shortcuts and menu accelerators type nothing; Ctrl+Alt is AltGr
        return {};
    const QString text = e->text();
    // Control characters below 32 and DEL are dropped, as is text that is not exactly one UTF-16
    // unit (a surrogate pair counts as two).
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127)
        return {};
    return text[0];
}

bool ControlEvents::dispatchKey(QKeyEvent* e, Key& key) {
    key.event = e;
    int code = e->key();
    if (onKeyDown) {
        // An Abort or a code set to 0 accepts the event and stops here, so onKeyPress does not
        // run.
        if (!run(onKeyDown, code, e->modifiers()) || code == 0) {
            e->accept();
            return false;
        }
    }
    key.typed = typedChar(e);
    if (key.typed.isNull() || !onKeyPress)
        return true;
    QChar ch = key.typed;
    if (!run(onKeyPress, ch) || ch.isNull()) {
        e->accept();
        return false;
    }
    if (ch != key.typed) {
        // The handler typed another character in place of this one.
        int newCode = ch.unicode();
        // The new character is mapped back to a key code so the base class handles it as that key:
        // '\r' becomes Qt::Key_Return, and 'a' becomes 'A', which is Qt::Key_A (0x41).
        if (ch == u'\r')
            newCode = Qt::Key_Return;
        else if (ch.unicode() == 27)
            newCode = Qt::Key_Escape;
        else if (ch.unicode() == 8)
            newCode = Qt::Key_Backspace;
        else if (ch.isLetter())
            newCode = ch.toUpper().unicode();
        // The replacement is owned by key, so it stays valid while the caller passes it on and
        // copies its acceptance back to e.
        key.replacement = std::make_unique<QKeyEvent>(e->type(), newCode, e->modifiers(), QString(ch));
        key.event = key.replacement.get();
        key.typed = ch;
    }
    return true;
}

bool ControlEvents::changesText(const QKeyEvent* e, QChar typed) {
    // Backspace's QChar(8) is below 32 yet counts as a change; Esc's QChar(27) and Enter's '\r' do
    // not.
    if ((!typed.isNull() && typed.unicode() >= 32) || typed.unicode() == 8 || e->key() == Qt::Key_Delete)
        return true;
    for (auto k : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::DeleteEndOfWord,
                   QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine})
        if (e->matches(k))
            return true;
    return false;
}

bool ControlEvents::dispatchContextMenu(QContextMenuEvent* e) {
    e->accept();
    // The event is accepted before the hook, so after an Abort the caller shows no menu at all.
    if (!run(onContextPopup, e->pos()))
        return true;
    if (popupMenu_) {
        popupMenu_->popup(e->globalPos());
        return true;
    }
    return false;
}

} // namespace dbcontrols
