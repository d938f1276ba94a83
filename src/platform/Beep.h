#pragma once
// The system beep, sounded when typing goes past what a field may hold.

namespace platform {

void beep();

} // namespace platform
