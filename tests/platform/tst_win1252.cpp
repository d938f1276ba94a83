/*
 * Checks the Windows-1252 conversions and the ASCII-only case mapping. Every byte survives a round
 * trip through QString, and code-page characters map both ways. A character the page lacks becomes
 * '?'. asciiUpper and asciiLower change only the letters A to Z and leave every other character as
 * written.
 */
#include "platform/Win1252.h"

#include <QtTest>

using namespace platform;

class TestWin1252 : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips() {
        // All 256 byte values, one of each, so the round trip covers the whole table.
        QByteArray all(256, Qt::Uninitialized);
        for (int i = 0; i < 256; ++i)
            all[i] = char(i);
        const QString text = fromWin1252(all);
        // Exactly one character comes out per byte: none is dropped and none is merged with its
        // neighbour.
        QCOMPARE(text.size(), 256);
        QVERIFY(isWin1252(text));
        QCOMPARE(toWin1252(text), all);
    }

    void codePageCharacters() {
        QCOMPARE(fromWin1252(QByteArray("\x80\x8A\x9F\xE7\xC3", 5)), u"€ŠŸçÃ"_qs);
        // Bytes Windows leaves undefined keep their value.
        QCOMPARE(fromWin1252(QByteArray("\x81\x9D", 2)), u"\u0081\u009D"_qs);
    }

    void characterOutsideTheCodePageBecomesQuestionMark() {
        const QString text = u"Ação Ω 中 €"_qs;
        QVERIFY(!isWin1252(text));
        // Each character outside the code page becomes exactly one '?', while ç, ã and € still map
        // to their single code-page bytes.
        QCOMPARE(toWin1252(text), QByteArray("A\xE7\xE3o ? ? \x80"));
    }

    void asciiCasing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("upper");
        QTest::addColumn<QString>("lower");
        QTest::newRow("plain") << "Rosa Mosqueta 12"
                               << "ROSA MOSQUETA 12"
                               << "rosa mosqueta 12";
        // Only ASCII letters change case: 'ação' upper-cases to 'AçãO' and 'ÇÃO' lower-cases to
        // 'ÇÃo'.
        QTest::newRow("accented letters untouched")
            << u"ação ÇÃO éÉ ñ"_qs << u"AçãO ÇÃO éÉ ñ"_qs << u"ação ÇÃo éÉ ñ"_qs;
        // Letters that have case pairs but lie outside Latin-1 stay exactly as written in both
        // directions.
        QTest::newRow("letters beyond Latin-1") << u"œŒšŠÿŸ"_qs << u"œŒšŠÿŸ"_qs << u"œŒšŠÿŸ"_qs;
    }

    void asciiCasing() {
        QFETCH(QString, text);
        QFETCH(QString, upper);
        QFETCH(QString, lower);
        QCOMPARE(asciiUpper(text), upper);
        QCOMPARE(asciiLower(text), lower);
    }
};

QTEST_GUILESS_MAIN(TestWin1252)
#include "tst_win1252.moc"
