#include "ClientDataSetModel.h"

namespace sqlclient {

ClientDataSetModel::ClientDataSetModel(ClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {
    connect(dataSet, &ClientDataSet::rowsChanged, this, &ClientDataSetModel::reset);
    connect(dataSet, &ClientDataSet::stateChanged, this, &ClientDataSetModel::reset);
    connect(dataSet, &ClientDataSet::scrolled, this, [this] { emit currentRowChanged(currentRow()); });
    connect(dataSet, &ClientDataSet::fieldChanged, this, [this](int index) {
        const int row = currentRow();
        const QVector<int> shown = fieldIndexes();
        const int column = int(shown.indexOf(index));
        if (row >= 0 && column >= 0)
            emit dataChanged(this->index(row, column), this->index(row, column));
    });
}

void ClientDataSetModel::setColumns(const QStringList& fieldNames) {
    beginResetModel();
    columns_ = fieldNames;
    endResetModel();
}

void ClientDataSetModel::reset() {
    beginResetModel();
    endResetModel();
    emit currentRowChanged(currentRow());
}

QVector<int> ClientDataSetModel::fieldIndexes() const {
    QVector<int> result;
    if (!dataSet_ || !dataSet_->active())
        return result;
    if (columns_.isEmpty()) {
        for (int i = 0; i < dataSet_->fieldDefs().size(); ++i)
            result << i;
    } else {
        for (const QString& name : columns_)
            if (Field* f = dataSet_->findField(name); f && f->index() >= 0)
                result << f->index();
    }
    return result;
}

Field* ClientDataSetModel::fieldAt(int column) const {
    const QVector<int> shown = fieldIndexes();
    if (column < 0 || column >= shown.size())
        return nullptr;
    for (const auto& f : dataSet_->fields())
        if (f->index() == shown[column])
            return f.get();
    return nullptr;
}

int ClientDataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !dataSet_ || !dataSet_->active())
        return 0;
    return dataSet_->visibleRowCount();
}

int ClientDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(fieldIndexes().size());
}

QVariant ClientDataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !dataSet_ || !dataSet_->active())
        return {};
    const QVector<int> shown = fieldIndexes();
    if (index.column() >= shown.size() || index.row() >= rowCount())
        return {};
    const QVariant value = dataSet_->valueAt(index.row(), shown[index.column()]);
    if (role == Qt::DisplayRole)
        return Field::textOf(value);
    if (role == Qt::EditRole)
        return value;
    return {};
}

QVariant ClientDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    Field* f = fieldAt(section);
    if (!f)
        return {};
    return f->displayLabel.isEmpty() ? f->fieldName() : f->displayLabel;
}

int ClientDataSetModel::currentRow() const { return dataSet_ && dataSet_->active() ? dataSet_->currentIndex() : -1; }

void ClientDataSetModel::setCurrentRow(int row) {
    if (!dataSet_ || !dataSet_->active() || row == currentRow())
        return;
    dataSet_->checkBrowseMode();
    dataSet_->moveBy(row - dataSet_->currentIndex());
}

} // namespace sqlclient
