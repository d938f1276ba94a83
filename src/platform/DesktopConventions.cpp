/*
 * Sets up translations, font substitutions, Enter on buttons and readable disabled text, in that
 * order.
 */
#include "DesktopConventions.h"

#include "ButtonEnter.h"
#include "DisabledText.h"
#include "Fonts.h"
#include "Translations.h"

namespace platform {

void installDesktopConventions() {
    installToolkitTranslations();
    installFontSubstitutions();
    installEnterOnFocusedButton();
    installReadableDisabledText();
}

} // namespace platform
