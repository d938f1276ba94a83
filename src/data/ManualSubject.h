#pragma once
// The subject the manual opens on: set by the help hooks of the screen
// areas, read by the manual window. At most 60 characters (the width of
// TUTORIAL.ASSUNTO); empty at start and never cleared.

#include <QString>

extern QString ManualSubject;

inline void SetManualSubject(const QString& subject) { ManualSubject = subject.left(60); }
