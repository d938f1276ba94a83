#pragma once
// Internal to the SQL client: the few helpers around Firebird's C++ client
// interface that the connection, statements and transactions share. Nothing
// outside src/sqlclient includes this file.

#include "SqlError.h"

#include <firebird/Interface.h>

#include <QString>

namespace sqlclient::fb {

Firebird::IMaster* master();

// A status vector that raises Firebird::FbException on error and is disposed
// of at scope end.
class Status {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::ThrowStatusWrapper* operator&() { return &wrapper_; }

private:
    Firebird::IStatus* status_;
    Firebird::ThrowStatusWrapper wrapper_;
};

// The engine's error as the SQL client's own.
FirebirdError toError(const Firebird::FbException& e);

// Runs f, turning an engine exception into FirebirdError.
template <typename F> auto guarded(F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        throw toError(e);
    }
}

// Ends the life of one Firebird interface the way its kind asks: a statement
// is freed, a cursor closed, a blob cancelled (a blob still held was not
// finished: nothing of it is kept), a transaction rolled back, an attachment
// detached, anything else released. Never throws; when the engine refuses,
// the interface is only released.
void dispose(Firebird::IStatement* p) noexcept;
void dispose(Firebird::IResultSet* p) noexcept;
void dispose(Firebird::IBlob* p) noexcept;
void dispose(Firebird::ITransaction* p) noexcept;
void dispose(Firebird::IAttachment* p) noexcept;
void dispose(Firebird::IReferenceCounted* p) noexcept;
void dispose(Firebird::IXpbBuilder* p) noexcept;

// The owner of one Firebird interface: whatever leaves the scope, by return
// or by exception, ends its life (dispose above). An operation that ends
// the life itself on success (commit, close, free, detach) is followed by
// take(), so the owner lets go.
template <typename T> class Owned {
public:
    Owned() = default;
    explicit Owned(T* p) : p_(p) {}
    ~Owned() { reset(); }
    Owned(Owned&& o) noexcept : p_(o.take()) {}
    Owned& operator=(Owned&& o) noexcept {
        if (this != &o)
            reset(o.take());
        return *this;
    }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Lets go without ending the life.
    T* take() {
        T* p = p_;
        p_ = nullptr;
        return p;
    }
    void reset(T* p = nullptr) {
        T* old = p_;
        p_ = p;
        if (old)
            dispose(old);
    }

private:
    T* p_ = nullptr;
};

// Points the client library at a root folder in which the embedded engine
// shares database files with other processes; done once, before the first
// attachment of the process.
void prepareEmbeddedEngine();

} // namespace sqlclient::fb
