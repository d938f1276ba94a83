#pragma once
// Ending the program from outside: TERM (kill, a session's log-out), INT
// (Ctrl+C in a terminal) and HUP (the terminal gone) close the main window
// exactly as its close box does, so the close handler writes what it writes
// at any close, and the program ends. A box still open at that moment is
// answered as Esc would answer it, so nothing waits for a user who is not
// there.
//
// Installed before the first attachment to a database, and again once the
// data modules have attached: the engine sets up handling of its own for
// INT and TERM when it is first used, which would swallow them, or shut the
// engine down on another thread while the window closes.

void InstallTerminationSignals();
