#pragma once
// The four objects through which a table is reached, built and linked in one
// place: an SQL data set with its command text, a provider that turns the
// cached changes into INSERT, UPDATE and DELETE statements, the client data
// set holding the cached rows, and a data source for the data-aware
// controls. Named by the house pattern: SQLDS_ and DSP_ followed by the
// table's short name, the client data set's own name, DS_ followed by it.

#include "ClientDataSet.h"
#include "DataSource.h"
#include "Provider.h"
#include "SqlDataSet.h"

namespace sqlclient {

struct DataSetChain {
    DataSetChain(const QString& table, const QString& name, Connection* connection, const QString& commandText = {},
                 UpdateMode mode = UpdateMode::KeyOnly);
    DataSetChain(const DataSetChain&) = delete;
    DataSetChain& operator=(const DataSetChain&) = delete;

    SqlDataSet sqlDataSet; // SQLDS_<table>
    Provider provider;     // DSP_<table>
    ClientDataSet cds;     // <name>
    DataSource source;     // DS_<name>
};

} // namespace sqlclient
