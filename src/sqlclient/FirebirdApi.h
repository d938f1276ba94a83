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

// Points the client library at a root folder in which the embedded engine
// shares database files with other processes; done once, before the first
// attachment of the process.
void prepareEmbeddedEngine();

} // namespace sqlclient::fb
