#include "Messages.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// Used when nothing is installed (tools, tests that expect no box): the text
// goes to stderr, a confirmation is answered No, and ending the program ends it.
class StderrMessages : public Messages {
public:
    void information(const QString& text) override { write(text); }
    void error(const QString& text) override { write(text); }
    bool confirm(const QString& text) override {
        write(text);
        return false;
    }
    void endProgram(int exitCode) override {
        std::fflush(nullptr);
        std::exit(exitCode);
    }

private:
    static void write(const QString& text) {
        std::fputs(text.toLocal8Bit().constData(), stderr);
        std::fputc('\n', stderr);
    }
};

Messages* installed = nullptr;
bool ending = false;

StderrMessages& fallback() {
    static StderrMessages instance;
    return instance;
}

} // namespace

Messages& messages() {
    return installed ? *installed : fallback();
}

bool programEnding() { return ending; }

void setProgramEnding(bool value) { ending = value; }

void setMessages(Messages* impl) {
    installed = impl;
}

} // namespace platform
