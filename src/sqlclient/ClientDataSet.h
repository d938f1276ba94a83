#pragma once
// The cached rows of a chain, as the classic client data sets of form-based
// toolkits keep them: open fills the cache through the provider; the screens
// move, insert, edit, post, cancel and delete rows in the cache; every posted
// change enters the change log, and nothing reaches the database until
// applyUpdates() hands the log to the provider. Events fire at the classic
// points and in the classic order; a handler stops an operation silently by
// throwing platform::Abort.

#include "Field.h"
#include "FieldDef.h"
#include "Provider.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

namespace sqlclient {

class ClientDataSet : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    enum class LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    using Handler = std::function<void(ClientDataSet&)>;

    explicit ClientDataSet(QString name, QObject* parent = nullptr);
    ~ClientDataSet() override;

    const QString& name() const { return name_; }
    void setProvider(Provider* provider);
    Provider* provider() const { return provider_; }

    // Declares a field before opening (persistent field): the pointer stays
    // valid across openings; opening fails when the query lacks the column.
    Field* addField(const QString& name);

    void open();
    void close();
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool editing() const { return state_ == State::Edit || state_ == State::Insert; }
    bool modified() const { return modified_; }

    void first();
    void prior();
    void next();
    void last();
    int moveBy(int distance);
    int recNo() const; // 1-based; 0 while inserting or when empty
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove(); // the classic Delete
    // Locates the first row whose fields (names separated by ';') equal
    // values; with PartialKey a text field need only begin with its value,
    // with CaseInsensitive a-z and A-Z match either case. CHAR values are
    // compared without their trailing blanks; a text longer than its
    // column matches nothing. Returns false and stays when nothing matches.
    bool locate(const QString& fieldNames, const QVariant& values, LocateOptions options = {});
    // Moves to the first row, in the data set's order, whose fields are at
    // or after values (texts in the database's byte order); to the last row
    // when every row comes before them.
    void findNearest(const QString& fieldNames, const QVariant& values);

    // Posts a modified pending row, cancels an unmodified one. Throws
    // platform::Abort when the row is still pending afterwards (its post
    // was refused and handed back to the user).
    void checkBrowseMode();

    int changeCount() const;
    // The current row was inserted and is not yet in the database.
    bool isInserted() const;
    // Returns the number of changes that failed; see Provider::apply.
    int applyUpdates(int maxErrors);
    const std::vector<ApplyError>& lastApplyErrors() const { return lastErrors_; }
    // The kind of a change of the last apply, by ApplyError::change.
    Change::Kind appliedChangeKind(int change) const;
    // Takes a change of the last apply that the database refused out of the
    // change log and hands it back to the user: a refused insert or edit
    // becomes the pending insert or edit again, holding what was typed (to
    // post again, or cancel back to the row as last read); a refused delete
    // puts the row back in its place as the current row. Fires no handler
    // but the scroll to that row. An edit refused because another
    // workstation changed the row meanwhile comes back on the row as the
    // database now holds it, with this user's changes on top.
    void restoreRefused(int change);
    // Drops the current row's change from the log: an inserted row goes, a
    // modified row takes back its values as last read. A pending edit is
    // cancelled first.
    void revertRecord();
    // Drops every change of the log, deleted rows coming back.
    void cancelUpdates();
    void refresh();

    const std::vector<std::unique_ptr<Field>>& fields() const { return fields_; }
    Field* findField(const QString& name) const;
    Field* fieldByName(const QString& name) const; // throws DatabaseError
    FieldDefs fieldDefs() const;

    // Rows as a grid sees them: the cached rows, plus the pending row while
    // inserting. currentIndex() is -1 when there is no current row.
    int visibleRowCount() const;
    int currentIndex() const;
    QVariant valueAt(int row, int column) const;

    // While the returned guard lives, no event handler runs: for a rule
    // that corrects a row it has just written without starting the rules
    // again.
    class EventsBlocked {
    public:
        explicit EventsBlocked(ClientDataSet& ds) : ds_(ds), was_(ds.eventsBlocked_) { ds.eventsBlocked_ = true; }
        ~EventsBlocked() { ds_.eventsBlocked_ = was_; }
        EventsBlocked(const EventsBlocked&) = delete;
        EventsBlocked& operator=(const EventsBlocked&) = delete;

