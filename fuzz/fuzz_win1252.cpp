// The Windows-1252 conversion at the database boundary: every byte read
// must be written back unchanged, and any text must convert without harm.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* bytes = reinterpret_cast<const char*>(data);
    const QByteArray raw(bytes, qsizetype(size));

    // Bytes to text and back give the same bytes, one character a byte.
    const QString text = platform::fromWin1252(raw);
    FUZZ_CHECK(text.size() == raw.size());
    FUZZ_CHECK(platform::isWin1252(text));
    FUZZ_CHECK(platform::toWin1252(text) == raw);

    // Any text: one byte a character; a text the code page holds comes back
    // whole; a character it cannot hold becomes '?' and only that.
    const QString typed = fuzzText(data, size);
    const QByteArray encoded = platform::toWin1252(typed);
    FUZZ_CHECK(encoded.size() == typed.size());
    const QString back = platform::fromWin1252(encoded);
    if (platform::isWin1252(typed)) {
        FUZZ_CHECK(back == typed);
    } else {
        for (qsizetype i = 0; i < typed.size(); ++i)
            FUZZ_CHECK(back[i] == typed[i] || (encoded[i] == '?' && !platform::isWin1252(QString(typed[i]))));
    }

    // The system's casing changes only a-z and A-Z, and nothing else.
    const QString upper = platform::asciiUpper(typed);
    const QString lower = platform::asciiLower(typed);
    FUZZ_CHECK(upper.size() == typed.size() && lower.size() == typed.size());
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const char16_t c = typed[i].unicode();
        const bool ascii = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!ascii) {
            FUZZ_CHECK(upper[i] == typed[i] && lower[i] == typed[i]);
        } else {
            FUZZ_CHECK(upper[i] >= u'A' && upper[i] <= u'Z');
            FUZZ_CHECK(lower[i] >= u'a' && lower[i] <= u'z');
        }
    }
    FUZZ_CHECK(platform::asciiUpper(lower) == upper);
    return 0;
}
