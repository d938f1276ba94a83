#pragma once
// The silent abort: an event handler throws it to stop the operation under
// way without any message (a refused post, a cancelled insert). The standard
// error report lets it pass without showing anything.

#include <exception>

namespace platform {

class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operação cancelada"; }
};

[[noreturn]] inline void abortSilently() { throw Abort(); }

} // namespace platform
