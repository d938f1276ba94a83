/*
 * Encodes a credential: the text's Windows-1252 bits as '0'/'1' characters, rotated as one string
 * and read back byte by byte from the last, each byte as two letters.
 */
#include "UChKProt.h"

#include "platform/Win1252.h"

QString EncodeCredential(const QString& text) {
    const QByteArray bytes = platform::toWin1252(text);
    const qsizetype n = bytes.size();
    if (n == 0 || n >= 32)
        return {};
    QString bits;
    bits.reserve(8 * n);
    for (char c : bytes)
        for (int b = 7; b >= 0; --b)
            bits += ((static_cast<unsigned char>(c) >> b) & 1) ? u'1' : u'0';
    // The rotation spans the whole string: for one byte 0x41, 01000001 becomes 00001010, value
    // 0x0A, written "AK".
    bits = bits.mid(3) + bits.left(3);
    static const char letters[] = "ABCDEFGHIJKLMNOP";
    QString result;
    result.reserve(2 * n);
    for (qsizetype group = n - 1; group >= 0; --group) {
        int value = 0;
        for (int i = 0; i < 8; ++i)
            value = value * 2 + (bits[group * 8 + i] == u'1');
        result += QLatin1Char(letters[value >> 4]);
        result += QLatin1Char(letters[value & 15]);
    }
    return result;
}
