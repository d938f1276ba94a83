#pragma once
// The link between a client data set and the data-aware controls: it tells
// them when the state or the data changed and when to write their pending
// text into the fields (before a post). AutoEdit lets a control put the data
// set into edit state when the user starts typing.

#include "ClientDataSet.h"

#include <QObject>
#include <QPointer>

namespace sqlclient {

class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QString name, ClientDataSet* dataSet = nullptr, QObject* parent = nullptr);

    void setDataSet(ClientDataSet* dataSet);
    ClientDataSet* dataSet() const { return dataSet_; }
    ClientDataSet::State state() const;
    bool autoEdit = true;
    bool enabled = true;

signals:
    void stateChanged();
    void dataChanged();          // the row shown changed (moved, re-read, posted)
    void fieldChanged(Field* field);
    void updateData();           // write pending control text into the fields now

private:
    QPointer<ClientDataSet> dataSet_;
    QList<QMetaObject::Connection> links_;
};

} // namespace sqlclient
