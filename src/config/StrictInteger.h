#pragma once
// The strict conversion of a text to a signed 32-bit integer that the suite's
// settings files rely on: an optional sign, then either decimal digits or
// hexadecimal digits after "$" or "0x" ("0X"), and nothing else: no blanks,
// no empty text. Hexadecimal gives the 32 bits as written, so "$FF00000F" is
// the system colour it names (a negative number); a sign before it negates
// the result. Anything else, or a number outside the range, raises
// ConversionError naming the text.

#include <QString>

namespace config {

int strictToInt(const QString& text);

} // namespace config
