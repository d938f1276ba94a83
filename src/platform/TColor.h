#pragma once
// Colours as the suite's settings store them: a Windows colour value,
// 0x00BBGGRR for a plain colour, or a negative value naming a system colour
// (0xFF0000nn, nn the system colour index).

#include <QColor>

namespace platform {

QColor colorFromTColor(int value);

} // namespace platform
