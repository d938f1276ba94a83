#include "Transaction.h"

#include "Connection.h"
#include "FirebirdApi.h"
#include "Statement.h"

using namespace Firebird;

namespace sqlclient {

Transaction::Transaction(Connection& connection) : connection_(connection) {
    const QByteArray tpb = connection.transactionParameters();
    IAttachment* att = connection.attachment();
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
