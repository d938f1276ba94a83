/*
 * Converts by hand: an optional sign, a base prefix, then digits summed in 64 bits with a range
 * check after each, the sign applied last in two's complement.
 */
#include "config/StrictInteger.h"

#include "config/ConfigError.h"

#include <QtGlobal>

namespace config {
namespace {

int digitValue(QChar c, int base) {
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

} // namespace

int strictToInt(const QString& text) {
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    int base = 10;
    if (i < size && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < size && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix alone, or empty text, has no digits and throws.
    if (i == size)
        throw ConversionError(text);

    // Decimal keeps to the signed range; hexadecimal may use all 32 bits.
    const quint64 limit = base == 16 ? 0xFFFFFFFFull : negative ? 0x80000000ull : 0x7FFFFFFFull;
    // Example: "-2147483648" passes because the negative limit is one larger.
    quint64 magnitude = 0;
    for (; i < size; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            throw ConversionError(text);
        // The check after each digit keeps magnitude at most 0xFFFFFFFF before multiplying, so the
        // 64-bit sum cannot overflow.
        magnitude = magnitude * base + quint64(digit);
        if (magnitude > limit)
            throw ConversionError(text);
    }
    quint32 bits = quint32(magnitude);
    if (negative)
        bits = 0u - bits;
    return qint32(bits);
}

} // namespace config
