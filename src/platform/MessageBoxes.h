#pragma once
// The message interface as the user sees it: modal QMessageBoxes titled
// "Quintara" over the active window. Information and error boxes have one OK
// button; a confirmation has Yes and No, with Yes as the default button as in
// a Windows Yes/No box, and Esc answering No. Ending the program flushes the
// standard streams and exits the process with the code given.

#include "Messages.h"

namespace platform {

class MessageBoxes : public Messages {
public:
    void information(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    [[noreturn]] void endProgram(int exitCode) override;
};

} // namespace platform
