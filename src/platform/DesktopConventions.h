#pragma once
// What a user of the suite's original desktop expects of every window, set
// up once on the application before the first window is made: the toolkit's
// texts in Brazilian Portuguese, the forms' Windows fonts mapped to
// installed ones, Enter pressing a focused button, and readable disabled
// text. The program and the screen tests both start with it.

namespace platform {

void installDesktopConventions();

} // namespace platform
