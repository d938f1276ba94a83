#pragma once
// What ties a data-aware control to one field of a data source: it tells the
// control when to show the field again (another row, a cancel, a new value
// set by code), when editing starts and stops, and when to write its pending
// text (updateRecord, before a post or a move); and it puts the data set into
// edit state for the control when the data source allows it (AutoEdit).

#include "sqlclient/ClientDataSet.h"
#include "sqlclient/DataSource.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace dbcontrols {

class FieldLink : public QObject {
    Q_OBJECT
public:
    explicit FieldLink(QObject* parent = nullptr);

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const { return source_; }
    void setFieldName(const QString& name);
    const QString& fieldName() const { return fieldName_; }

    sqlclient::ClientDataSet* dataSet() const;
    // The field while its data set is open; nullptr otherwise.
    sqlclient::Field* field() const;
    bool active() const { return field() != nullptr; }
    bool editing() const;
    // The field can take a value: bound to an open column, data source enabled.
    bool canModify() const;

    // AutoEdit: true when the data set is editing, or was browsing and the
    // data source let the control start an edit (autoEdit and enabled) and
    // the before-edit event did not abort it.
    bool edit();

    // The control's text differs from the field's, by the user or by code.
    bool modified() const { return modified_; }
    void setModified() { modified_ = true; }
    // Shows the field again and forgets the pending change.
    void reset();
    // Writes the pending change when the data set is editing (a change made
    // while browsing cannot be stored and is dropped), then shows the field
    // again. The write's exception leaves the change pending.
    void updateRecord();

    std::function<void()> onDataChange;    // show the field's value
    std::function<void()> onEditingChange; // the data set's state changed
    std::function<void()> onUpdateData;    // write the control's text into field()

private:
    void stateChanged();

    QPointer<sqlclient::DataSource> source_;
    QString fieldName_;
    QList<QMetaObject::Connection> links_;
    bool modified_ = false;
    bool writing_ = false;
};

} // namespace dbcontrols
