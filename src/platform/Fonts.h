#pragma once
// The forms name Windows font families ("MS Sans Serif", "Arial", "Arial
// Rounded MT Bold", "Candara"). Where a family is not installed, the
// toolkit's table of substitutions sends it to an installed family of close
// widths, so texts keep the room the forms were laid out for instead of
// falling back to a wider default. Set once at start-up, before any window.

#include <QList>
#include <QString>

namespace platform {

struct FontSubstitution {
    QString family;     // as the forms name it
    QString substitute; // installed family with close metrics
};

// The substitutions this program sets up (the first substitute installed
// is the one used).
QList<FontSubstitution> fontSubstitutions();
void installFontSubstitutions();

} // namespace platform
