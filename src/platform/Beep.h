#pragma once
// The system beep, sounded when typing goes past what a field may hold.

namespace platform {

void beep();
// How many beeps have sounded since the program started (for tests).
int beepCount();

} // namespace platform
