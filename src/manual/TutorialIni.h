#pragma once
// The manual window's place between uses: the six-line text file
// "c:\quintara\Tutorial.ini" with the window's top, left, height and width.
// A label is the first 23 characters of its line and the number starts at
// character 25; numbers are written with at least three digits.

#include <QString>

#include <optional>

struct TManualPlace {
    int top = 200;
    int left = 300;
    int height = 272;
    int width = 513;
    bool operator==(const TManualPlace&) const = default;
};

// The place stored in the file; nullopt when there is no file. A number line
// that is missing, or whose value is not a whole number, gives the default
// for that value; a label that occurs twice takes its last line.
std::optional<TManualPlace> ReadTutorialIni();

// Writes the file whole (CR LF line ends); false when it cannot be written.
bool WriteTutorialIni(const TManualPlace& place);

// The host path of the geometry file.
QString TutorialIniPath();
