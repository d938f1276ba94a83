/*
 * Turns a client data set's signals into the table model's begin/end notifications and cell
 * changes, and keeps a selection model's current row and the data set's current row in step. Each
 * "about to" signal sets changing_ and opens the matching begin call; its pair closes it, clears
 * the flag and pushes the data set's current row to the selection. Columns map to fields through
 * shown_, which remap builds again at every reset. A row change that comes from the view goes
 * through setCurrentRow, which posts or cancels the row left and then finds the wanted row again
 * by its key.
 */
#include "ClientDataSetModel.h"

#include "platform/Reported.h"

#include <QItemSelectionModel>
#include <QScopedValueRollback>

namespace sqlclient {

ClientDataSetModel::ClientDataSetModel(ClientDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {
    // While rows come and go, the selection model moves its current index
    // on its own; the data set is not moved after it (see followCurrentRow).
    connect(dataSet, &ClientDataSet::aboutToReload, this, [this] {
        // Set before the begin call so the selection model's own current-row moves during the
        // change are ignored until the pair ends.
        changing_ = true;
        beginResetModel();
    });
    connect(dataSet, &ClientDataSet::reloaded, this, [this] {
        // Columns are mapped again before the reset ends, since opening and closing change the
        // fields.
        remap();
        endResetModel();
        changing_ = false;
        showCurrentRow();
    });
    connect(dataSet, &ClientDataSet::rowAboutToBeInserted, this, [this](int row) {
        changing_ = true;
        beginInsertRows({}, row, row);
    });
    connect(dataSet, &ClientDataSet::rowInserted, this, [this] {
        endInsertRows();
        changing_ = false;
        showCurrentRow();
    });
    connect(dataSet, &ClientDataSet::rowAboutToBeRemoved, this, [this](int row) {
        changing_ = true;
        beginRemoveRows({}, row, row);
    });
    connect(dataSet, &ClientDataSet::rowRemoved, this, [this] {
        endRemoveRows();
        changing_ = false;
        showCurrentRow();
    });
    connect(dataSet, &ClientDataSet::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount() && !shown_.isEmpty())
            emit dataChanged(index(row, 0), index(row, int(shown_.size()) - 1));
    });
    connect(dataSet, &ClientDataSet::fieldChanged, this, [this](int fieldIndex) {
        // A field change touches only the current row; a field shown in several columns refreshes
        // each of them.
        const int row = currentRow();
        for (int column = 0; column < shown_.size(); ++column)
            if (shown_[column]->index() == fieldIndex && row >= 0)
                emit dataChanged(index(row, column), index(row, column));
    });
    connect(dataSet, &ClientDataSet::scrolled, this, &ClientDataSetModel::showCurrentRow);
    // Maps the columns now in case the data set is already open.
    remap();
}

void ClientDataSetModel::setColumns(const QStringList& fieldNames) {
    // A full reset, since the number and order of columns change.
    beginResetModel();
    columns_ = fieldNames;
    remap();
    endResetModel();
    showCurrentRow();
}

void ClientDataSetModel::setFormatter(Formatter formatter) {
    formatter_ = std::move(formatter);
    // Only the displayed text depends on the formatter, so only DisplayRole is announced.
    if (rowCount() > 0 && !shown_.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, int(shown_.size()) - 1), {Qt::DisplayRole});
}

void ClientDataSetModel::setTitles(const QStringList& titles) {
    titles_ = titles;
    if (!shown_.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(shown_.size()) - 1);
}

// The fields behind the columns, found once per opening rather than at
// every cell drawn.
void ClientDataSetModel::remap() {
    shown_.clear();
    if (!dataSet_ || !dataSet_->active())
        return;
    // With no names chosen, each field with a non-negative index shows, ordered by that index;
    // chosen names keep their order, and a name with no field or with a negative index is left
    // out.
    if (columns_.isEmpty()) {
        for (const auto& f : dataSet_->fields())
            if (f->index() >= 0)
                shown_ << f.get();
        std::sort(shown_.begin(), shown_.end(), [](Field* a, Field* b) { return a->index() < b->index(); });
    } else {
        for (const QString& name : columns_)
            if (Field* f = dataSet_->findField(name); f && f->index() >= 0)
                shown_ << f;
    }
}

Field* ClientDataSetModel::fieldAt(int column) const {
    return column >= 0 && column < shown_.size() ? shown_[column] : nullptr;
}

int ClientDataSetModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !dataSet_ || !dataSet_->active())
        return 0;
    return dataSet_->visibleRowCount();
}

int ClientDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant ClientDataSetModel::data(const QModelIndex& index, int role) const {
    Field* f = fieldAt(index.column());
    if (!index.isValid() || !f || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const QVariant value = dataSet_->valueAt(index.row(), f->index());
        return formatter_ ? formatter_(*f, value) : Field::textOf(value);
    }
    case Qt::EditRole:
        // Plain text without the formatter, the form setData hands back to setAsString.
        return Field::textOf(dataSet_->valueAt(index.row(), f->index()));
    case AlternateRowRole:
        // True on the second, fourth and every other even-numbered row, counting from one.
        return index.row() % 2 == 1;
    default:
        return {};
    }
}

