/*
 * Defines the shared manual subject, which starts empty and is written only by SetManualSubject.
 */
#include "ManualSubject.h"

QString ManualSubject;
