#pragma once
// c:\quintara\Tutorial.ini, where the manual window keeps its place and size
// between uses: six lines (CR LF), a title, a rule and four labelled numbers
// starting at character 25, written with at least three digits.

#include <QByteArray>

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
