/*
 * Builds the four objects from the table and client data set names, then points the client data
 * set at the provider so its cached rows come from and go back through it.
 */
#include "DataSetChain.h"

namespace sqlclient {

DataSetChain::DataSetChain(const QString& table, const QString& name, Connection* connection,
                           const QString& commandText, UpdateMode mode)
    : sqlDataSet(QStringLiteral("SQLDS_") + table, connection, commandText),
      provider(QStringLiteral("DSP_") + table, &sqlDataSet, mode), cds(name),
      source(QStringLiteral("DS_") + name, &cds) {
    cds.setProvider(&provider);
}

} // namespace sqlclient
