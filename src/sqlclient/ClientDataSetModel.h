#pragma once
// A table model over a client data set for the grids: one row per cached
// row (plus the pending row while inserting), one column per field or per
// chosen field, following the data set's current row both ways.

#include "ClientDataSet.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace sqlclient {

class ClientDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ClientDataSetModel(ClientDataSet* dataSet, QObject* parent = nullptr);

    // The fields shown, by name, in order; empty shows every field.
    void setColumns(const QStringList& fieldNames);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int currentRow() const;
    // Makes row the data set's current row (posting a pending edit first).
    void setCurrentRow(int row);
    Field* fieldAt(int column) const;

signals:
    void currentRowChanged(int row);

private:
    void reset();
    QVector<int> fieldIndexes() const;

    QPointer<ClientDataSet> dataSet_;
    QStringList columns_;
};

} // namespace sqlclient
