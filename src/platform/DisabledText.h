#pragma once
// The text of a disabled control (a locked field while browsing) stays
// readable: the grey the suite's original desktop uses for disabled text,
// #6D6D6D, wherever it keeps a contrast of at least 4.5:1 with the
// background; against a background it does not (a configured screen colour,
// a dark one), the nearest grey that does.

#include <QColor>

class QPalette;
class QWidget;

namespace platform {

// Contrast ratio of two colours, 1 to 21 (the usual relative-luminance measure).
double contrastRatio(const QColor& a, const QColor& b);
QColor readableDisabledText(const QColor& background);
// Gives p's disabled texts the readable grey for background.
void setDisabledTextFor(QPalette& p, const QColor& background);
// The application palette: disabled texts readable on its own backgrounds.
void installReadableDisabledText();
// What a disabled edit or combo box paints its text on: its own field
// colour, or its parent's colour where the field has none of its own.
QColor disabledBackground(const QWidget* field);
// After the screen colours are set: every edit and combo box under root
// whose disabled text falls below 4.5:1 on its background gets the
// readable grey.
void keepDisabledTextReadable(QWidget* root);

} // namespace platform
