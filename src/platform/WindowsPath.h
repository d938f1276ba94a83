#pragma once
// The fixed Windows paths of the suite (c:\quintara\CaminhoGDS.txt,
// C:\QUINTARA\TUTORIAL.BD, ...) on the host that runs the program. On Windows
// they are used as written. Elsewhere each drive is a folder: drive C: is the
// folder named by QUINTARA_DRIVE_C, or ~/.local/share/quintara/drive_c when
// that is unset or empty, and so on for the other letters. Windows file names
// ignore case, so every component is matched against what exists on disk
// whatever its case (c:\quintara and C:\QUINTARA are one folder); a component
// that does not exist yet keeps the case written, and so does the rest.

#include <QChar>
#include <QString>

namespace platform {

// The host path of a Windows path. A path without a drive letter only has its
// backslashes turned into slashes.
QString localPath(const QString& windowsPath);

// The host folder that stands for the drive letter (either case).
QString driveFolder(QChar letter);

} // namespace platform
