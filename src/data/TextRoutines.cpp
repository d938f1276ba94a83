#include "TextRoutines.h"

#include "platform/Win1252.h"

#include <QStringList>

namespace {

// The accented letters that fold to a plain one, each above its plain
// letter; the others (È, ö, ý...) are kept as they are.
QChar foldedLetter(QChar c) {
    static const QString accented = QStringLiteral("ÀÁÂÃàáâãÇçÉÊéêÍíÑñÓÔÕóôõÚÛÜúûü");
    static const QString plain = QStringLiteral("aaaaaaaacceeeeiinnoooooouuuuuu");
    const qsizetype i = accented.indexOf(c);
    return i < 0 ? c : plain[i];
}

void upperAt(QString& text, qsizetype i) {
    if (i < text.size() && text[i] >= u'a' && text[i] <= u'z')
        text[i] = QChar(text[i].unicode() - 32);
}

// Blanks and control characters, as the suite's trimming removes them.
bool isTrimmed(QChar c) {
    return c.unicode() <= 0x20;
}

QString trimmed(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString capitalizedWord(const QString& word) {
    static const QStringList particles = {"de", "da", "do", "das", "e", "dos"};
    static const QStringList romanNumerals = {"I",    "II", "III", "IV", "V",   "VI",  "VII",
                                              "VIII", "IX", "X",   "XI", "XII", "XIII"};
    const QString lower = platform::asciiLower(word);
    if (particles.contains(lower))
        return lower;
    if (romanNumerals.contains(word))
        return word;
    QString result = lower;
    upperAt(result, 0);
    return result;
}

// A company suffix counts only as a word of its own: "Flores A" ends with
// the letters "s A" but names no company and keeps its last word.
bool endsWithSuffix(const QString& text, const QString& suffix) {
    if (text.size() < suffix.size())
        return false;
    const qsizetype start = text.size() - suffix.size();
    if (platform::asciiUpper(text.mid(start)) != suffix)
        return false;
    return start == 0 || !text[start - 1].isLetterOrNumber();
}

} // namespace

QString FoldAccents(const QString& text) {
    QString result = text;
    for (QChar& c : result)
        c = foldedLetter(c);
    return result;
}

QString NormalizeDescription(const QString& text) {
    QString result = platform::asciiLower(text);
    upperAt(result, 0);
    if (platform::asciiLower(result.left(8)) == u"vitamina") {
        // The letter of the vitamin is the tenth character; one that the
        // code page cannot hold is a single character there too.
        qsizetype letter = 9;
        if (result.size() > 9 && result[8].isHighSurrogate() && result[9].isLowSurrogate())
            letter = 10;
        upperAt(result, letter);
    }
    return FoldAccents(result);
}

QString CapitalizeName(const QString& text) {
    const QString name = trimmed(text);
    if (name.isEmpty())
        return QString();

    QStringList words = name.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = capitalizedWord(word);

    // The second and the last word always stay, whatever they are.
    if (words.size() >= 3) {
        static const QStringList dropped = {"DE", "DA", "DAS", "DO", "DOS"};
        QStringList kept = words.mid(0, 2);
        for (qsizetype i = 2; i < words.size() - 1; ++i)
            if (!dropped.contains(platform::asciiUpper(words[i])))
                kept << words[i];
        kept << words.last();
        words = kept;
    }

    QString result = trimmed(words.join(u' '));
    const QString company = QStringLiteral("S/A");
    for (const char* suffix : {"S.A", "S/A", "S A"})
        if (endsWithSuffix(result, QString::fromLatin1(suffix)))
            result = result.left(result.size() - 3) + company;
    for (const char* suffix : {"S.A.", "S /A", "S/ A"})
        if (endsWithSuffix(result, QString::fromLatin1(suffix)))
            result = result.left(result.size() - 4) + company;
    // " SA" carries its own blank, which stays.
    if (result.size() >= 3 && platform::asciiUpper(result.right(3)) == u" SA")
        result = result.left(result.size() - 2) + company;
    return result;
}
