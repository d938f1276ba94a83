#include "TColor.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor colorFromTColor(int value) {
    if (value < 0) {
        // The system colours the suite's screens use, through the palette.
        const QPalette p = QApplication::palette();
        switch (value & 0xFF) {
        case 0: return p.color(QPalette::Dark);          // scroll bar
        case 1: return p.color(QPalette::Window);        // desktop
        case 5: return p.color(QPalette::Base);          // window background
        case 8: return p.color(QPalette::Text);          // window text
        case 13: return p.color(QPalette::Highlight);
        case 14: return p.color(QPalette::HighlightedText);
        case 15: return p.color(QPalette::Button);       // button face
        case 16: return p.color(QPalette::Dark);         // button shadow
        case 18: return p.color(QPalette::ButtonText);
        case 23: return p.color(QPalette::ToolTipText);
        case 24: return p.color(QPalette::ToolTipBase);
        default: return p.color(QPalette::Window);
        }
    }
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace platform
