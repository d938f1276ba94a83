#pragma once
// The start-up order of the program: the main window (whose creation reads
// QUINTARA.INI), the main data module, the manual window, the second data
// module (which connects at once). An error in a creation handler is shown
// by the standard error report and start-up goes on with the next object.
// Returns false when the program ended on the way (missing QUINTARA.INI,
// unreachable server).

bool CreateApplicationObjects();

// Releases what CreateApplicationObjects made (tests, program end).
void DestroyApplicationObjects();
