/*
 * Builds the error base, giving runtime_error the message text, and tells unique key refusals
 * apart by their engine code.
 */
#include "SqlError.h"

#include <firebird/Interface.h>

namespace sqlclient {

SqlError::SqlError(QString className, QString message, int code)
    : std::runtime_error(message.toStdString()), className_(std::move(className)), message_(std::move(message)),
      code_(code) {}

bool FirebirdError::isUniqueViolation() const {
    return code() == isc_unique_key_violation || code() == isc_no_dup;
}

} // namespace sqlclient
