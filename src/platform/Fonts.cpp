#include "Fonts.h"

#include <QFont>

namespace platform {

QList<FontSubstitution> fontSubstitutions() {
    // Liberation Sans has Arial's widths. "MS Sans Serif" (the forms'
    // default, 8 points) and "Arial Rounded MT Bold" (the description) are
    // drawn on Arial's proportions too; Candara, a humanist sans a little
    // narrower than Arial, is closest to Carlito (Calibri's widths).
    return {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial Rounded MT Bold"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Candara"), QStringLiteral("Carlito")},
        {QStringLiteral("Candara"), QStringLiteral("Liberation Sans")},
    };
}

void installFontSubstitutions() {
    for (const FontSubstitution& s : fontSubstitutions())
        QFont::insertSubstitution(s.family, s.substitute);
}

} // namespace platform
