/*
 * Wraps every event delivery so that an exception escaping a handler is reported and the event
 * counts as handled.
 */
#include "ErrorReport.h"

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportCurrentException();
        return true;
    }
}

} // namespace platform
