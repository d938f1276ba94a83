#include "Transaction.h"

#include "Connection.h"
#include "FirebirdApi.h"
#include "Statement.h"

using namespace Firebird;

namespace sqlclient {

Transaction::Transaction(Connection& connection, int lockTimeout) : connection_(connection), lockTimeout_(lockTimeout) {
    const bool attached = connection.connected();
    try {
        start();
    } catch (const SqlError& e) {
        if (!attached || !Connection::isLostConnection(e))
            throw;
        // The attachment was lost since the last operation (a server that
        // stopped and may be back, a database shut down and brought back):
        // let it go and attach again, once. The data sets hold their rows in
        // their caches, so nothing else needs the old attachment.
        connection.close();
        start();
    }
}

void Transaction::start() {
    QByteArray tpb = connection_.transactionParameters();
    if (lockTimeout_ > 0 && tpb.endsWith(char(isc_tpb_wait))) {
        tpb.append(char(isc_tpb_lock_timeout));
        tpb.append(char(4));
        for (int shift = 0; shift < 32; shift += 8)
            tpb.append(char((lockTimeout_ >> shift) & 0xff));
    }
    IAttachment* att = connection_.attachment();
    fb::guarded([&] {
        fb::Status st;
        handle_ = att->startTransaction(&st, unsigned(tpb.size()), reinterpret_cast<const unsigned char*>(tpb.data()));
    });
}

Transaction::~Transaction() {
    if (handle_) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

int Transaction::execute(const QString& sql) {
    Statement st(*this, sql);
    return st.execute();
}

namespace {

void run(Connection& con, ITransaction* tr, const QString& sql) {
    const QByteArray text = sql.toLatin1();
    fb::guarded([&] {
        fb::Status st;
        con.attachment()->execute(&st, tr, unsigned(text.size()), text.constData(), unsigned(con.dialect()), nullptr,
                                  nullptr, nullptr, nullptr);
    });
}

} // namespace

void Transaction::savepoint(const QString& name) {
    run(connection_, handle_, QStringLiteral("SAVEPOINT ") + name);
}

void Transaction::rollbackTo(const QString& name) {
    run(connection_, handle_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
}

void Transaction::releaseSavepoint(const QString& name) {
    run(connection_, handle_, QStringLiteral("RELEASE SAVEPOINT ") + name + QStringLiteral(" ONLY"));
}

void Transaction::commit() {
    if (!handle_)
        return;
    fb::guarded([&] {
        fb::Status st;
        handle_->commit(&st);
    });
    handle_ = nullptr;
}

void Transaction::rollback() {
    if (!handle_)
        return;
    // Whatever the engine answers, this side lets the transaction go.
    fb::Owned<ITransaction> t(handle_);
    handle_ = nullptr;
    fb::guarded([&] {
        fb::Status st;
        t->rollback(&st);
        t.take();
    });
}

} // namespace sqlclient
