#pragma once
// The first link of a data set chain: a connection and the command text
// that fills the cache. The text may only be replaced while the client data
// set it feeds is closed, which is how every filtered view is made. Values
// for the text's "?" marks are bound in order at every opening and refresh,
// so a searched value is data and never part of the statement.

#include <QString>
#include <QVariant>
#include <QVector>

namespace sqlclient {

class Connection;
class ClientDataSet;

class SqlDataSet {
public:
    SqlDataSet(QString name, Connection* connection, QString commandText = {});

    const QString& name() const { return name_; }
    Connection* connection() const { return connection_; }
    void setConnection(Connection* connection) { connection_ = connection; }
    const QString& commandText() const { return commandText_; }
    // Throws DatabaseError while the client data set is open.
    void setCommandText(const QString& text);
    const QVector<QVariant>& params() const { return params_; }
    void setParams(const QVector<QVariant>& params) { params_ = params; }

    void attachClient(ClientDataSet* client) { client_ = client; }

private:
    QString name_;
    Connection* connection_;
    QString commandText_;
    QVector<QVariant> params_;
    ClientDataSet* client_ = nullptr;
};

} // namespace sqlclient
