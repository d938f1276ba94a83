// The change log of a client data set: applying it through the provider,
// and taking changes out of it again (reverted, cancelled, or handed back
// to the user after the database refused them).

#include "ClientDataSet.h"

#include "SqlError.h"

#include <QSignalBlocker>

#include <algorithm>

namespace sqlclient {

// Counts the deleted rows plus each cached row marked inserted or modified; a pending insert or
// edit that is not yet posted lives only in the buffer and is not counted.
int ClientDataSet::changeCount() const {
    int n = int(deleted_.size());
    for (const auto& r : rows_)
        n += r->status != Row::Unchanged;
    return n;
}

bool ClientDataSet::isInserted() const {
    // False in Insert state, where the pending row is not yet among the cached rows; only a posted
    // insert that is not yet applied counts.
    return state_ != State::Insert && current_ >= 0 && rows_[size_t(current_)]->status == Row::Inserted;
}

int ClientDataSet::indexOf(const Row* row) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].get() == row)
            return int(i);
    return -1;
}

int ClientDataSet::applyUpdates(int maxErrors) {
    requireActive();
    // Settles a pending row first so the log is complete; when its post is refused this throws and
    // nothing is applied.
    checkBrowseMode();
    lastErrors_.clear();
    applied_.clear();
    appliedKinds_.clear();
    std::vector<Row*> pending;
    for (const auto& r : rows_)
        if (r->status != Row::Unchanged)
            pending.push_back(r.get());
    for (const auto& r : deleted_)
        pending.push_back(r.get());
    if (pending.empty())
        return 0;
    // Sorts by seq, and the provider receives the changes in that order. Position i of pending,
    // changes, applied_, appliedKinds_ and result.written describes the same change, and
    // ApplyError::change counts in it. Example: a delete with seq 1 and an edit with seq 3 become
    // changes 0 and 1.
    std::sort(pending.begin(), pending.end(), [](const Row* a, const Row* b) { return a->seq < b->seq; });
    std::vector<Change> changes;
    for (Row* r : pending) {
        // Fills both vectors so the Change pointers below point into the row itself; the rows sit
        // behind unique_ptr, so those pointers stay put while the provider runs.
        r->materialize();
        const bool isDeleted =
            std::any_of(deleted_.begin(), deleted_.end(), [&](const auto& d) { return d.get() == r; });
        if (isDeleted)
            changes.push_back({Change::Delete, nullptr, &r->original});
        else if (r->status == Row::Inserted)
            changes.push_back({Change::Insert, &r->values, nullptr});
        else
            changes.push_back({Change::Modify, &r->values, &r->original});
    }
    const ApplyResult result = provider_->apply(defs_, changes, maxErrors);
    lastErrors_ = result.errors;
    applied_ = pending;
    for (const Change& c : changes)
        appliedKinds_.push_back(c.kind);
    // Written changes leave the log only on a commit; otherwise the loop is skipped and every row
    // keeps its change and its applied_ entry.
    if (result.committed) {
        for (size_t i = 0; i < pending.size(); ++i) {
            if (!result.written[i])
                continue;
            Row* r = pending[i];
            // Cleared before a deleted row is destroyed below, so restoreRefused reports the
            // change as written instead of reaching a freed row.
            applied_[i] = nullptr;
            if (changes[i].kind == Change::Delete) {
                std::erase_if(deleted_, [&](const auto& d) { return d.get() == r; });
            } else {
                // The written values become the row as last read; with the record emptied, the
                // vectors are the only copy of the row.
                r->original = r->values;
                r->record = {}; // the vectors hold the row now
                r->status = Row::Unchanged;
            }
        }
    }
    return int(result.errors.size());
}

Change::Kind ClientDataSet::appliedChangeKind(int change) const {
    if (change < 0 || change >= int(appliedKinds_.size()))
        throw DatabaseError(QStringLiteral("%1: a alteração %2 não consta da última gravação").arg(name_).arg(change));
    return appliedKinds_[size_t(change)];
}

void ClientDataSet::scrollTo(int index) {
    // Already current: no scroll events fire. Otherwise bof and eof both clear, since a row is now
    // current.
    if (index == current_)
        return;
    fire(beforeScroll);
    current_ = index;
    bof_ = eof_ = false;
    emit scrolled();
    fire(afterScroll);
}

// Puts a deleted row back where it stood, as a row of the cache again.
void ClientDataSet::putBack(std::unique_ptr<Row> row) {
    // Clamped because rows may have gone since the delete: a row deleted at 7 returns at 5, the
    // end, when five rows remain.
    const int at = std::clamp(row->deletedAt, 0, int(rows_.size()));
    row->deletedAt = -1;
    row->status = Row::Unchanged;
    emit rowAboutToBeInserted(at);
    rows_.insert(rows_.begin() + at, std::move(row));
    // Keeps the same row current when it sits at or after the insertion point; with no current row
    // at all, the returned row becomes current.
    if (current_ >= at)
        ++current_;
    if (current_ < 0)
        current_ = at;
    bof_ = eof_ = false;
    emit rowInserted(at);
}

