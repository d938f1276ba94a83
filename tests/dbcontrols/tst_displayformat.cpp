// Display formats of the data set fields, written with Brazilian separators.

#include "dbcontrols/DisplayFormat.h"

#include <QTest>

using namespace dbcontrols;
using sqlclient::Decimal;

// Each row is run through formatFloat with an exact Decimal and, when the text is short enough,
// with a double; output uses a dot for thousands and a comma for decimals.
class TestDisplayFormat : public QObject {
    Q_OBJECT

private slots:
    // In the patterns 0 is a digit always shown, # one shown only when needed, a comma asks for
    // grouping and a dot places the decimals; quoted text is copied as it stands, and semicolons
    // split positive, negative and zero sections. Halves round away from zero: -2.345 to two
    // decimals is -2,35, and 999.9996 to three decimals carries into 1.000,000.
    void formatFloat_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("value"); // exact decimal text
        QTest::addColumn<QString>("expected");
        QTest::newRow("four decimals, thousands") << "#,##0.0000"
                                                  << "1234567.5"
                                                  << "1.234.567,5000";
        QTest::newRow("rounds half away from zero") << "#,##0.0000"
                                                    << "0.00005"
                                                    << "0,0001";
        QTest::newRow("negative half rounds away") << "#,##0.00"
                                                   << "-2.345"
                                                   << "-2,35";
        QTest::newRow("below one keeps the 0") << "#,##0.0000"
                                               << "0.25"
                                               << "0,2500";
        QTest::newRow("zero") << "#,##0.00"
                              << "0"
                              << "0,00";
        QTest::newRow("negative rounding to zero has no sign") << "#,##0.00"
                                                               << "-0.001"
                                                               << "0,00";
        QTest::newRow("no decimals, rounded") << "#,###,##0"
                                              << "1234.5"
                                              << "1.235";
        QTest::newRow("no decimals, millions") << "#,###,##0"
                                               << "12345678"
                                               << "12.345.678";
        QTest::newRow("three decimals") << "#,##0.000"
                                        << "999.9996"
                                        << "1.000,000";
        // Eighteen significant digits are beyond a double's precision, and the text has 19
        // characters, so only the Decimal path checks this row.
        QTest::newRow("exact 18 digits") << "#,##0.00000000"
                                         << "1234567890.12345678"
                                         << "1.234.567.890,12345678";
        QTest::newRow("optional decimals") << "0.0##"
                                           << "2.5"
                                           << "2,5";
        QTest::newRow("no grouping") << "0.00"
                                     << "1234.5"
                                     << "1234,50";
        QTest::newRow("literal text") << "\"R$ \"#,##0.00"
                                      << "1500"
                                      << "R$ 1.500,00";
        QTest::newRow("negative section") << "#,##0.00;(#,##0.00)"
                                          << "-1500"
                                          << "(1.500,00)";
        // 0.001 is not zero, but rounded to the positive section's two decimals it becomes zero,
        // so the zero section's text is used.
        QTest::newRow("zero section") << "#,##0.00;-#,##0.00;\"zero\""
                                      << "0.001"
                                      << "zero";
        // With no pattern the value comes out in its shortest form, so the trailing zero of 12.50
        // is dropped.
        QTest::newRow("empty pattern") << ""
                                       << "-12.50"
                                       << "-12,5";
    }
    void formatFloat() {
        QFETCH(QString, pattern);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The double check below runs only when the text, sign and point included, is under 15
        // characters, which leaves out only the 18-digit row.
        QCOMPARE(dbcontrols::formatFloat(pattern, Decimal::parse(value)), expected);
        // A double with the same value formats the same (within 15 digits).
        if (value.size() < 15)
            QCOMPARE(dbcontrols::formatFloat(pattern, value.toDouble()), expected);
    }

    // In these patterns mm is the month and nn the minutes; every row formats the same moment, 7
    // March 2026 09:05:04, so d and m give 7 and 3 without padding.
    void formatDateTime_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        QTest::newRow("day, month, two-digit year") << "dd/mm/yy"
                                                    << "07/03/26";
        QTest::newRow("four-digit year") << "dd/mm/yyyy"
                                         << "07/03/2026";
        QTest::newRow("short day and month") << "d/m/yy"
                                             << "7/3/26";
        QTest::newRow("time with minutes as n") << "dd/mm/yy hh:nn:ss"
                                                << "07/03/26 09:05:04";
        QTest::newRow("literal text") << "\"dia \"dd"
                                      << "dia 07";
    }
    void formatDateTime() {
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 4));
        QCOMPARE(dbcontrols::formatDateTime(pattern, when), expected);
    }

    // Two-digit years fall in a window around the current year: in 2026, 86 is 60 years ahead and
    // so reads as 1986. A four-digit year is accepted under yy, while an impossible date, another
    // separator or extra text makes the parse fail.
    void parseDateTime_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected"); // invalid: refused
        // Taken at run time so the two-digit-year rows stay right in any year.
        const int year = QDate::currentDate().year();
        QTest::newRow("two-digit year, this century")
            << "dd/mm/yy" << QStringLiteral("07/03/%1").arg(year % 100, 2, 10, QLatin1Char('0'))
            << QDateTime(QDate(year, 3, 7), QTime(0, 0));
        QTest::newRow("two-digit year far ahead is the last century")
            << "dd/mm/yy" << QStringLiteral("01/01/%1").arg((year + 60) % 100, 2, 10, QLatin1Char('0'))
            << QDateTime(QDate(year - 40, 1, 1), QTime(0, 0));
        QTest::newRow("four digits typed") << "dd/mm/yy"
                                           << "31/12/1999" << QDateTime(QDate(1999, 12, 31), QTime(0, 0));
        QTest::newRow("with time") << "dd/mm/yyyy hh:nn"
                                   << "01/02/2024 13:45" << QDateTime(QDate(2024, 2, 1), QTime(13, 45));
        QTest::newRow("no such day") << "dd/mm/yy"
                                     << "31/02/24" << QDateTime();
        QTest::newRow("wrong separator") << "dd/mm/yy"
                                         << "07-03-24" << QDateTime();
        QTest::newRow("trailing text") << "dd/mm/yy"
                                       << "07/03/24x" << QDateTime();
    }
    void parseDateTime() {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        const auto parsed = dbcontrols::parseDateTime(pattern, text);
        // A refused text must give no value, and an accepted one must give exactly the expected
        // moment.
        QCOMPARE(parsed.has_value(), expected.isValid());
        if (parsed)
            QCOMPARE(*parsed, expected);
    }
};

// No widgets are used, so an application without a GUI is enough.
QTEST_GUILESS_MAIN(TestDisplayFormat)
#include "tst_displayformat.moc"