    private:
        ClientDataSet& ds_;
        bool was_;
    };

    // Events, in the order the classic data sets fire them.
    Handler beforeOpen, afterOpen, beforeClose, afterClose;
    Handler beforeInsert, afterInsert, onNewRecord, beforeEdit, afterEdit;
    Handler beforePost, afterPost, beforeCancel, afterCancel;
    Handler beforeDelete, afterDelete, beforeScroll, afterScroll;
    std::function<void(ClientDataSet&, const SqlError&)> onPostError;

    // Internal to the SQL client: Field reads and writes through these.
    QVariant fieldValue(int index) const;
    QVariant oldFieldValue(int index) const;
    void setFieldValue(int index, const QVariant& value);

signals:
    void stateChanged();
    void rowsChanged();        // rows added, removed or re-read
    void scrolled();           // another row became current
    void fieldChanged(int index);
    void updateRecord();       // before post: controls write their text into fields

    // Precise changes of the rows a grid shows (see visibleRowCount), each
    // "about to" signal before the change and its pair after it.
    void aboutToReload();      // open, close, refresh, cancelUpdates
    void reloaded();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    void rowChanged(int row);  // posted, cancelled or reverted in place

private:
    // A row read from the database keeps the engine's record and nothing
    // else until it changes: values and original stay empty, meaning "as
    // the record holds it".
    struct Row {
        Record record;
        QVector<QVariant> values;   // the row now
        QVector<QVariant> original; // the row as last read or written
        enum Status { Unchanged, Inserted, Modified } status = Unchanged;
        quint64 seq = 0;
        int deletedAt = -1; // where a deleted row stood

        QVariant value(int column) const { return values.isEmpty() ? record.value(column) : values[column]; }
        QVariant originalValue(int column) const {
            return original.isEmpty() ? record.value(column) : original[column];
        }
        QVector<QVariant> currentValues() const { return values.isEmpty() ? record.values() : values; }
        // Both vectors filled, as the change log hands them to the provider.
        void materialize() {
            if (values.isEmpty())
                values = record.values();
            if (original.isEmpty())
                original = record.values();
        }
    };

    struct Columns {
        QVector<int> indexes;
        QVector<QVariant> values;
    };
    Columns searchColumns(const QString& fieldNames, const QVariant& values) const;
    // Equal as the change log and locate see it: CHAR values without their
    // trailing blanks.
    static bool sameColumnValue(const FieldDef& def, const QVariant& a, const QVariant& b);
    void scrollTo(int index);
    int indexOf(const Row* row) const;
    void putBack(std::unique_ptr<Row> row);
    void revertRow(int index);

    void requireActive() const;
    void requireBrowse();
    void setState(State s);
    void fire(const Handler& h) {
        if (h && !eventsBlocked_)
            h(*this);
    }
    void moveTo(int index);
    void beginInsert(bool appending);
    void checkFields(const FieldDefs& defs) const;
    void bindFields(const FieldDefs& defs);
    void clearRows();
    void fetchRows();
    void checkRequired() const;

    QString name_;
    Provider* provider_ = nullptr;
    State state_ = State::Inactive;
    FieldDefs defs_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Row>> rows_;
    std::vector<std::unique_ptr<Row>> deleted_;
    int current_ = -1;
    int saved_ = -1;     // the current row before an insert
    int insertAt_ = 0;   // where a pending insert goes
    QVector<QVariant> buffer_;
    QVector<QVariant> editOriginal_;
    bool modified_ = false;
    bool bof_ = true;
    bool eof_ = true;
    quint64 seq_ = 0;
    std::vector<ApplyError> lastErrors_;
    std::vector<Row*> applied_; // the rows of the last apply's changes; null once written
    std::vector<Change::Kind> appliedKinds_;
    bool eventsBlocked_ = false;
};

} // namespace sqlclient

Q_DECLARE_OPERATORS_FOR_FLAGS(sqlclient::ClientDataSet::LocateOptions)
