#pragma once
// The folder of the running program, where the suite keeps QUINTARA.INI.
// Tests point it at a folder of their own so that each reads the
// configuration file it wrote.

#include <QString>

#include <optional>

namespace platform {

// Without a trailing separator, with '/' separators.
QString executableFolder();

// Replaces the folder for tests; std::nullopt restores the real one.
void setExecutableFolderForTests(std::optional<QString> folder);

} // namespace platform
