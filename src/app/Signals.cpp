/*
 * Turns TERM, INT and HUP into an orderly close outside Windows: the handler only writes the
 * signal number to a non-blocking pipe; a notifier on the GUI thread drains it and calls
 * endOnRequest, which rejects modal dialogs every 100 ms, closes the main window and leaves the
 * event loop.
 */
#include "Signals.h"

#include "UCadMatP.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

#ifndef Q_OS_WIN
// The signal handler may only write to a pipe; the GUI thread reads it.
int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int signal) {
    // errno is restored so the interrupted code never sees the write's error code.
    const int saved = errno;
    const char byte = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

// Answers every open box as Esc would, then closes the main window.
void closeMainWindow() {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // The next pass runs from the event loop after this box is gone, until no modal box is
        // left.
        QTimer::singleShot(0, qApp, &closeMainWindow);
        return;
    }
    if (FormCadCaps && FormCadCaps->isVisible())
        FormCadCaps->close();
    QCoreApplication::exit(0);
}

void installHandlers() {
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls the signal interrupts instead of failing them with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

void endOnRequest() {
    static bool ending = false;
    if (ending)
        return;
    ending = true;
    // A box the close handler itself shows is answered too.
    auto* boxes = new QTimer(qApp);
    QObject::connect(boxes, &QTimer::timeout, qApp, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    boxes->start(100);
    closeMainWindow();
}

#endif

} // namespace

void InstallTerminationSignals() {
#ifndef Q_OS_WIN
    // On a later call the pipe exists, so only the handlers are put back over those the engine
    // set.
    if (signalPipe[0] >= 0) {
        installHandlers();
        return;
    }
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        signalPipe[0] = signalPipe[1] = -1;
        return;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        char bytes[16];
        // The pipe is drained to empty, so several signals lead to one call, which the static flag
        // also guards.
        while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
        }
        endOnRequest();
    });
    installHandlers();
#endif
}
