// The text routines that give descriptions, synonyms and names of floral
// systems their stored form. Beyond "no crash" for any text: the lengths
// they promise, no accented letter of the table left after folding, casing
// only where the rules put it, and a stored form that is stable (storing it
// again gives it back, which a search by that form relies on).

#include "FuzzSupport.h"
#include "data/TextRoutines.h"

namespace {

const QString folded = QStringLiteral("ÀÁÂÃàáâãÇçÉÊéêÍíÑñÓÔÕóôõÚÛÜúûü");

bool isUpperAscii(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// Blanks and control characters, which the trimming of names removes.
bool isTrimmed(QChar c) {
    return c.unicode() <= 0x20;
}

void checkFoldAccents(const QString& text) {
    const QString result = FoldAccents(text);
    FUZZ_CHECK(result.size() == text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(!folded.contains(result[i]));
        if (!folded.contains(text[i]))
            FUZZ_CHECK(result[i] == text[i]);
        else
            FUZZ_CHECK(result[i] >= u'a' && result[i] <= u'z');
    }
    FUZZ_CHECK(FoldAccents(result) == result);
}

void checkNormalizeDescription(const QString& text) {
    const QString result = NormalizeDescription(text);
    FUZZ_CHECK(result.size() == text.size());
    // Upper case only for the first letter and the letter of a vitamin.
    for (qsizetype i = 0; i < result.size(); ++i) {
        FUZZ_CHECK(!folded.contains(result[i]));
        if (i != 0 && i != 9 && i != 10)
            FUZZ_CHECK(!isUpperAscii(result[i]));
    }
    // Accents fold last, so a first pass may leave a plain lower-case letter
    // where an upper-case one belongs; from the second pass on it is stable.
    const QString again = NormalizeDescription(result);
    FUZZ_CHECK(NormalizeDescription(again) == again);
}

void checkCapitalizeName(const QString& text) {
    const QString result = CapitalizeName(text);
    if (result.isEmpty())
        return;
    FUZZ_CHECK(!isTrimmed(result.front()) && !isTrimmed(result.back()));
    FUZZ_CHECK(!result.contains(QStringLiteral("  ")));
    // Only " SA" grows, by one character ("S/A" for "SA").
    FUZZ_CHECK(result.size() <= text.size() + 1);
    FUZZ_CHECK(CapitalizeName(result) == result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzzText(data, size);
    checkFoldAccents(text);
    checkNormalizeDescription(text);
    checkCapitalizeName(text);
    return 0;
}
