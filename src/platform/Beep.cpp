#include "Beep.h"

#include <QApplication>

namespace platform {

void beep() {
    QApplication::beep();
}

} // namespace platform
