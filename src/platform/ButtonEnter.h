#pragma once
// Enter (or the keypad's Enter) on a push button that has the focus presses
// it, as Space does, in every window of the program: the way buttons answer
// the keyboard on the suite's original desktop. Only a focused button is
// pressed; when the focus is elsewhere Enter goes on as before, so the
// default button of a panel keeps its role. Installed once for the whole
// application.

namespace platform {

void installEnterOnFocusedButton();

} // namespace platform
