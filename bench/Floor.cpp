/*
 * Keeps one Firebird attachment, opened by the constructor through the dispatcher and held in a
 * Handles object whose destructor detaches it and releases the provider. fetch, texts and write
 * each start their own read-committed transaction with kTpb, prepare or execute in SQL dialect 3,
 * and commit before returning, so no transaction outlives a call. fetch keeps copies of each row's
 * message buffer and of each non-null blob's bytes in rows_ and blobs_ until the next fetch or
 * release; release empties both and trims the heap so the process's resident size falls again.
 * Every call goes through the ThrowStatusWrapper, so a failing Firebird call throws instead of
 * returning a code.
 */
#include "Floor.h"

#include "sqlclient/Connection.h"

#include <firebird/Interface.h>

#include <malloc.h>

using namespace Firebird;

namespace bench {
namespace {

// Read committed, record versions, wait on locks: the program's transaction.
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                              isc_tpb_wait};

} // namespace

// Fields are initialized in declaration order; the status wrapper and the dispatcher both need
// master, so master must stay first.
struct Floor::Handles {
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st{master->getStatus()};
    IProvider* provider = master->getDispatcher();
    IAttachment* att = nullptr;

    // Detaches only if the constructor got as far as an attachment, then releases the provider and
    // the status in the reverse of the order they were obtained.
    ~Handles() {
        if (att)
            att->detach(&st);
        provider->release();
        st.dispose();
    }
};

Floor::Floor(const QString& databaseFile) : h_(std::make_unique<Handles>()) {
    sqlclient::Connection::prepareEmbeddedEngine(); // the same engine mode as the program
    // The builder's buffer must stay valid through attachDatabase, so it is disposed only
    // afterwards.
    IXpbBuilder* dpb = h_->master->getUtilInterface()->getXpbBuilder(&h_->st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&h_->st, isc_dpb_user_name, "SYSDBA");
    dpb->insertString(&h_->st, isc_dpb_lc_ctype, "WIN1252");
    h_->att = h_->provider->attachDatabase(&h_->st, databaseFile.toLocal8Bit().constData(),
                                           dpb->getBufferLength(&h_->st), dpb->getBuffer(&h_->st));
    dpb->dispose();
}

Floor::~Floor() = default;

// The previous fetch's rows are dropped first, so rows_ and blobs_ hold only this statement's
// data.
int Floor::fetch(const QString& sql) {
    rows_.clear();
    blobs_.clear();
    ThrowStatusWrapper& st = h_->st;
    ITransaction* tra = h_->att->startTransaction(&st, sizeof kTpb, kTpb);
    const QByteArray text = sql.toLatin1();
    IStatement* stmt = h_->att->prepare(&st, tra, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    const unsigned length = meta->getMessageLength(&st);
    // The blob columns, read whole as the program reads them.
    std::vector<std::pair<unsigned, unsigned>> blobColumns; // value offset, null offset
    // Firebird types carry the nullable flag in their lowest bit; masking it off matches blob
    // columns whether or not they are nullable.
    for (unsigned i = 0, n = meta->getCount(&st); i < n; ++i)
        if ((meta->getType(&st, i) & ~1u) == SQL_BLOB)
            blobColumns.emplace_back(meta->getOffset(&st, i), meta->getNullOffset(&st, i));
    std::vector<unsigned char> buffer(length);
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    char segment[32768];
    // Each row is copied out of the one reused buffer. blobs_ gets one entry per non-null blob
    // cell, in row then column order: a row with three blob columns, one of them null, adds two.
    while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK) {
        rows_.emplace_back(buffer.begin(), buffer.end());
        for (const auto& [offset, nullOffset] : blobColumns) {
            // The null indicator is a short at the column's null offset; nonzero means null, and
            // there is then no blob id to open.
            if (*reinterpret_cast<const short*>(&buffer[nullOffset]))
                continue;
            IBlob* blob = h_->att->openBlob(&st, tra, reinterpret_cast<ISC_QUAD*>(&buffer[offset]), 0, nullptr);
            QByteArray whole;
            unsigned got = 0;
            for (;;) {
                // RESULT_SEGMENT means the 32 KiB buffer held only part of a segment and more
                // follows; both it and RESULT_OK carry bytes, and any other result, such as the
                // end of the blob, stops the loop.
                const int r = blob->getSegment(&st, sizeof segment, segment, &got);
                if (r != IStatus::RESULT_OK && r != IStatus::RESULT_SEGMENT)
                    break;
                whole.append(segment, got);
            }
            blob->close(&st);
            blobs_.push_back(std::move(whole));
        }
    }
    rs->close(&st);
    stmt->free(&st);
    meta->release();
    tra->commit(&st);
    return int(rows_.size());
}

// Assigning empty vectors gives back their capacity, which clear() keeps; malloc_trim(0) then
// returns the freed heap to the system, so the floor's rows stop counting in the resident size.
void Floor::release() {
    rows_ = {};
    blobs_ = {};
    malloc_trim(0);
}

// Reads column 0 as a VARCHAR: a two-byte length, then that many bytes taken as Latin-1. For the
// value 'FLO', the bytes at the offset are the length 3 followed by F, L and O. This runs in its
// own committed transaction and leaves rows_ untouched.
QStringList Floor::texts(const QString& sql) {
    ThrowStatusWrapper& st = h_->st;
    ITransaction* tra = h_->att->startTransaction(&st, sizeof kTpb, kTpb);
    const QByteArray text = sql.toLatin1();
    IStatement* stmt = h_->att->prepare(&st, tra, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    const unsigned offset = meta->getOffset(&st, 0);
    std::vector<unsigned char> buffer(meta->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    QStringList values;
    while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK) {
        const auto length = *reinterpret_cast<const unsigned short*>(&buffer[offset]);
        values << QString::fromLatin1(reinterpret_cast<const char*>(&buffer[offset + 2]), length);
    }
    rs->close(&st);
    stmt->free(&st);
    meta->release();
    tra->commit(&st);
    return values;
}

// All statements share one transaction; a statement that fails throws before the commit, and the
// statements after it are not run.
void Floor::write(const std::vector<QString>& statements) {
    ThrowStatusWrapper& st = h_->st;
    ITransaction* tra = h_->att->startTransaction(&st, sizeof kTpb, kTpb);
    for (const QString& sql : statements) {
        const QByteArray text = sql.toLatin1();
        h_->att->execute(&st, tra, 0, text.constData(), 3, nullptr, nullptr, nullptr, nullptr);
    }
    tra->commit(&st);
}

} // namespace bench
