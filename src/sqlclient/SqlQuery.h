#pragma once
// A scratch query: a client data set with its own SQL data set and
// provider, used as "close, set the SQL text, open, read the first row's
// fields by name, close". The text may be set only while it is closed; its
// "?" marks take the values of setParams().

#include "ClientDataSet.h"
#include "Provider.h"
#include "SqlDataSet.h"

namespace sqlclient {

class SqlQuery : public ClientDataSet {
    Q_OBJECT
public:
    SqlQuery(QString name, Connection* connection, QObject* parent = nullptr);

    const QString& sql() const { return sqlDataSet_.commandText(); }
    void setSql(const QString& text) { sqlDataSet_.setCommandText(text); }
    // Values for the text's "?" marks, in order, used at the next opening.
    const QVector<QVariant>& params() const { return sqlDataSet_.params(); }
    void setParams(const QVector<QVariant>& params) { sqlDataSet_.setParams(params); }
    SqlDataSet& sqlDataSet() { return sqlDataSet_; }

private:
    SqlDataSet sqlDataSet_;
    Provider provider_;
};

} // namespace sqlclient
