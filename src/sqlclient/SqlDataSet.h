#pragma once
// The first link of a data set chain: a connection and the command text
// that fills the cache. The text may only be replaced while the client data
// set it feeds is closed, which is how every filtered view is made.

#include <QString>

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

    void attachClient(ClientDataSet* client) { client_ = client; }

private:
    QString name_;
    Connection* connection_;
    QString commandText_;
    ClientDataSet* client_ = nullptr;
};

} // namespace sqlclient
