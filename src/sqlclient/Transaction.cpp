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
    ITransaction* t = handle_;
    handle_ = nullptr;
    fb::guarded([&] {
        fb::Status st;
        try {
            t->rollback(&st);
        } catch (const FbException&) {
            t->release();
            throw;
        }
    });
}

} // namespace sqlclient
