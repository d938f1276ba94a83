// The stored forms of descriptions, synonyms and floral-system names.

#include "data/TextRoutines.h"

#include <QTest>

// Data-driven checks of FoldAccents, NormalizeDescription and CapitalizeName, each row pairing one
// input with its expected stored form.
class TestTextRoutines : public QObject {
    Q_OBJECT

private slots:
    void foldAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        // Each letter in this set, capital or not, folds to its lower-case base letter.
        QTest::newRow("whole table") << QStringLiteral("ÀÁÂÃàáâãÇçÉÊéêÍíÑñÓÔÕóôõÚÛÜúûü")
                                     << QStringLiteral("aaaaaaaacceeeeiinnoooooouuuuuu");
        QTest::newRow("other accents stay")
            << QStringLiteral("ÈËÌÎÏÒÖÙèëìîïòöùýÿ") << QStringLiteral("ÈËÌÎÏÒÖÙèëìîïòöùýÿ");
        QTest::newRow("case of the rest kept") << QStringLiteral("Água de ROCHA") << QStringLiteral("agua de ROCHA");
        // Characters outside the code page, including the two-QChar emoji, pass through unchanged.
        QTest::newRow("not in the code page") << QStringLiteral("ĀŞ€😀 ç") << QStringLiteral("ĀŞ€😀 c");
    }
    void foldAccents() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(FoldAccents(text), expected);
    }

    void normalizeDescription_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only blanks") << QString("   ") << QString("   ");
        QTest::newRow("upper case") << QString("AGUA DE ROCHA") << QString("Agua de rocha");
        // A leading blank takes the capital, so "R" is lowered to "r".
        QTest::newRow("leading blank kept") << QString(" ROSA") << QString(" rosa");
        QTest::newRow("accented first letter") << QStringLiteral("ÁGUA DE ROCHA") << QStringLiteral("agua de rocha");
        // Casing runs before folding: "ÇÃO" is lowered to "ção", then folded to "cao".
        QTest::newRow("folded after casing") << QStringLiteral("ÇÃO") << QStringLiteral("cao");
        // Letters outside the fold table are not lowered: È and Ö keep their capitals, while É is
        // lowered and folded to e.
        QTest::newRow("unfolded accents keep case") << QStringLiteral("ÈPICA ÖLÉO") << QStringLiteral("Èpica Öleo");
        // After "vitamina", the tenth character is upper-cased: in "VITAMINA C" that is the C, in
        // "vitamina b12" the b.
        QTest::newRow("vitamin") << QString("VITAMINA C") << QString("Vitamina C");
        QTest::newRow("vitamin lower case") << QString("vitamina b12") << QString("Vitamina B12");
        QTest::newRow("vitamin after a hyphen") << QString("VITAMINA-c") << QString("Vitamina-C");
        // ç is upper-cased as the tenth character, then folded, ending as plain c.
        QTest::newRow("vitamin letter accented") << QStringLiteral("vitamina ç") << QStringLiteral("Vitamina c");
        QTest::newRow("vitaminas") << QString("vitaminas") << QString("Vitaminas");
        // The tenth character here is a blank, so "E" is simply lowered.
        QTest::newRow("vitaminas e") << QString("VITAMINAS E MINERAIS") << QString("Vitaminas e minerais");
        QTest::newRow("nine characters") << QString("vitamina ") << QString("Vitamina ");
        QTest::newRow("eight characters") << QString("VITAMINA") << QString("Vitamina");
        // Stored descriptions carry this form and searches match on it.
        QTest::newRow("tenth letter of a word") << QString("vitaminado") << QString("VitaminadO");
        QTest::newRow("not in the code page") << QStringLiteral("ŞALVIA ĀZUL") << QStringLiteral("Şalvia Āzul");
        // The emoji counts as one character, so c is still tenth and upper-cased.
        QTest::newRow("vitamin after an emoji") << QStringLiteral("vitamina😀c") << QStringLiteral("Vitamina😀C");
    }
    void normalizeDescription() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString result = NormalizeDescription(text);
        QCOMPARE(result, expected);
        // In every row the result has as many QChars as the input.
        QCOMPARE(result.size(), text.size());
    }

    void capitalizeName_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only blanks") << QString("     ") << QString();
        QTest::newRow("only controls") << QString("\t\r\n") << QString();
        // Runs of blanks shrink to one, ends are trimmed and the particle "DA" is lowered.
        QTest::newRow("blanks collapsed") << QString("  maria   DA silva ") << QString("Maria da Silva");
        QTest::newRow("controls trimmed") << QString("\tmaria da silva\r\n") << QString("Maria da Silva");
        // With four words, "DOS" as third word is dropped; "Casa da Moeda" below keeps its
        // particle as the second of three.
        QTest::newRow("particle dropped") << QString("JOSE CARLOS DOS SANTOS") << QString("Jose Carlos Santos");
        QTest::newRow("particle first") << QString("de souza") << QString("de Souza");
        QTest::newRow("three words keep da") << QString("Casa da Moeda") << QString("Casa da Moeda");
        QTest::newRow("four words drop da") << QString("Casa Nova da Moeda") << QString("Casa Nova Moeda");
        // "das" is the second word and "de" the last, so both stay, lowered.
        QTest::newRow("second and last kept") << QString("maria das dores de") << QString("Maria das Dores de");
        QTest::newRow("e never dropped") << QString("ROSA E LIRIO DO CAMPO") << QString("Rosa e Lirio Campo");
        // Words 3 to 7 are all particles and all go; the single letter "a" is not a particle and
        // becomes "A".
        QTest::newRow("every middle particle") << QString("a b DE da Das dO dos c") << QString("A B C");
        // Only II and XIII in capitals stay as written; "ii", "XIV" and "Iv" get the ordinary
        // first-capital form.
        QTest::newRow("roman lower case") << QString("pedro ii") << QString("Pedro Ii");
        QTest::newRow("roman upper case") << QString("pedro II") << QString("Pedro II");
        QTest::newRow("roman XIII") << QString("LUIS XIII") << QString("Luis XIII");
        QTest::newRow("not a listed numeral") << QString("LUIS XIV") << QString("Luis Xiv");
        QTest::newRow("roman mixed case") << QString("Luis Iv") << QString("Luis Iv");
        // Only a to z change case: Ã and Á stay as typed.
        QTest::newRow("only a-z change case") << QStringLiteral("JOÃO ÁRNICA") << QStringLiteral("JoÃo Árnica");
        QTest::newRow("inner capitals") << QString("mcDONALD") << QString("Mcdonald");
        QTest::newRow("not in the code page") << QStringLiteral("ŞAFRAN  ĀZUL 😀") << QStringLiteral("Şafran Āzul 😀");
        QTest::newRow("sa") << QString("farmacia central sa") << QString("Farmacia Central S/A");
        QTest::newRow("S.A.") << QString("Laboratorio S.A.") << QString("Laboratorio S/A");
        QTest::newRow("S.A") << QString("laboratorio s.a") << QString("Laboratorio S/A");
        QTest::newRow("S/A") << QString("Laboratorio S/A") << QString("Laboratorio S/A");
        QTest::newRow("S A") << QString("Laboratorio S   A") << QString("Laboratorio S/A");
        QTest::newRow("S /A") << QString("Laboratorio S /a") << QString("Laboratorio S/A");
        QTest::newRow("S/ A") << QString("Laboratorio s/ a") << QString("Laboratorio S/A");
        QTest::newRow("suffix alone") << QString("s.a.") << QString("S/A");
        // "SA" alone is an ordinary word, while "s.a." alone still becomes S/A.
        QTest::newRow("sa alone") << QString("SA") << QString("Sa");
        // The suffix is a word of its own, not the end of one.
        QTest::newRow("Flores A") << QString("Flores A") << QString("Flores A");
        QTest::newRow("word ending s/a") << QString("rosas/a") << QString("Rosas/a");

        QString many;
        QString capitalized;
        for (int i = 1; i <= 22; ++i) {
            many += QString("ROSA%1 ").arg(i);
            capitalized += QString("Rosa%1 ").arg(i);
        }
        // 22 numbered words plus "DA campo II sa": past the twentieth word, DA is still dropped,
        // II kept and sa turned into S/A.
        QTest::newRow("over 20 words") << many + "DA campo II sa" << capitalized + "Campo II S/A";
    }
    void capitalizeName() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(CapitalizeName(text), expected);
    }
};

QTEST_APPLESS_MAIN(TestTextRoutines)
#include "tst_textroutines.moc"
