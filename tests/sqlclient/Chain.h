#pragma once
// A data set chain for the tests (SQL data set, provider, client data set)
// over one connection, plus a recorder of the events the chain fires.

#include "TestDrive.h"
#include "sqlclient/ClientDataSet.h"
#include "sqlclient/Connection.h"
#include "sqlclient/Provider.h"
#include "sqlclient/SqlDataSet.h"

#include <QStringList>

struct Chain {
    Chain(sqlclient::Connection& connection, const QString& sql,
          sqlclient::UpdateMode mode = sqlclient::UpdateMode::KeyOnly)
        : sqlDataSet(QStringLiteral("SQLDS_Test"), &connection, sql), provider(QStringLiteral("DSP_Test"), &sqlDataSet, mode),
          cds(QStringLiteral("Test")) {
        cds.setProvider(&provider);
    }

    // Every event appends its name to events.
    void recordEvents() {
        const auto rec = [this](const char* name) { return [this, name](sqlclient::ClientDataSet&) { events << QString::fromLatin1(name); }; };
        cds.beforeOpen = rec("BeforeOpen");
        cds.afterOpen = rec("AfterOpen");
        cds.beforeClose = rec("BeforeClose");
        cds.afterClose = rec("AfterClose");
        cds.beforeInsert = rec("BeforeInsert");
        cds.afterInsert = rec("AfterInsert");
        cds.onNewRecord = rec("OnNewRecord");
        cds.beforeEdit = rec("BeforeEdit");
        cds.afterEdit = rec("AfterEdit");
        cds.beforePost = rec("BeforePost");
        cds.afterPost = rec("AfterPost");
        cds.beforeCancel = rec("BeforeCancel");
        cds.afterCancel = rec("AfterCancel");
        cds.beforeDelete = rec("BeforeDelete");
        cds.afterDelete = rec("AfterDelete");
        cds.beforeScroll = rec("BeforeScroll");
        cds.afterScroll = rec("AfterScroll");
    }

    sqlclient::SqlDataSet sqlDataSet;
    sqlclient::Provider provider;
    sqlclient::ClientDataSet cds;
    QStringList events;
};

// The values of one column of a query, in order, as text.
inline QStringList column(sqlclient::Connection& connection, const QString& sql) {
    return TestDrive::column(connection, sql);
}
