/*
 * Wires the query's own SQL data set and provider into the query itself.
 */
#include "SqlQuery.h"

namespace sqlclient {

SqlQuery::SqlQuery(QString name, Connection* connection, QObject* parent)
    : ClientDataSet(name, parent), sqlDataSet_(name, connection), provider_(name, &sqlDataSet_) {
    setProvider(&provider_);
}

} // namespace sqlclient
