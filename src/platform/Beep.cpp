/*
 * Sounds the system beep, or the function tests have put in its place while one is set.
 */
#include "Beep.h"

#include <QApplication>

namespace platform {

namespace {
std::function<void()> replacement;
}

void beep() {
    if (replacement)
        replacement();
    else
        QApplication::beep();
}

void setBeepForTests(std::function<void()> sound) {
    replacement = std::move(sound);
}

} // namespace platform