// Drops the change of the row at index: an inserted row goes, a modified
// one takes back its values as last read.
void ClientDataSet::revertRow(int index) {
    Row& row = *rows_[size_t(index)];
    if (row.status == Row::Inserted) {
        emit rowAboutToBeRemoved(index);
        rows_.erase(rows_.begin() + index);
        const int n = int(rows_.size());
        // The current index follows its row when that row lay after the removed one; when the
        // removed row was current it stays on the row that slid into its place, or steps back when
        // the removed row was last. Example: three rows, current 2, removing row 2 leaves current
        // 1; removing the only row leaves -1.
        if (current_ > index || current_ >= n)
            --current_;
        bof_ = eof_ = rows_.empty();
        emit rowRemoved(index);
    } else if (row.status == Row::Modified) {
        row.values = row.original;
        row.status = Row::Unchanged;
        emit rowChanged(index);
    }
}

void ClientDataSet::restoreRefused(int change) {
    requireActive();
    // Refused while editing, because the change comes back as a pending insert or edit.
    if (editing())
        throw DatabaseError(QStringLiteral("%1: o conjunto de dados está em edição ou inclusão").arg(name_));
    const Change::Kind kind = appliedChangeKind(change);
    Row* row = applied_[size_t(change)];
    if (!row)
        throw DatabaseError(QStringLiteral("%1: a alteração %2 já foi gravada").arg(name_).arg(change));
    // Cleared at once so the same change cannot be handed back twice.
    applied_[size_t(change)] = nullptr;
    if (kind == Change::Delete) {
        auto it = std::find_if(deleted_.begin(), deleted_.end(), [&](const auto& d) { return d.get() == row; });
        std::unique_ptr<Row> back = std::move(*it);
        deleted_.erase(it);
        // Read before putBack resets deletedAt.
        const int at = std::clamp(back->deletedAt, 0, int(rows_.size()));
        putBack(std::move(back));
        // The scroll events fire here rather than through scrollTo: putBack may already have set
        // current_ to at, when there was no current row, and scrollTo would then skip them.
        fire(beforeScroll);
        current_ = at;
        emit rowsChanged();
        emit scrolled();
        fire(afterScroll);
        return;
    }
    int index = indexOf(row);
    // Scrolls while still in Browse, so the scroll handlers see the row before it becomes an edit.
    scrollTo(index);
    row->materialize();
    QVector<QVariant> typed = row->values;
    const auto conflict = std::find_if(lastErrors_.begin(), lastErrors_.end(), [&](const ApplyError& e) {
        // Only an error for this change saying the row changed in the database, and holding a
        // whole stored row, so stored can be indexed by column.
        return e.change == change && e.conflict == ApplyError::Conflict::Changed && e.stored.size() == defs_.size();
    });
    if (kind == Change::Modify && conflict != lastErrors_.end()) {
        // Another workstation changed the row meanwhile: the row becomes
        // what the database holds now, and the edit holds it with this
        // user's changes on top. Posting again then writes only what this
        // user changed; cancelling shows the row as the other left it.
        for (int i = 0; i < defs_.size(); ++i)
            if (sameColumnValue(defs_[i], row->values[i], row->original[i]))
                typed[i] = conflict->stored[i];
        row->original = conflict->stored;
    }
    if (kind == Change::Insert) {
        // The inserted row leaves the cache and comes back as the pending row at the same index;
        // saved_, the row a cancel returns to, is the row that slid into that index, the last row
        // when the insert stood at the end, or -1 when no row remains.
        revertRow(index);
        saved_ = std::min(index, int(rows_.size()) - 1);
        insertAt_ = index;
        buffer_ = std::move(typed);
        // The insert signals wrap the state change, because the grid's row count includes the
        // pending row only in Insert state.
        emit rowAboutToBeInserted(insertAt_);
        setState(State::Insert);
        emit rowInserted(insertAt_);
    } else {
        // The cached row goes back to original, the stored row after a conflict, while buffer_
        // holds the typed values the edit shows.
        revertRow(index);
        buffer_ = std::move(typed);
        setState(State::Edit);
        emit rowChanged(index);
    }
    // Marked modified so checkBrowseMode posts this row again instead of cancelling it.
    modified_ = true;
    bof_ = eof_ = false;
    emit rowsChanged();
    emit scrolled();
}

void ClientDataSet::revertRecord() {
    requireActive();
    cancel();
    // No current row, as in an empty cache: nothing to revert.
    if (current_ < 0)
        return;
    revertRow(current_);
    emit rowsChanged();
    emit scrolled();
}

void ClientDataSet::cancelUpdates() {
    requireActive();
    cancel();
    emit aboutToReload();
    {
        const QSignalBlocker quiet(this); // one reload says it all
        // Backwards, so removing an inserted row never shifts a row still to be visited.
        for (int i = int(rows_.size()) - 1; i >= 0; --i)
            revertRow(i);
        // Highest seq first, so each row comes back into a cache shaped as it was right after its
        // own delete and its deletedAt still fits. Example, with seq rising at each delete: from A
        // B C, deleting B at 1 and then C at 1 leaves A; C goes back at 1, then B at 1, giving A B
        // C.
        std::sort(deleted_.begin(), deleted_.end(), [](const auto& a, const auto& b) { return a->seq > b->seq; });
        for (auto& row : deleted_)
            putBack(std::move(row));
        // Drops the entries the moves left empty.
        deleted_.clear();
    }
    // Once the log is gone, the last apply's changes can no longer be handed back.
    applied_.clear();
    appliedKinds_.clear();
    const int n = int(rows_.size());
    // Clamped because the current index was only shifted while rows came and went.
    current_ = n == 0 ? -1 : std::clamp(current_, 0, n - 1);
    bof_ = eof_ = rows_.empty();
    emit reloaded();
    emit rowsChanged();
    emit scrolled();
}

} // namespace sqlclient
