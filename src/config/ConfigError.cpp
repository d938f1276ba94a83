/*
 * Builds the configuration errors' Portuguese messages; the base keeps the QString and hands
 * std::runtime_error a std::string copy for what().
 */
#include "config/ConfigError.h"

#include <QDir>

namespace config {

ConfigError::ConfigError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}

ConversionError::ConversionError(const QString& text)
    : ConfigError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text)) {}

FileReadError::FileReadError(const QString& path, const QString& reason)
    : ConfigError(QStringLiteral("Erro de entrada/saída ao ler %1: %2").arg(QDir::toNativeSeparators(path), reason)) {}

} // namespace config