bool ClientDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    Field* f = fieldAt(index.column());
    if (role != Qt::EditRole || readOnly_ || !f || index.row() >= rowCount())
        return false;
    // An editor closed without a change starts no edit.
    if (!dataSet_->editing() || index.row() != currentRow())
        if (value.userType() == QMetaType::QString && value.toString() == data(index, Qt::EditRole).toString())
            return true;
    // Example: an editor opened on 10 and closed on 10, outside an edit of its row, returned
    // above, so no edit starts. Otherwise the row becomes current first, posting or cancelling the
    // row left.
    setCurrentRow(index.row());
    dataSet_->edit();
    // A text is read as the field reads texts; any other value is set directly.
    if (value.userType() == QMetaType::QString)
        f->setAsString(value.toString());
    else
        f->setValue(value);
    return true;
}

Qt::ItemFlags ClientDataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    // Every valid cell is editable unless the model is read-only, whatever its field.
    if (index.isValid() && !readOnly_)
        result |= Qt::ItemIsEditable;
    return result;
}

QVariant ClientDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    Field* f = fieldAt(section);
    if (!f)
        return {};
    // A non-empty title wins, then the display label, then the field name.
    if (section < titles_.size() && !titles_[section].isEmpty())
        return titles_[section];
    return f->displayLabel.isEmpty() ? f->fieldName() : f->displayLabel;
}

int ClientDataSetModel::currentRow() const {
    return dataSet_ && dataSet_->active() ? dataSet_->currentIndex() : -1;
}

void ClientDataSetModel::setCurrentRow(int row) {
    if (!dataSet_ || !dataSet_->active() || row == currentRow() || row < 0 || row >= rowCount())
        return;
    // Settling the row left may move rows (a cancelled insert, a post that
    // re-reads them): the target is found again by its key afterwards.
    QVector<int> keys;
    // Key fields identify the row; with none, every column of the row does.
    for (const auto& f : dataSet_->fields())
        if (f->index() >= 0 && f->isKey())
            keys << f->index();
    if (keys.isEmpty())
        for (int i = 0; i < dataSet_->fieldDefs().size(); ++i)
            keys << i;
    const auto keyAt = [&](int r) {
        QVector<QVariant> key;
        for (int k : keys)
            key << dataSet_->valueAt(r, k);
        return key;
    };
    const auto same = [](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        for (int i = 0; i < a.size(); ++i)
            if (!sameValue(a[i], b[i]))
                return false;
        return true;
    };
    // Taken before checkBrowseMode, because posting or cancelling the row left can shift rows.
    // Example: with an insert pending at row 2, clicking row 5 cancels it, the wanted row moves to
    // 4, and the key search finds it there.
    const QVector<QVariant> wanted = keyAt(row);
    // Throws when the row left is still pending, and then nothing moves.
    dataSet_->checkBrowseMode();
    int target = row;
    if (target >= rowCount() || !same(keyAt(target), wanted))
        for (int r = 0; r < rowCount(); ++r)
            if (same(keyAt(r), wanted)) {
                target = r;
                break;
            }
    // When no row matches the key, the row number asked for is used if it still exists.
    if (target < rowCount())
        dataSet_->moveBy(target - dataSet_->currentIndex());
}

void ClientDataSetModel::followCurrentRow(QItemSelectionModel* selection) {
    selection_ = selection;
    connect(selection, &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now) {
        // Ignores the model's own moves of the selection and the selection model's adjustments
        // while rows are inserted, removed or reset.
        if (syncing_ || changing_ || !now.isValid())
            return;
        // Reported here: the row change comes from the view, and an error
        // (a refused post of the row left) must not unwind through it. The
        // view then goes back to the row the data set stayed on.
        platform::runReported([&] { setCurrentRow(now.row()); });
        // Sends the view back to the row the data set ended on, which differs from now when the
        // move was refused.
        showCurrentRow();
    });
    showCurrentRow();
}

void ClientDataSetModel::showCurrentRow() {
    // Emitted even when no selection model is followed.
    emit currentRowChanged(currentRow());
    if (!selection_ || syncing_ || shown_.isEmpty())
        return;
    // Stops the selection's currentRowChanged, raised by the move below, from coming back into
    // followCurrentRow's handler.
    const QScopedValueRollback guard(syncing_, true);
    const int row = currentRow();
    if (row < 0 || row >= rowCount()) {
        selection_->clearCurrentIndex();
        return;
    }
    const QModelIndex now = selection_->currentIndex();
    // Keeps the view's column while it is still in range, else the first.
    const int column = now.isValid() && now.column() < int(shown_.size()) ? now.column() : 0;
    const QModelIndex at = index(row, column);
    if (now != at)
        selection_->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

} // namespace sqlclient
