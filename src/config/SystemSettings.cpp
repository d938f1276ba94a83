/*
 * Holds the one global settings instance and resets it to defaults.
 */
#include "config/SystemSettings.h"

TSystemSettings SystemSettings;

void ResetSystemSettings() {
    SystemSettings = TSystemSettings{};
}
