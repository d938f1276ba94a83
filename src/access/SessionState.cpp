/*
 * Defines the single program-wide session state the login fills.
 */
#include "SessionState.h"

TSessionState SessionState;
