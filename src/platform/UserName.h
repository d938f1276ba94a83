#pragma once
// The name of the user logged on to the workstation, proposed in the login
// panel. It is read as Windows' GetUserNameA reads it: in the ANSI code page,
// into a buffer of 50 bytes that also holds the terminating zero, so a name
// of 50 characters or more does not fit and gives an empty text, as does a
// failed call. Elsewhere the login name of the process's effective user takes
// the place of the Windows user.

#include <QString>

#include <optional>

namespace platform {

QString windowsUserName();

// Replaces the system's user name for tests; std::nullopt restores it. The
// replacement goes through the same 50-byte buffer.
void setUserNameForTests(std::optional<QString> name);

} // namespace platform
