#pragma once
// The standard error report: an error no handler caught is shown in an
// error box with its text and the program goes on, as the classic
// form-based toolkits do at their event dispatch. A silent abort shows
// nothing.

#include <utility>

namespace platform {

// Call inside a catch block: shows the exception being handled (nothing
// for platform::Abort).
void reportCurrentException();

// Runs f, reporting whatever it throws; returns false when it threw.
template <typename F> bool runReported(F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

// A handler for a Qt signal (a click, a menu item, a row made current) that
// reports its own errors: none unwinds through Qt's code, which is built
// without exceptions and would skip its own clean-ups on the way (a menu's
// or a button's state, the event being delivered).
template <typename F> auto reported(F f) {
    return [f = std::move(f)] { runReported(f); };
}

} // namespace platform
