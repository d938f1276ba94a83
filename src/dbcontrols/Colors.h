#pragma once
// The system colours the windows use for focus highlights and field
// backgrounds, and the one way a control of this library takes a background
// colour: the colour is kept in the control's palette for every state
// (focused or not, enabled or not), so it stays until the next setColor().

#include <QColor>

class QWidget;

namespace dbcontrols {

QColor tooltipColor();     // tooltip background (QPalette::ToolTipBase)
QColor tooltipTextColor(); // tooltip text (QPalette::ToolTipText)
QColor windowColor();      // background of edit boxes (QPalette::Base)
QColor buttonFaceColor();  // face of buttons and panels (QPalette::Button)

// Paints w's background with color: the text area of edit boxes, combo
// boxes and editors (Base), the whole widget for anything else (Window).
void setBackgroundColor(QWidget* w, const QColor& color);
// The colour w's background is painted with.
QColor backgroundColor(const QWidget* w);

} // namespace dbcontrols
