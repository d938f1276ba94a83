/*
 * Holds a connection and the command text for one client data set, and refuses to replace the text
 * while that client is active.
 */
#include "SqlDataSet.h"

#include "ClientDataSet.h"
#include "SqlDataSet.h"
#include "SqlError.h"

namespace sqlclient {

SqlDataSet::SqlDataSet(QString name, Connection* connection, QString commandText)
    : name_(std::move(name)), connection_(connection), commandText_(std::move(commandText)) {}

// With no client attached, the text can always change.
void SqlDataSet::setCommandText(const QString& text) {
    if (client_ && client_->active())
        throw DatabaseError(QStringLiteral("%1: não é possível mudar o comando enquanto %2 está aberto")
                                .arg(name_, client_->name()));
    commandText_ = text;
}

} // namespace sqlclient
