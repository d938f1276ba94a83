#pragma once
// The event hooks every control of this library carries, in the style of the
// classic form-based toolkits: the window binds handlers named control +
// event (DBEdit1Enter, DBEdit1KeyPress, DBEdit1Exit...) to these members.
//
// - onEnter / onExit: the control becomes / stops being its window's focused
//   control. A modal box, a pop-up menu or another application taking the
//   keyboard for a while is no exit: the control keeps its window's focus.
//   The old control's exit runs before the new control's entry; containers
//   carrying hooks are entered and exited as the focus moves in and out of
//   them (see FocusTracker).
// - onKeyDown(key, modifiers): every key pressed (Qt::Key codes: Insert is
//   Qt::Key_Insert, Delete Qt::Key_Delete), before the control sees it; set
//   key to 0 to swallow it.
// - onKeyPress(key): the character typed, after onKeyDown: Enter is '\r', Esc
//   QChar(27), Backspace QChar(8). Set it to QChar() to swallow it; set it to
//   another character to type that one instead.
// - onContextPopup(position): right click or context-menu key, before any
//   menu shows; the control's pop-up menu (setPopupMenu) or its standard menu
//   follows.
//
// A hook that throws platform::Abort ends quietly: the key, the menu or the
// operation it was part of is dropped. Any other exception goes on to the
// application's error report.

#include "platform/Abort.h"

#include <QChar>
#include <QKeyEvent>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

class QContextMenuEvent;
class QMenu;

namespace dbcontrols {

class ControlEvents {
public:
    std::function<void()> onEnter, onExit;
    std::function<void(QChar& key)> onKeyPress;
    std::function<void(int& key, Qt::KeyboardModifiers modifiers)> onKeyDown;
    std::function<void(const QPoint& position)> onContextPopup;

    // The menu a right click shows instead of the control's own (not owned).
    void setPopupMenu(QMenu* menu);
    QMenu* popupMenu() const;

    // True while the control is its window's focused control (between
    // onEnter and onExit).
    bool entered() const { return entered_; }

    // Runs hook, ending quietly on platform::Abort; false when it aborted.
    template <typename Hook, typename... Args> static bool run(const Hook& hook, Args&&... args);

protected:
    ControlEvents();
    virtual ~ControlEvents();
    ControlEvents(const ControlEvents&) = delete;
    ControlEvents& operator=(const ControlEvents&) = delete;

    // Called as the control is entered, before onEnter.
    virtual void controlEntered() {}
    // Called as the focus leaves, before onExit: false keeps the control
    // entered (a value it could not store; it has taken the focus back).
    virtual bool controlExiting() { return true; }
    // Called after the control has been left, before onExit.
    virtual void controlExited() {}

    // Key handling for keyPressEvent: runs onKeyDown and onKeyPress. Returns
    // false when a hook swallowed the key (the event is then accepted);
    // otherwise typed is the character to type (null for none) and, when a
    // hook changed it, replacement holds the event to pass on instead.
    struct Key {
        QChar typed;
        std::unique_ptr<QKeyEvent> replacement;
        QKeyEvent* event = nullptr; // the event to pass on
    };
    bool dispatchKey(QKeyEvent* e, Key& key);
    // The character a key event types, as onKeyPress sees it (null for none).
    static QChar typedChar(const QKeyEvent* e);

    // True for a key that changes a line edit's text: a typed character,
    // Backspace, Delete, cut, paste, deleting a word or a line.
    static bool changesText(const QKeyEvent* e, QChar typed);

    // Context menu handling: runs onContextPopup and shows the pop-up menu.
    // Returns false when the caller should show its standard menu.
    bool dispatchContextMenu(QContextMenuEvent* e);

private:
    friend class FocusTracker;
    void enter();
    bool leave();

    QPointer<QMenu> popupMenu_;
    bool entered_ = false;
};

template <typename Hook, typename... Args> bool ControlEvents::run(const Hook& hook, Args&&... args) {
    if (!hook)
        return true;
    try {
        hook(std::forward<Args>(args)...);
        return true;
    } catch (const platform::Abort&) {
        return false;
    }
}

} // namespace dbcontrols
