#pragma once
// c:\quintara\Tutorial.ini, where the manual window keeps its place and size
// between uses: six lines (CR LF), a title, a rule and four labelled numbers.
// A label is the first 23 characters of its line and the number starts at
// character 25; numbers are written with at least three digits.

#include <QByteArray>
#include <QString>

#include <optional>

// The four numbers of the file, each absent when its line is missing or its
// value is not a whole number; the window decides what stands in for them.
struct TutorialIniValues {
    std::optional<int> top;
    std::optional<int> left;
    std::optional<int> height;
    std::optional<int> width;
};

// The values the file's lines give. Each line whose first 23 characters are
// one of the four labels gives that value (the last such line wins); every
// other line is ignored. Line ends may be CR LF or LF alone.
TutorialIniValues ParseTutorialIni(const QByteArray& contents);

// The whole file for the given geometry.
QByteArray FormatTutorialIni(int top, int left, int height, int width);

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
