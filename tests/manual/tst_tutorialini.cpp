// The manual window's geometry file: the four numbers read from its lines,
// and the six lines written for a geometry.

#include "manual/TutorialIni.h"

#include <QTest>

// Checks FormatTutorialIni against exact bytes and reads each result back with ParseTutorialIni,
// then checks the parser alone on partial and malformed files.
class TestTutorialIni : public QObject {
    Q_OBJECT

private slots:
    void format_data() {
        // The four numbers are given in the order top, left, height and width.
        QTest::addColumn<QList<int>>("geometry");
        QTest::addColumn<QByteArray>("numbers"); // the four number lines
        QTest::newRow("defaults") << QList<int>{200, 300, 272, 513}
                                  << QByteArray("MARGEM SUPERIOR.......: 200\r\nMARGEM ESQUERDA.......: 300\r\n"
                                                "ALTURA................: 272\r\nLARGURA...............: 513\r\n");
        // Each number is padded to three digits with its sign in front ("-005"). A wider number
        // such as 1100 is kept whole.
        QTest::newRow("padded and wide") << QList<int>{5, 1100, 0, -5}
                                         << QByteArray("MARGEM SUPERIOR.......: 005\r\nMARGEM ESQUERDA.......: 1100\r\n"
                                                       "ALTURA................: 000\r\nLARGURA...............: -005\r\n");
    }
    void format() {
        QFETCH(QList<int>, geometry);
        QFETCH(QByteArray, numbers);
        // Formatting and parsing back must give the same four numbers, zero and negative values
        // included.
        const QByteArray file = FormatTutorialIni(geometry[0], geometry[1], geometry[2], geometry[3]);
        QCOMPARE(file, "POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\n" + numbers);
        const TutorialIniValues back = ParseTutorialIni(file);
        QCOMPARE(back.top, geometry[0]);
        QCOMPARE(back.left, geometry[1]);
        QCOMPARE(back.height, geometry[2]);
        QCOMPARE(back.width, geometry[3]);
    }

    void parse_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("top"); // -1: absent
        QTest::addColumn<int>("width");
        QTest::newRow("empty file") << QByteArray() << -1 << -1;
        // LF alone is accepted as a line end. The value is read from the column it takes when a
        // space follows the colon, so ":640" loses its first digit and gives 40.
        QTest::newRow("LF alone, no separator column")
            << QByteArray("MARGEM SUPERIOR.......: 7\nLARGURA...............:640\n") << 7 << 40;
        QTest::newRow("last line of a label wins")
            << QByteArray("LARGURA...............: 513\r\nLARGURA...............: 700\r\n") << -1 << 700;
        // Trailing text ("12px") or an empty value leaves the number absent, not partly read.
        QTest::newRow("not a whole number")
            << QByteArray("MARGEM SUPERIOR.......: 12px\r\nLARGURA...............: \r\n") << -1 << -1;
        // Labels are matched case-sensitively.
        QTest::newRow("label in lower case ignored") << QByteArray("margem superior.......: 100\r\n") << -1 << -1;
    }
    void parse() {
        QFETCH(QByteArray, file);
        QFETCH(int, top);
        QFETCH(int, width);
        const TutorialIniValues values = ParseTutorialIni(file);
        QCOMPARE(values.top, top < 0 ? std::nullopt : std::optional<int>(top));
        QCOMPARE(values.width, width < 0 ? std::nullopt : std::optional<int>(width));
    }
};

// No application object is created: the functions work on byte arrays alone.
QTEST_APPLESS_MAIN(TestTutorialIni)
#include "tst_tutorialini.moc"
