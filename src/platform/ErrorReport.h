#pragma once
// The standard error report: an error no handler caught is shown in an
// error box with its text and the program goes on, as the classic
// form-based toolkits do at their event dispatch. A silent abort shows
// nothing. Application installs it around every event; start-up calls
// reportCurrentException() around each creation handler itself.

#include <QApplication>

namespace platform {

// Call inside a catch block: shows the exception being handled (nothing
// for platform::Abort).
void reportCurrentException();

// Runs f, reporting whatever it throws; returns false when it threw.
template <typename F> bool runReported(F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        reportCurrentException();
        return false;
    }
}

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
