#pragma once
// Windows-1252, the single-byte code page of every text of the suite. The
// program keeps texts as QString in memory and converts them here, at the
// database boundary and for the credential encoding. Every byte maps to one
// code point and back (the five bytes Windows leaves undefined map to the C1
// controls of the same value, as Windows itself does), so bytes read from the
// database are written back unchanged. A character the code page cannot hold
// becomes '?'.

#include <QByteArray>
#include <QString>

namespace platform {

QString fromWin1252(const char* data, qsizetype size);
inline QString fromWin1252(const QByteArray& bytes) { return fromWin1252(bytes.constData(), bytes.size()); }

QByteArray toWin1252(const QString& text);
// Writes the encoding of text into out (which must hold text.size() bytes).
void toWin1252(const QString& text, char* out);

// True when every character of text has a Windows-1252 byte.
bool isWin1252(const QString& text);

// The system's own casing: only a-z and A-Z change, accented letters never do.
QString asciiUpper(const QString& text);
QString asciiLower(const QString& text);

} // namespace platform
