#pragma once
// The focus move of the Tab key, for the windows' Enter handlers: from a
// control to the next (or previous) one in its window's tab order that can
// take the focus, wrapping around at the end.
//
// A control the move skips: hidden (itself or a container above it),
// disabled, or without a tab stop. "No tab stop" is the focus policy
// Qt::ClickFocus: the control takes the focus from a click but is never
// reached by Tab or by this move.

class QWidget;

namespace dbcontrols {

// Gives the focus to the control after from (before it when forward is
// false), as Tab (Shift+Tab) would from there; returns that control, or
// nullptr when no other control can take the focus.
QWidget* selectNext(QWidget* from, bool forward = true);

} // namespace dbcontrols
