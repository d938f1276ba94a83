// The credential encoding, byte for byte as the suite's user administration
// stores it. Expected values worked out from the bits by hand: "A" is
// 01000001, rotated left by three 00001010, the byte 0x0A, letters "AK".

#include "access/UChKProt.h"

#include <QTest>

class TestUChKProt : public QObject {
    Q_OBJECT

private slots:
    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("A") << "A" << "AK";
        QTest::newRow("ABC") << "ABC" << "BKBCAK";
        QTest::newRow("abc") << "abc" << "BLBDAL";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("demo user") << "DEMO" << "HKGKCKCC";
        QTest::newRow("digits") << "1234" << "KBJJJBIJ";
        // É is 0xC9: its high bit moves into the previous byte.
        QTest::newRow("accented") << QString::fromUtf8("JOSÉ") << "EKJOHKFC";
        // Ä (0xC4) and € (0x80), bytes with the high bit set.
        QTest::newRow("high bytes") << QString::fromUtf8("Ä€") << "AGCE";
        QTest::newRow("15 characters") << QString(15, u'X') << QString("MC").repeated(15);
        QTest::newRow("31 characters") << QString(31, u'Z') << QString("NC").repeated(31);
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(EncodeCredential(text), encoded);
    }

    // 32 characters and more cannot be a credential: refused, never a value
    // that could match a stored one.
    void refusesLongInputs_data() {
        QTest::addColumn<int>("length");
        QTest::newRow("32") << 32;
        QTest::newRow("33") << 33;
        QTest::newRow("64") << 64;
    }
    void refusesLongInputs() {
        QFETCH(int, length);
        QCOMPARE(EncodeCredential(QString(length, u'A')), QString());
    }
};

QTEST_GUILESS_MAIN(TestUChKProt)
#include "tst_uchkprot.moc"
