#pragma once
// Errors raised while reading the configuration. They are not caught where
// they arise: they leave the creation of the main window and the standard
// error report shows message(). what() holds the same text in UTF-8 for a
// report that only knows std::exception.

#include <QString>

#include <stdexcept>

namespace config {

class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const QString& message);
    const QString& message() const { return message_; }

private:
    QString message_;
};

// A text that should be a whole number is not one: "'abc' não é um valor inteiro válido".
class ConversionError : public ConfigError {
public:
    explicit ConversionError(const QString& text);
};

// The file exists but cannot be opened or read.
class FileReadError : public ConfigError {
public:
    FileReadError(const QString& path, const QString& reason);
};

} // namespace config
