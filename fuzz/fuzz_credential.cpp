// The credential encoding: for 1 to 31 characters two letters A-P a
// character, and nothing else for other lengths. Decoding the letters
// (bytes back in order, bits rotated right by three) must give the
// Windows-1252 bytes of the text, so no two credentials share a code.

#include "FuzzSupport.h"
#include "access/UChKProt.h"

namespace {

QByteArray decoded(const QString& code) {
    const qsizetype n = code.size() / 2;
    QByteArray reversed(n, '\0');
    for (qsizetype i = 0; i < n; ++i) {
        const int high = code[2 * i].unicode() - u'A';
        const int low = code[2 * i + 1].unicode() - u'A';
        reversed[n - 1 - i] = char((high << 4) | low);
    }
    // The bits were rotated left by three across the whole text.
    QByteArray bytes(n, '\0');
    for (qsizetype i = 0; i < n; ++i) {
        const auto current = std::uint8_t(reversed[i]);
        const auto previous = std::uint8_t(reversed[(i + n - 1) % n]);
        bytes[i] = char((current >> 3) | ((previous & 7) << 5));
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzText(data, size);
    const QString code = EncodeCredential(text);
    const qsizetype n = text.size();
    if (n == 0 || n >= 32) {
        FUZZ_CHECK(code.isEmpty());
        return 0;
    }
    FUZZ_CHECK(code.size() == 2 * n);
    for (QChar c : code)
        FUZZ_CHECK(c >= u'A' && c <= u'P');
    FUZZ_CHECK(decoded(code) == platform::toWin1252(text));
    return 0;
}
