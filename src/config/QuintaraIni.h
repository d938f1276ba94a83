#pragma once
// QUINTARA.INI, the suite's settings file, written by Remoldex.exe and kept in
// the program's folder. One setting a line (CR LF, or LF alone): columns 1-48
// the label, exactly as the suite writes it (dots up to the ":" in column 48),
// column 49 a separator that is not read, columns 50-109 the value. Lines come
// in any order, the last line of a label wins, and a line that does not start
// with a known label is skipped. Texts are Windows-1252.

#include "config/SystemSettings.h"

#include <QString>

#include <span>

class QIODevice;

// Fills SystemSettings from QUINTARA.INI. When the file is missing it tells
// the user to run Remoldex.exe and ends the program (the caller returns right
// away). An unreadable file raises config::FileReadError; a screen colour
// that is not a whole number raises config::ConversionError, and the lines
// after it are not read.
void LoadSystemSettings();

// text without its leading and trailing blanks (character 32 only; tabs stay).
QString TrimSpaces(const QString& text);

namespace config {

// A text setting: its label, the field that keeps it and the field's capacity
// (0: no limit of its own).
struct IniTextSetting {
    const char* label;
    QString TSystemSettings::*field;
    qsizetype capacity;
};

// The settings of an open QUINTARA.INI (the file named path), read line by
// line into SystemSettings with the errors of LoadSystemSettings.
void readSettings(QIODevice& file, const QString& path);

// Every text label the program knows (130 of them); the screen colour is the 131st.
std::span<const IniTextSetting> iniTextSettings();
inline constexpr char ScreenColorLabel[] = "COR DE FUNDO DAS TELAS.........................:";

} // namespace config
