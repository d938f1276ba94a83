#pragma once
// Errors raised by the SQL client. Every failure carries the name of its
// class and its message text, because the connection message shows both
// ("Classe: ..." and "Erro: ..."). FirebirdError comes from the engine or the
// client library; DatabaseError from the data sets themselves (a misuse such
// as posting while browsing, a required field left empty).

#include <QString>

#include <stdexcept>

namespace sqlclient {

class SqlError : public std::runtime_error {
public:
    SqlError(QString className, QString message, int code = 0);
    const QString& className() const { return className_; }
    const QString& message() const { return message_; }
    // Firebird's error code (isc_...), 0 when the error is not the engine's.
    int code() const { return code_; }

private:
    QString className_;
    QString message_;
    int code_;
};

class FirebirdError : public SqlError {
public:
    FirebirdError(QString message, int code) : SqlError(QStringLiteral("FirebirdError"), std::move(message), code) {}
    // The engine refused a row because its key already exists.
    bool isUniqueViolation() const;
};

class DatabaseError : public SqlError {
public:
    explicit DatabaseError(QString message) : SqlError(QStringLiteral("DatabaseError"), std::move(message)) {}
};

} // namespace sqlclient
