/*
 * Tracks one field of a data source for a control. setDataSource replaces the signal connections
 * kept in links_. Each change of row, data or state becomes a call of the control's callbacks.
 * modified_ marks a pending change; updateRecord writes it through onUpdateData and then reset
 * shows the field again. writing_ keeps the field's own change signal from resetting the control
 * while that write runs.
 */
#include "FieldLink.h"

#include "platform/Abort.h"

namespace dbcontrols {

using sqlclient::ClientDataSet;

FieldLink::FieldLink(QObject* parent) : QObject(parent) {}

void FieldLink::setDataSource(sqlclient::DataSource* source) {
    // The old source's connections go first, so a rebound control hears only the new one.
    for (const auto& l : links_)
        disconnect(l);
    links_.clear();
    source_ = source;
    if (source) {
        links_ << connect(source, &sqlclient::DataSource::stateChanged, this, &FieldLink::stateChanged);
        links_ << connect(source, &sqlclient::DataSource::dataChanged, this, &FieldLink::reset);
        links_ << connect(source, &sqlclient::DataSource::fieldChanged, this, [this](sqlclient::Field* f) {
            // While this link writes its own value, the field's change signal is ignored;
            // updateRecord resets afterwards anyway.
            if (!writing_ && f == field())
                reset();
        });
        links_ << connect(source, &sqlclient::DataSource::updateData, this, &FieldLink::updateRecord);
        links_ << connect(source, &QObject::destroyed, this, [this] {
            stateChanged();
            reset();
        });
    }
    // Rebinding, even to nullptr, drops any pending change and updates the display and read-only
    // state.
    reset();
    if (onEditingChange)
        onEditingChange();
}

void FieldLink::setFieldName(const QString& name) {
    fieldName_ = name;
    reset();
    if (onEditingChange)
        onEditingChange();
}

ClientDataSet* FieldLink::dataSet() const {
    return source_ ? source_->dataSet() : nullptr;
}

sqlclient::Field* FieldLink::field() const {
    ClientDataSet* ds = dataSet();
    // No field without a data set, while it is closed, or with an empty name.
    if (!ds || !ds->active() || fieldName_.isEmpty())
        return nullptr;
    return ds->findField(fieldName_);
}

bool FieldLink::editing() const {
    ClientDataSet* ds = dataSet();
    return ds && ds->editing();
}

bool FieldLink::canModify() const {
    sqlclient::Field* f = field();
    // source_ is non-null here, since a field needs a data set and the data set needs the source.
    return f && f->index() >= 0 && source_->enabled;
}

bool FieldLink::edit() {
    if (!canModify())
        return false;
    ClientDataSet* ds = dataSet();
    if (ds->editing())
        return true;
    // An edit starts only from Browse, and only when the source allows autoEdit.
    if (!source_->autoEdit || ds->state() != ClientDataSet::State::Browse)
        return false;
    try {
        ds->edit();
    } catch (const platform::Abort&) {
        return false;
    }
    // Returns the real state after edit(), not true, in case the data set did not go into editing.
    return editing();
}

void FieldLink::reset() {
    modified_ = false;
    if (onDataChange)
        onDataChange();
}

void FieldLink::updateRecord() {
    if (!modified_)
        return;
    // When the data set is not editing or the field cannot take a value, the change is dropped,
    // though reset still runs.
    if (editing() && canModify()) {
        writing_ = true;
        try {
            if (onUpdateData)
                onUpdateData();
        } catch (...) {
            writing_ = false;
            throw;
        }
        writing_ = false;
    }
    reset();
}

void FieldLink::stateChanged() {
    // Browse to edit keeps the text shown: a handler may have set it while
    // the edit began (the description normalised on entry).
    if (!dataSet() || !dataSet()->active())
        reset(); // closed: nothing to show
    if (onEditingChange)
        onEditingChange();
}

} // namespace dbcontrols
