/*
 * Defines the single global window link, which is null until a window installs itself.
 */
#include "MainWindowLink.h"

TMainWindowLink* MainWindowLink = nullptr;
