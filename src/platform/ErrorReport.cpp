#include "ErrorReport.h"

#include "Abort.h"
#include "Messages.h"

#include <exception>

namespace platform {

void reportCurrentException() {
    try {
        throw;
    } catch (const Abort&) {
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Erro desconhecido."));
    }
}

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
