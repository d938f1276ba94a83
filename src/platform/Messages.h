#pragma once
// The one way the program talks to the user through modal boxes and ends
// itself. The program installs the QMessageBox implementation (MessageBoxes);
// tests install the Recorder, which records every text and answers the
// confirmations from a queue. Callers always return right after endProgram():
// in the program it never comes back, under the recorder it does.

#include <QString>

namespace platform {

class Messages {
public:
    virtual ~Messages() = default;
    virtual void information(const QString& text) = 0;    // OK button
    virtual void error(const QString& text) = 0;          // error box, OK button
    virtual bool confirm(const QString& text) = 0;        // Yes/No; true for Yes
    virtual void endProgram(int exitCode) = 0;            // exit code 0 in every use
};

// The implementation in force; when none is installed the texts go to
// stderr, confirmations are answered No and endProgram() ends the process,
// so a forgotten install never hangs a test.
Messages& messages();
// Installs impl (not owned); nullptr restores the default.
void setMessages(Messages* impl);

inline void showMessage(const QString& text) { messages().information(text); }
inline void showError(const QString& text) { messages().error(text); }
inline bool confirmYesNo(const QString& text) { return messages().confirm(text); }
// True once endProgram() was called: under the recorder the call returns,
// and a sequence of steps (start-up) checks this to stop where the program
// would have ended.
bool programEnding();
void setProgramEnding(bool ending);
inline void endProgram(int exitCode = 0) {
    setProgramEnding(true);
    messages().endProgram(exitCode);
}

} // namespace platform
