#pragma once
// The system beep, sounded when typing goes past what a field may hold.

#include <functional>

namespace platform {

void beep();

// Replaces the system's beep for tests (they count the beeps); an empty
// function restores it.
void setBeepForTests(std::function<void()> sound);

} // namespace platform
