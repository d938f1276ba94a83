/*
 * Rethrows the exception being handled to sort it: silent aborts show nothing, standard exceptions
 * their text, anything else a fixed message.
 */
#include "Reported.h"

#include "Abort.h"
#include "Messages.h"

#include <QString>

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

} // namespace platform
