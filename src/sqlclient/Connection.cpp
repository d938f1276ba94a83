/*
 * Keeps a Firebird attachment together with the named parameters that configure it. Parameters
 * live in params_ and are looked up without regard to case. open() turns Database into a remote or
 * local target, prepares the embedded engine, and attaches with a parameter block built from user,
 * password, role, character set and dialect. attachment() opens on first use, and transactions and
 * statements reach the engine through it. Metadata read by tableInfo() is cached in tables_ per
 * upper-cased name until close() drops the attachment and the cache together.
 */
#include "Connection.h"

#include "FirebirdApi.h"
#include "Statement.h"
#include "Transaction.h"
#include "platform/Win1252.h"
#include "platform/WindowsPath.h"

#include <QFile>

using namespace Firebird;

namespace sqlclient {

Connection::Connection(QString connectionName) : connectionName_(std::move(connectionName)) {}

// A destructor must not throw, so any error raised while closing is swallowed here.
Connection::~Connection() {
    try {
        close();
    } catch (...) {
    }
}

void Connection::setParam(const QString& name, const QString& value) {
    // A key already stored under another case keeps its first spelling, and only its value
    // changes: setting "database" after "Database" replaces the value under "Database".
    for (auto it = params_.begin(); it != params_.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            it.value() = value;
            return;
        }
    params_.insert(name, value);
}

QString Connection::param(const QString& name) const {
    for (auto it = params_.begin(); it != params_.end(); ++it)
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

Connection::Target Connection::target(const QString& database) {
    // "srv:/dados/q.fdb" gives host "srv" and path "/dados/q.fdb". ":C:\q.bd" has its colon at 0,
    // so the host is empty and the path is "C:\q.bd".
    const qsizetype colon = database.indexOf(u':');
    if (colon < 0)
        return {QString(), database};
    // "C:\..." is a drive letter of this workstation, not a host called C.
    const bool drive = colon == 1 && database[0].isLetter() && database.size() > 2 &&
                       (database[2] == u'\\' || database[2] == u'/');
    if (drive)
        return {QString(), database};
    return {database.left(colon), database.mid(colon + 1)};
}

void Connection::prepareEmbeddedEngine() { fb::prepareEmbeddedEngine(); }

int Connection::dialect() const {
    bool ok = false;
    const int d = param(QStringLiteral("SQLDialect")).toInt(&ok);
    // A missing or non-numeric SQLDialect gives dialect 3.
    return ok ? d : 3;
}

QByteArray Connection::transactionParameters() const {
    QByteArray tpb;
    // The version tag must lead the block, and every transaction is opened read-write.
    tpb.append(char(isc_tpb_version3));
    tpb.append(char(isc_tpb_write));
    const QString iso = param(QStringLiteral("Interbase TransIsolation")).toLower();
    // Only "RepeatableRead", in any case, gives a snapshot. Any other isolation, or none, is read
    // committed, reading the latest committed record version.
    if (iso == u"repeatableread") {
        tpb.append(char(isc_tpb_concurrency));
    } else {
        tpb.append(char(isc_tpb_read_committed));
        tpb.append(char(isc_tpb_rec_version));
    }
    const QString wait = param(QStringLiteral("WaitOnLocks")).toLower();
    // Only the text "false" means nowait, so an unset WaitOnLocks waits.
    tpb.append(char(wait == u"false" ? isc_tpb_nowait : isc_tpb_wait));
    return tpb;
}

void Connection::open() {
    // Calling open on an open connection keeps the current attachment, even if the parameters
    // changed since it was made.
    if (attachment_)
        return;
    fb::prepareEmbeddedEngine();
    const Target t = target(param(QStringLiteral("Database")));
    // A local path goes through the Windows-path mapping, while a remote one is sent as host:path
    // unchanged.
    const QString where = t.host.isEmpty() ? platform::localPath(t.path) : t.host + u':' + t.path;
    fb::guarded([&] {
        fb::Status st;
        IUtil* util = fb::master()->getUtilInterface();
        fb::Owned<IXpbBuilder> dpb(util->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
        const auto addText = [&](unsigned char tag, const QString& value) {
            // Empty values are left out of the block rather than sent as empty strings.
            if (!value.isEmpty())
                dpb->insertString(&st, tag, platform::toWin1252(value).constData());
        };
        addText(isc_dpb_user_name, param(QStringLiteral("User_Name")));
        addText(isc_dpb_password, param(QStringLiteral("Password")));
        addText(isc_dpb_sql_role_name, param(QStringLiteral("RoleName")));
        // This tag makes the server exchange texts as Windows-1252, the same encoding used for the
        // values added above.
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
        dpb->insertInt(&st, isc_dpb_sql_dialect, dialect());
        fb::Owned<IProvider> provider(fb::master()->getDispatcher());
        // The builder and provider are released when their Owned holders leave scope; only the
        // attachment outlives this block.
        attachment_ = provider->attachDatabase(&st, QFile::encodeName(where).constData(), dpb->getBufferLength(&st),
                                               dpb->getBuffer(&st));
    });
}

bool Connection::isLostConnection(const SqlError& error) {
    switch (error.code()) {
    case isc_network_error:
    case isc_net_read_err:
    case isc_net_write_err:
    case isc_conn_lost:
    case isc_lost_db_connection:
    case isc_shutdown:
    case isc_att_shutdown:
    case isc_bad_db_handle:
        return true;
    default:
        return false;
    }
}

void Connection::close() {
    if (!attachment_)
        return;
    // A broken link still leaves this side closed.
    fb::Owned<IAttachment> a(attachment_);
    attachment_ = nullptr;
    tables_.clear();
}

IAttachment* Connection::attachment() {
    // A connection that is not open is opened here with the current parameters, so a first
    // statement needs no explicit open().
    if (!attachment_)
        open();
    return attachment_;
}

int Connection::execute(const QString& sql) {
    // The commit runs only after the statement has executed without throwing.
    Transaction tr(*this);
    Statement st(tr, sql);
    const int rows = st.execute();
    tr.commit();
    return rows;
}

const Connection::TableInfo& Connection::tableInfo(const QString& table) {
    // Upper-casing in ASCII gives the form the system tables hold for unquoted names, so
    // "clientes" and "CLIENTES" share one cache entry and one query.
    const QString name = platform::asciiUpper(table);
    if (auto it = tables_.constFind(name); it != tables_.constEnd())
        return *it;
    Transaction tr(*this);
    const auto names = [&](const QString& sql) {
        Statement st(tr, sql);
        st.open({name});
        QStringList columns;
        QVector<QVariant> row;
        while (st.fetch(row))
            columns << row[0].toString().trimmed();
        return columns;
    };
    TableInfo info;
    info.key = names(QStringLiteral("select s.RDB$FIELD_NAME from RDB$RELATION_CONSTRAINTS c "
                                    "join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                                    "where c.RDB$RELATION_NAME = ? and c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                                    "order by s.RDB$FIELD_POSITION"));
    info.readOnly = names(QStringLiteral("select r.RDB$FIELD_NAME from RDB$RELATION_FIELDS r "
                                         "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
                                         "where r.RDB$RELATION_NAME = ? and f.RDB$COMPUTED_BLR is not null"));
    tr.commit();
    // The returned reference points into tables_ and is meant for use until close() clears the
    // cache.
    return *tables_.insert(name, info);
}

} // namespace sqlclient
