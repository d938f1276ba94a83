#pragma once
// The program's data set chain over one connection, named "Test", plus a
// recorder of the events the chain fires.

#include "TestDrive.h"
#include "sqlclient/DataSetChain.h"
#include "sqlclient/Connection.h"

#include <QStringList>

struct Chain : sqlclient::DataSetChain {
    Chain(sqlclient::Connection& connection, const QString& sql,
          sqlclient::UpdateMode mode = sqlclient::UpdateMode::KeyOnly)
        : sqlclient::DataSetChain(QStringLiteral("Test"), QStringLiteral("Test"), &connection, sql, mode) {}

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

    QStringList events;
};

// The values of one column of a query, in order, as text.
inline QStringList column(sqlclient::Connection& connection, const QString& sql) {
    return TestDrive::column(connection, sql);
}
