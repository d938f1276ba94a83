/*
 * Converts between QString and Windows-1252 bytes, one character per byte. The table covers only
 * the bytes 0x80-0x9F, and every other byte is its own code point. Decoding indexes the table
 * directly, while encoding searches it through byteOf. The check and casing helpers work on the
 * QString side.
 */
#include "Win1252.h"

#include <array>

namespace platform {
namespace {

// Code points of the bytes 0x80-0x9F; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int byteOf(char16_t c) {
    // Units below 0x80 and from 0xA0 to 0xFF are their own byte. Any other unit counts only where
    // the table holds it, so 0x20AC is found but 0x0100 gives -1.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == c)
            return 0x80 + i;
    return -1;
}

} // namespace

QString fromWin1252(const char* data, qsizetype size) {
    // One QChar per byte, so the text is exactly size long; the loop fills all of the
    // uninitialized storage.
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const auto b = static_cast<unsigned char>(data[i]);
        out[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return text;
}

void toWin1252(const QString& text, char* out) {
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = byteOf(in[i].unicode());
        out[i] = static_cast<char>(b < 0 ? '?' : b);
    }
}

QByteArray toWin1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    toWin1252(text, bytes.data());
    return bytes;
}

bool isWin1252(const QString& text) {
    for (QChar c : text)
        if (byteOf(c.unicode()) < 0)
            return false;
    return true;
}

QString asciiUpper(const QString& text) {
    QString r = text;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 32);
    return r;
}

QString asciiLower(const QString& text) {
    QString r = text;
    for (QChar& c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return r;
}

} // namespace platform
