#pragma once
// A table model over a client data set for the grids: one row per cached
// row (plus the pending row while inserting), one column per field or per
// chosen field. Editing a cell starts an edit of that row and writes its
// field; leaving the row posts it, as the classic grids do. The model
// tells the views precisely what changed (a cell, a row, a row inserted or
// removed) and resets only when the data set opens, closes or re-reads its
// rows, so an open cell editor survives a post. It follows the data set's
// current row both ways through a selection model.
//
// QtCore only: a row's background is left to the view, which reads
// AlternateRowRole (true on every second row) and picks the colour.

#include "ClientDataSet.h"

#include <QAbstractTableModel>
#include <QPointer>

#include <functional>

class QItemSelectionModel;

namespace sqlclient {

class ClientDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role { AlternateRowRole = Qt::UserRole + 1 };
    // The text a cell shows: the field's display format applied to a value.
    using Formatter = std::function<QString(const Field& field, const QVariant& value)>;

    explicit ClientDataSetModel(ClientDataSet* dataSet, QObject* parent = nullptr);

    // The fields shown, by name, in order; empty shows every field.
    void setColumns(const QStringList& fieldNames);
    // Plain text (Field::textOf) unless a formatter is set; the screens set
    // the one their controls use, so a grid shows what the edits show.
    void setFormatter(Formatter formatter);
    // The column titles, in the order of the columns; an empty or missing
    // title shows the field's display label, else its name.
    void setTitles(const QStringList& titles);
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Makes the row current (posting the row left), starts an edit and
    // writes the field; a text is read as the field reads texts.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int currentRow() const;
    // Makes row the data set's current row (posting a pending edit first).
    void setCurrentRow(int row);
    Field* fieldAt(int column) const;

    // Keeps the selection's current row and the data set's current row the
    // same, whichever of the two moves.
    void followCurrentRow(QItemSelectionModel* selection);

signals:
    void currentRowChanged(int row);

private:
    void remap();
    void showCurrentRow();

    QPointer<ClientDataSet> dataSet_;
    QStringList columns_;
    QStringList titles_;
    QVector<Field*> shown_; // the column map, made again at every reset
    Formatter formatter_;
    bool readOnly_ = false;
    QPointer<QItemSelectionModel> selection_;
    bool syncing_ = false;  // the model itself moves the selection
    bool changing_ = false; // rows are being inserted, removed or reset
};

} // namespace sqlclient
