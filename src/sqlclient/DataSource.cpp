/*
 * Relays a client data set's signals to data-aware controls as its own. The connections are kept
 * in links_, so switching to another data set first drops every earlier one.
 */
#include "DataSource.h"

namespace sqlclient {

DataSource::DataSource(QString name, ClientDataSet* dataSet, QObject* parent) : QObject(parent) {
    setObjectName(name);
    setDataSet(dataSet);
}

void DataSource::setDataSet(ClientDataSet* dataSet) {
    for (const auto& l : links_)
        disconnect(l);
    links_.clear();
    dataSet_ = dataSet;
    if (!dataSet)
        return;
    links_ << connect(dataSet, &ClientDataSet::stateChanged, this, &DataSource::stateChanged);
    links_ << connect(dataSet, &ClientDataSet::rowsChanged, this, &DataSource::dataChanged);
    links_ << connect(dataSet, &ClientDataSet::scrolled, this, &DataSource::dataChanged);
    links_ << connect(dataSet, &ClientDataSet::updateRecord, this, &DataSource::updateData);
    // fieldChanged carries a column index, which is turned into the Field with that index; an
    // index with no such field emits nothing.
    links_ << connect(dataSet, &ClientDataSet::fieldChanged, this, [this](int index) {
        for (const auto& f : dataSet_->fields())
            if (f->index() == index)
                emit fieldChanged(f.get());
    });
}

// dataSet_ is a QPointer, so it reads Inactive both when none is set and after the data set is
// destroyed.
ClientDataSet::State DataSource::state() const {
    return dataSet_ ? dataSet_->state() : ClientDataSet::State::Inactive;
}

} // namespace sqlclient
