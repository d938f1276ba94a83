#pragma once
// The default and cancel roles of a window's buttons, as the classic forms
// have them. One button per window holds each role; giving it to another
// button takes it from the first, and nullptr clears it.
//
// Esc pressed anywhere in the window clicks its cancel button, when that
// button is visible and enabled, before the focused control sees the key
// (so Esc in an edit box presses "Cancela" rather than undoing the typing).
// It does not while a pop-up (menu, combo list) is open, or when the focused
// control keeps Esc for itself (setWantsEscape).
//
// Enter clicks the window's default button, when visible and enabled, only
// after the focused control and its containers have let the key pass (no
// KeyPress handler swallowed it and the control has no use for it) and only
// when the focused control is not a button itself.
//
// The keys are watched by one application-wide event filter, installed the
// first time a role is given.

class QAbstractButton;
class QWidget;

namespace dbcontrols {

// window may be any widget of the window; nullptr means the button's own.
void setCancelButton(QWidget* window, QAbstractButton* button);
QAbstractButton* cancelButton(const QWidget* window);
void setDefaultButton(QWidget* window, QAbstractButton* button);
QAbstractButton* defaultButton(const QWidget* window);

// A control that uses Esc itself (a multi-line editor, a grid editing a
// cell): while it has the focus, Esc is its own and not the cancel button's.
void setWantsEscape(QWidget* control, bool wants = true);

} // namespace dbcontrols
