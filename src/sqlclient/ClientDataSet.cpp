/*
 * Holds the rows a Provider delivers in a client-side cache and moves a cursor over them. The
 * state is Inactive, Browse, Edit or Insert. Edit and Insert work on buffer_, and only post()
 * writes the buffer into a row. post() marks a new row Inserted and a changed read row Modified,
 * numbering each in seq_. remove() moves read rows to deleted_ as they were read. Moving,
 * inserting and refreshing first settle a pending edit through checkBrowseMode. The signals keep
 * views in step, and visibleRowCount and valueAt show a pending insert as an extra row at
 * insertAt_.
 */
#include "ClientDataSet.h"

#include "SqlDataSet.h"
#include "SqlError.h"
#include "Values.h"
#include "platform/Abort.h"

#include <algorithm>

namespace sqlclient {

// The name also prefixes every error message raised here.
ClientDataSet::ClientDataSet(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {
    setObjectName(name_);
}

ClientDataSet::~ClientDataSet() = default;

void ClientDataSet::setProvider(Provider* provider) {
    provider_ = provider;
    if (provider_ && provider_->dataSet())
        provider_->dataSet()->attachClient(this);
}

// Declares a field ahead of any opening. It is persistent and unbound (index -1) until bindFields
// matches it. Asking twice for the same name returns the first field.
Field* ClientDataSet::addField(const QString& name) {
    if (Field* f = findField(name))
        return f;
    FieldDef def;
    def.name = name;
    fields_.push_back(std::make_unique<Field>(*this, def, -1));
    fields_.back()->persistent_ = true;
    return fields_.back().get();
}

// The match ignores case, so "Codigo" finds a column delivered as CODIGO. The first match wins.
Field* ClientDataSet::findField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    return nullptr;
}

// Unlike findField, a missing field is an error and never a null pointer.
Field* ClientDataSet::fieldByName(const QString& name) const {
    Field* f = findField(name);
    if (!f)
        throw DatabaseError(QStringLiteral("%1: campo '%2' não encontrado").arg(name_, name));
    return f;
}

FieldDefs ClientDataSet::fieldDefs() const { return defs_; }

void ClientDataSet::requireActive() const {
    if (state_ == State::Inactive)
        throw DatabaseError(QStringLiteral("%1: operação impossível com o conjunto de dados fechado").arg(name_));
}

void ClientDataSet::setState(State s) {
    // Setting the same state again emits nothing.
    if (s == state_)
        return;
    state_ = s;
    emit stateChanged();
}

// A field declared ahead that the query does not deliver fails the
// opening before anything changes.
void ClientDataSet::checkFields(const FieldDefs& defs) const {
    // Only fields declared with addField are checked; the other fields of an earlier opening may
    // disappear freely.
    for (const auto& f : fields_) {
        if (!f->persistent_)
            continue;
        const bool delivered = std::any_of(defs.begin(), defs.end(), [&](const FieldDef& d) {
            return f->fieldName().compare(d.name, Qt::CaseInsensitive) == 0;
        });
        if (!delivered)
            throw DatabaseError(QStringLiteral("%1: campo '%2' não encontrado").arg(name_, f->fieldName()));
    }
}

void ClientDataSet::bindFields(const FieldDefs& defs) {
    // Fields declared ahead keep their objects; so do fields of an earlier
    // opening, so a pointer taken from fieldByName() never dangles.
    std::vector<std::unique_ptr<Field>> old = std::move(fields_);
    fields_.clear();
    // The new field order follows the delivered columns. Each column reuses the old field of the
    // same name, if any, and gets the column's position as its index.
    for (int i = 0; i < defs.size(); ++i) {
        auto it = std::find_if(old.begin(), old.end(), [&](const auto& f) {
            return f && f->fieldName().compare(defs[i].name, Qt::CaseInsensitive) == 0;
        });
        if (it != old.end()) {
            (*it)->def_ = defs[i];
            (*it)->index_ = i;
            fields_.push_back(std::move(*it));
        } else {
            fields_.push_back(std::make_unique<Field>(*this, defs[i], i));
        }
    }
    // Fields no column delivered stay at the end with index -1, so reading them through fieldValue
    // throws rather than reading another column.
    for (auto& f : old)
        if (f) {
            f->index_ = -1;
            fields_.push_back(std::move(f));
        }
    defs_ = defs;
}

// Deleted rows and the applied_ records go together with the cached rows.
void ClientDataSet::clearRows() {
    rows_.clear();
    deleted_.clear();
    applied_.clear();
    appliedKinds_.clear();
}

// Fills the cache from the provider. Until the query runs, the cache stays
// as it was; then the old rows go first and the new ones enter as they
// arrive, so that the rows are never held twice. A fetch that fails half
// way leaves no rows at all rather than some of them.
void ClientDataSet::fetchRows() {
    // The flag is set only after the field check passed and the old rows were cleared. A failure
    // before that point leaves the old cache untouched, and a failure after it leaves an empty
    // one.
    bool replacing = false;
    try {
        provider_->fetch({[&](const FieldDefs& defs) {
                              checkFields(defs);
                              emit aboutToReload();
                              replacing = true;
                              clearRows();
                              bindFields(defs);
                          },
                          [&](Record&& record) {
                              auto row = std::make_unique<Row>();
                              row->record = std::move(record);
                              rows_.push_back(std::move(row));
                          }});
    } catch (...) {
        if (replacing) {
            clearRows();
            current_ = -1;
            bof_ = eof_ = true;
            emit reloaded();
            emit rowsChanged();
        }
        // The error always goes on to the caller, once the cache is consistent.
        throw;
    }
}

void ClientDataSet::open() {
    // Opening an open set rereads nothing; reading anew needs close() first, as the searches do.
    if (active())
        return;
    if (!provider_)
        throw DatabaseError(QStringLiteral("%1: falta o provedor de dados").arg(name_));
    fire(beforeOpen);
    fetchRows();
    // After opening, bof_ is always true, and eof_ is true only when no row came.
    current_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    modified_ = false;
    setState(State::Browse);
    emit reloaded();
    emit rowsChanged();
    emit scrolled();
    fire(afterOpen);
    // afterScroll fires only when there is a row to stand on.
    if (!rows_.empty())
        fire(afterScroll);
}

void ClientDataSet::close() {
    if (!active())
        return;
    fire(beforeClose);
    // Views hear of the reload before the rows go, so they can let go of them first.
    emit aboutToReload();
    clearRows();
    buffer_.clear();
    current_ = -1;
    modified_ = false;
    bof_ = eof_ = true;
    setState(State::Inactive);
    emit reloaded();
    emit rowsChanged();
    fire(afterClose);
}

void ClientDataSet::checkBrowseMode() {
    requireActive();
    if (!editing())
        return;
    // updateRecord lets bound controls write their pending text into the buffer before the choice
    // is made.
    emit updateRecord();
    // A row that nobody changed is cancelled rather than posted, so an appended row that is never
    // typed into vanishes.
    if (modified_)
        post();
    else
        cancel();
    // A handler that kept the row in editing stops the move through abortSilently.
    if (editing())
        platform::abortSilently();
}

// Callers settle a pending edit first and then choose the target, so that
// a row the post moved is moved from where it now stands.
void ClientDataSet::moveTo(int index) {
    fire(beforeScroll);
    const int n = int(rows_.size());
    // With 3 rows, index 5 gives row 2 and index -1 gives row 0; with no rows the cursor is -1.
    current_ = n == 0 ? -1 : std::clamp(index, 0, n - 1);
    emit scrolled();
    fire(afterScroll);
}

void ClientDataSet::first() {
    requireActive();
    checkBrowseMode();
    moveTo(0);
    bof_ = true;
    eof_ = rows_.empty();
}

void ClientDataSet::last() {
    requireActive();
    checkBrowseMode();
    // On an empty set this asks for -1, which leaves the cursor at -1.
    moveTo(int(rows_.size()) - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

int ClientDataSet::moveBy(int distance) {
    requireActive();
    checkBrowseMode();
    const int n = int(rows_.size());
    const int from = current_;
    // With 3 rows and the cursor on row 1, moveBy(5) reaches row 2. moved is 1, not 5, so eof_
    // turns true. From row 0, moveBy(-1) moves 0 rows and sets bof_.
    const int to = n == 0 ? -1 : std::clamp(from + distance, 0, n - 1);
    moveTo(to);
    const int moved = current_ - from;
    bof_ = distance < 0 && moved != distance;
    eof_ = distance > 0 && moved != distance;
    if (n == 0)
        bof_ = eof_ = true;
    return moved;
}

void ClientDataSet::next() { moveBy(1); }

void ClientDataSet::prior() { moveBy(-1); }

int ClientDataSet::recNo() const {
    // The number counts from 1, and is 0 while inserting or with no current row.
    if (state_ == State::Insert || current_ < 0)
        return 0;
    return current_ + 1;
}

int ClientDataSet::recordCount() const { return int(rows_.size()); }

void ClientDataSet::beginInsert(bool appending) {
    requireActive();
    checkBrowseMode();
    fire(beforeInsert);
    fire(beforeScroll);
    // saved_ is where cancel() puts the cursor back.
    saved_ = current_;
    // With 4 rows and the cursor on row 2, insert() places the new row at 2 and append() at 4.
    // With no current row, insert() uses 0.
    insertAt_ = appending ? int(rows_.size()) : std::max(current_, 0);
    // One invalid value per column, so checkRequired rejects a required column that is never set.
    buffer_ = QVector<QVariant>(defs_.size());
    modified_ = false;
    bof_ = eof_ = false;
    emit rowAboutToBeInserted(insertAt_);
    setState(State::Insert);
    emit rowInserted(insertAt_);
    emit rowsChanged();
    emit scrolled();
    // A new row whose handlers fail is not left half made: the insert is
    // cancelled and the error goes on to the caller.
    try {
        fire(onNewRecord);
        // Defaults set by onNewRecord do not count as changes, so checkBrowseMode cancels a row
        // that holds only defaults.
        modified_ = false;
        fire(afterInsert);
    } catch (...) {
        try {
            // A failure of the cancel itself is swallowed, so the caller gets the original error.
            cancel();
        } catch (...) {
        }
        throw;
    }
    fire(afterScroll);
}

void ClientDataSet::insert() { beginInsert(false); }

void ClientDataSet::append() { beginInsert(true); }

void ClientDataSet::edit() {
    requireActive();
    if (editing())
        return;
    // Editing an empty set becomes an insert.
    if (rows_.empty()) {
        insert();
        return;
    }
    fire(beforeEdit);
    // The buffer starts as a copy of the row's current values.
    buffer_ = rows_[size_t(current_)]->currentValues();
    modified_ = false;
    setState(State::Edit);
    fire(afterEdit);
}

QVariant ClientDataSet::fieldValue(int index) const {
    requireActive();
    if (index < 0 || index >= defs_.size())
        throw DatabaseError(QStringLiteral("%1: o campo não está ligado a uma coluna aberta").arg(name_));
    // While editing or inserting, reads come from the buffer, not from the cached row.
    if (editing())
        return buffer_[index];
    if (current_ < 0)
        return {};
    return rows_[size_t(current_)]->value(index);
}

QVariant ClientDataSet::oldFieldValue(int index) const {
    requireActive();
    // Unlike fieldValue, a bad index or a new row gives a null value instead of an error.
    if (index < 0 || index >= defs_.size() || state_ == State::Insert || current_ < 0)
        return {};
    return rows_[size_t(current_)]->originalValue(index);
}

void ClientDataSet::setFieldValue(int index, const QVariant& value) {
    requireActive();
    if (!editing())
        throw DatabaseError(QStringLiteral("%1: o conjunto de dados não está em edição nem em inclusão").arg(name_));
    if (index < 0 || index >= defs_.size())
        throw DatabaseError(QStringLiteral("%1: o campo não está ligado a uma coluna aberta").arg(name_));
    buffer_[index] = value;
    // The row counts as modified even when the value set equals the old one; post() compares the
    // columns later.
    modified_ = true;
    emit fieldChanged(index);
}

void ClientDataSet::checkRequired() const {
    for (int i = 0; i < defs_.size(); ++i)
        if (defs_[i].required && !buffer_[i].isValid())
            throw DatabaseError(QStringLiteral("O campo '%1' precisa ter um valor").arg(defs_[i].name));
}

void ClientDataSet::post() {
    requireActive();
    if (!editing())
        throw DatabaseError(QStringLiteral("%1: o conjunto de dados não está em edição nem em inclusão").arg(name_));
    emit updateRecord();
    fire(beforePost);
    // A beforePost handler may post or cancel the row itself, and then there is nothing left to
    // do.
    if (!editing())
        return; // a handler settled the row itself
    try {
        checkRequired();
    } catch (const SqlError& e) {
        // onPostError hears of a missing required value unless events are blocked; the error is
        // rethrown either way.
        if (onPostError && !eventsBlocked_)
            onPostError(*this, e);
        throw;
    }
    if (state_ == State::Insert) {
        auto row = std::make_unique<Row>();
        row->values = std::move(buffer_);
        // A new row's original values are all null, since the database holds nothing for it yet.
        row->original = QVector<QVariant>(defs_.size());
        row->status = Row::Inserted;
        row->seq = ++seq_;
        rows_.insert(rows_.begin() + insertAt_, std::move(row));
        current_ = insertAt_;
    } else {
        Row& row = *rows_[size_t(current_)];
        bool changed = false;
        // The comparison stops at the first column that differs. A buffer equal to the row leaves
        // the row and its status as they were.
        for (int i = 0; i < defs_.size() && !changed; ++i)
            changed = !sameColumnValue(defs_[i], row.value(i), buffer_[i]);
        if (changed) {
            // A row already Inserted or Modified keeps its status and seq, so seq records the
            // row's first change.
            if (row.status == Row::Unchanged) {
                row.status = Row::Modified;
                row.seq = ++seq_;
            }
            row.values = std::move(buffer_);
        }
    }
    buffer_.clear();
    modified_ = false;
    setState(State::Browse);
    emit rowChanged(current_);
    emit rowsChanged();
    fire(afterPost);
}

void ClientDataSet::cancel() {
    if (!editing())
        return;
    fire(beforeCancel);
    const bool wasInsert = state_ == State::Insert;
    if (wasInsert)
        fire(beforeScroll);
    if (wasInsert)
        emit rowAboutToBeRemoved(insertAt_);
    buffer_.clear();
    modified_ = false;
    if (wasInsert) {
        const int n = int(rows_.size());
        // The cursor returns to the row saved at the insert. With 2 rows and saved_ 3, it lands on
        // row 1.
        current_ = n == 0 ? -1 : std::clamp(saved_, 0, n - 1);
        bof_ = eof_ = rows_.empty();
    }
    setState(State::Browse);
    if (wasInsert)
        emit rowRemoved(insertAt_);
    else
        emit rowChanged(current_);
    emit rowsChanged();
    fire(afterCancel);
    if (wasInsert)
        fire(afterScroll);
}

void ClientDataSet::remove() {
    requireActive();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw DatabaseError(QStringLiteral("%1: operação impossível com o conjunto de dados vazio").arg(name_));
    fire(beforeDelete);
    fire(beforeScroll);
    // at is kept because current_ may change below, and the deleted row records where it stood.
    const int at = current_;
    emit rowAboutToBeRemoved(at);
    auto row = std::move(rows_[size_t(current_)]);
    rows_.erase(rows_.begin() + current_);
    // A row inserted and never read is simply dropped, as the database has nothing to delete.
    if (row->status != Row::Inserted) {
        // The database still holds the row as it was read.
        row->values = row->original;
        row->status = Row::Unchanged;
        row->seq = ++seq_;
        row->deletedAt = at;
        deleted_.push_back(std::move(row));
    }
    buffer_.clear();
    modified_ = false;
    const int n = int(rows_.size());
    // Deleting the last row moves the cursor to the new last row, or to -1 when none remain.
    if (current_ >= n)
        current_ = n - 1;
    bof_ = eof_ = rows_.empty();
    setState(State::Browse);
    emit rowRemoved(at);
    emit rowsChanged();
    emit scrolled();
    fire(afterDelete);
    fire(afterScroll);
}

void ClientDataSet::refresh() {
    requireActive();
    checkBrowseMode();
    // Rereading is refused while changeCount() reports unapplied changes, since the fetch would
    // discard them.
    if (changeCount() > 0)
        throw DatabaseError(QStringLiteral("É preciso gravar as alterações antes de reler os dados"));
    // The cursor follows the current row by its key columns, not by its position.
    QVector<int> keyColumns;
    for (int i = 0; i < defs_.size(); ++i)
        if (defs_[i].key)
            keyColumns << i;
    QVector<QVariant> currentKey;
    if (current_ >= 0)
        for (int c : keyColumns)
            currentKey << rows_[size_t(current_)]->value(c);
    const int before = current_;
    fetchRows();
    const int n = int(rows_.size());
    // Without a key match, the cursor keeps its position, clamped: row 7 of a list now 5 long
    // becomes row 4.
    current_ = n == 0 ? -1 : std::clamp(before, 0, n - 1);
    if (!currentKey.isEmpty()) {
        for (int r = 0; r < n; ++r) {
            bool match = true;
            for (int i = 0; i < keyColumns.size() && match; ++i)
                match = sameValue(rows_[size_t(r)]->value(keyColumns[i]), currentKey[i]);
            if (match) {
                current_ = r;
                break;
            }
        }
    }
    bof_ = eof_ = rows_.empty();
    emit reloaded();
    emit rowsChanged();
    emit scrolled();
}

// A pending insert counts as one more visible row.
int ClientDataSet::visibleRowCount() const { return int(rows_.size()) + (state_ == State::Insert ? 1 : 0); }

int ClientDataSet::currentIndex() const { return state_ == State::Insert ? insertAt_ : current_; }

QVariant ClientDataSet::valueAt(int row, int column) const {
    if (column < 0 || column >= defs_.size() || row < 0 || row >= visibleRowCount())
        return {};
    if (state_ == State::Insert) {
        // While inserting, rows after insertAt_ are shifted by one: with insertAt_ 1, visible row
        // 3 reads cached row 2.
        if (row == insertAt_)
            return buffer_[column];
        if (row > insertAt_)
            --row;
    } else if (state_ == State::Edit && row == current_) {
        return buffer_[column];
    }
    return rows_[size_t(row)]->value(column);
}

} // namespace sqlclient
