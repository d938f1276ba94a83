#pragma once
// Turns the toolkit's focus changes into the classic Enter and Exit events.
// Each window remembers its focused control; when the focus moves inside a
// window, the controls (with hooks) that lose it are exited, innermost first,
// then those that gain it are entered, outermost first, as the classic forms
// do. Focus that leaves for another window (a modal box, a pop-up menu, a
// combo list, another application) and comes back is no change, and a focus
// set while the window was inactive takes effect when the window becomes
// active again. Installed once, on the first control made.

#include <QHash>
#include <QObject>
#include <QPointer>

class QWidget;

namespace dbcontrols {

class FocusTracker : public QObject {
    Q_OBJECT
public:
    static void ensureInstalled();

private:
    explicit FocusTracker(QObject* parent);
    void focusChanged(QWidget* now);

    QHash<QWidget*, QPointer<QWidget>> focused_; // window -> its focused widget
};

} // namespace dbcontrols
