// Every value the registry only carries must come back unchanged: read,
// another column edited, posted, applied, refreshed, and copied into a new
// row written whole. Checked against the database with SQL of its own.

#include "Chain.h"
#include "TestDrive.h"
#include "sqlclient/SqlError.h"
#include "sqlclient/Values.h"

#include <QTest>

#include <limits>

using namespace sqlclient;

namespace {

// The tests insert their rows with GRUPO 'FLO', so this filter always returns them.
const QString kComponentes = QStringLiteral(
    "select CODIGO, COMPONENTE, GRUPO, FAMILIA, UNID, CONTROLADA, CUSTOUNITUS, CUSTOUNITR, MULTIPLICADOR, "
    "DIVISORUNID, PRECOUS, PRECOR, QDEESTOQUE, ESTOQUECRITICO, ESTOQUEMAXIMO, TRIBUTACAO, ICMS, FABRICANTE, "
    "FORNECEDOR, LOTE, FATORCORRECAO, DENSIDADE, USAEXCIPIENTE, DOSAGEMMIN, DOSAGEMMAX, DOSEMINPERC, DOSEMAXPERC, "
    "FICHATECNICA, EXCIPIENTE, VALIDADE, DCB, LISTA, USOCONTINUO, VALIDADEPRODMANIP, FATORDILUICAO, CORCAPSULA, "
    "COMISSAO, MEQ, GRUPOF, TEMPOMANIP, BC, UNID_VENDA, CUSTOFIXO, USAR_FORMPRECO, GRUPOS, TIPORECEITA, REGMSMEDICAM, "
    "EXCIPIENTE2, EXCIPIENTE3, EXCIPIENTE4, EXCIPIENTE5, CLASSE, DESCONTO, CONDARMAZENA, ALIQIPI, ALIQISS, BASEICMS, "
    "SUBSTRIB, LUCROST, ICMSECF, CST, NOMECIENTIFICO, GRUPOPRECO from COMPONEN where GRUPO = 'FLO' order by "
    "COMPONENTE");

// Counts COMPONEN rows that satisfy a SQL condition, so stored values are checked by the
// database's own comparisons; with no result row, value(0) is an empty string and the count reads
// as 0.
int count(Connection& con, const QString& where) {
    return column(con, "select count(*) from COMPONEN where " + where).value(0).toInt();
}

} // namespace

class TestExactness : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestDrive> drive;
    std::unique_ptr<Connection> con;

    // Edits the description of 000001, posts, applies and refreshes; then
    // appends a copy of the row under 000002 and applies it.
    void roundTrip(Chain& c) {
        // Row 000001 must already exist. The refresh after applying rereads the row from the
        // database, so the values copied below are the ones read back, not the ones held before
        // the edit.
        QVERIFY(c.cds.locate("CODIGO", "000001"));
        c.cds.edit();
        c.cds.fieldByName("COMPONENTE")->setAsString("Editado");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        c.cds.refresh();
        QVERIFY(c.cds.locate("CODIGO", "000001"));
        QVector<QVariant> values;
        for (const auto& f : c.cds.fields())
            values << f->value();
        // Every field is copied by its index, the column under test included; only CODIGO then
        // changes, giving the copy its own key.
        c.cds.append();
        for (const auto& f : c.cds.fields())
            f->setValue(values[f->index()]);
        c.cds.fieldByName("CODIGO")->setAsString("000002");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        c.cds.refresh();
        // The trip ends on 000001, so a Field pointer the caller holds reads that row afterwards.
        QVERIFY(c.cds.locate("CODIGO", "000001"));
    }

private slots:
    void init() {
        drive = std::make_unique<TestDrive>();
        con = TestDrive::mainConnection();
    }
    void cleanup() {
        con.reset();
        drive.reset();
    }

    // Each row gives the column, the SQL literal inserted, the value the field must hold with its
    // exact variant type, and its asString text.
    void carriedValues_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("literal");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("text");
        // A Decimal is built from unscaled units and a scale, so Decimal(-5, 8) is -0.00000005.
        const auto dec = [](qint64 units, int scale) { return QVariant::fromValue(Decimal(units, scale)); };
        QTest::newRow("numeric 18,8") << "MULTIPLICADOR" << "1234567890.12345678" << dec(123456789012345678, 8)
                                      << "1234567890.12345678";
        QTest::newRow("numeric 18,8 tiny negative") << "DIVISORUNID" << "-0.00000005" << dec(-5, 8) << "-0.00000005";
        // 9223372036854775807 is the largest qint64, so at scale 8 it is the largest value
        // numeric(18,8) can hold here.
        QTest::newRow("numeric 18,8 largest") << "PRECOUS" << "92233720368.54775807"
                                              << dec(9223372036854775807, 8) << "92233720368.54775807";
        QTest::newRow("numeric 15,8") << "CUSTOUNITUS" << "9999999.99999999" << dec(999999999999999, 8)
                                      << "9999999.99999999";
        // A zero read from a scale-8 column is Decimal(0, 8), keeping the column's scale even
        // though its text is just "0".
        QTest::newRow("numeric zero keeps its scale") << "ICMS" << "0" << dec(0, 8) << "0";
        QTest::newRow("double") << "QDEESTOQUE" << "0.1" << QVariant(0.1) << "0.1";
        // The value stays exact, but its text shows only 15 significant digits.
        QTest::newRow("double large") << "ESTOQUEMAXIMO" << "1.7976931348623157e308" << QVariant(1.7976931348623157e308)
                                      << "1.79769313486232e+308";
        // The literal is written as a long long and cast to int because -2147483648 as an int
        // literal would negate a value that is out of int range.
        QTest::newRow("integer") << "TEMPOMANIP" << "-2147483648" << QVariant(int(-2147483648LL)) << "-2147483648";
        QTest::newRow("timestamp with fraction")
            << "VALIDADE" << "'2024-02-29 23:59:59.9999'"
            << [] {
                   Timestamp t = Timestamp::fromDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)));
                   t.time += 9999; // tenths of a millisecond
                   return QVariant::fromValue(t);
               }()
            << "2024-02-29 23:59:59.9999";
        QTest::newRow("varchar trailing blanks") << "FAMILIA" << "'abc   '" << QVariant("abc   ") << "abc   ";
        QTest::newRow("varchar leading blanks") << "LOTE" << "'  L1'" << QVariant("  L1") << "  L1";
        QTest::newRow("char") << "GRUPOF" << "'C'" << QVariant("C") << "C";
        QTest::newRow("char blank") << "SUBSTRIB" << "' '" << QVariant(" ") << " ";
        // NULL reads as an invalid QVariant with empty text, while the empty-string row further
        // down reads as a valid empty QString, so the two stay distinct.
        QTest::newRow("null text") << "EXCIPIENTE" << "null" << QVariant() << "";
        QTest::newRow("null numeric") << "BC" << "null" << QVariant() << "";
        QTest::newRow("null timestamp") << "VALIDADE" << "null" << QVariant() << "";
        QTest::newRow("empty text is not null") << "DCB" << "''" << QVariant("") << "";
        QTest::newRow("accented text")
            << "EXCIPIENTE2" << QString::fromUtf8("'Ação çÃÉ € œ ÿ'") << QVariant(QString::fromUtf8("Ação çÃÉ € œ ÿ"))
            << QString::fromUtf8("Ação çÃÉ € œ ÿ");
        QTest::newRow("text with quote") << "NOMECIENTIFICO" << "'Olho D''agua'" << QVariant("Olho D'agua")
                                         << "Olho D'agua";
        QTest::newRow("full width text") << "CONDARMAZENA" << "'" + QString(240, u'z') + "'"
                                         << QVariant(QString(240, u'z')) << QString(240, u'z');
    }
    void carriedValues() {
        QFETCH(QString, column);
        QFETCH(QString, literal);
        QFETCH(QVariant, expected);
        QFETCH(QString, text);
        con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, " + column + ") values ('000001', 'Aspen', 'FLO', " +
                     literal + ")");
        // NULL cannot be matched with "=", so NULL rows are checked with "is null".
        const QString matches = literal == "null" ? column + " is null" : column + " = " + literal;

        Chain c(*con, kComponentes);
        c.cds.open();
        Field* f = c.cds.fieldByName(column);
        // sameValue compares the values, and the type check after it catches a Decimal read back
        // as a double; on failure the message prints the value that was actually read.
        QVERIFY2(sameValue(f->value(), expected), qPrintable(Field::textOf(f->value())));
        QCOMPARE(f->value().userType(), expected.userType());
        QCOMPARE(f->asString(), text);

        roundTrip(c);
        // After the trip the field again holds the expected value, and the SQL counts show that
        // both the edited row and the copy stored the literal unchanged.
        QVERIFY2(sameValue(f->value(), expected), qPrintable(Field::textOf(f->value())));
        QCOMPARE(count(*con, "CODIGO = '000001' and COMPONENTE = 'Editado' and " + matches), 1);
        QCOMPARE(count(*con, "CODIGO = '000002' and " + matches), 1);
    }

    // Whole text blobs of 64 KiB, accents and line breaks included.
    void textBlob() {
        // The line is repeated past 65536 characters and then cut to exactly 65536, so the stored
        // length can be compared with a fixed number.
        QString sheet;
        while (sheet.size() < 65536)
            sheet += QString::fromUtf8("Ficha técnica: linha com acentuação çãõ €\r\n");
        sheet.truncate(65536);
        con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000001', 'Aspen', 'FLO')");
        Chain c(*con, kComponentes);
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("FICHATECNICA")->setValue(sheet);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(count(*con, "CODIGO = '000001' and octet_length(FICHATECNICA) = 65536"), 1);
        QCOMPARE(count(*con, QString::fromUtf8("CODIGO = '000001' and FICHATECNICA starting with 'Ficha técnica: linha'")),
                 1);

        roundTrip(c);
        QCOMPARE(c.cds.fieldByName("FICHATECNICA")->value().toString(), sheet);
        QCOMPARE(count(*con, "CODIGO = '000002' and octet_length(FICHATECNICA) = 65536"), 1);
        // Closing and reopening rereads every row from the database, so the copy's blob is checked
        // as stored, not as the data set kept it.
        c.cds.close();
        c.cds.open();
        QVERIFY(c.cds.locate("CODIGO", "000002"));
        QCOMPARE(c.cds.fieldByName("FICHATECNICA")->value().toString(), sheet);
    }

    // CHAR columns keep the blanks that pad them.
    void fixedCharKeepsPadding() {
        con->execute("create table FIXO (ID integer not null primary key, T char(10), V varchar(10))");
        con->execute("insert into FIXO values (1, 'ab', 'ab  ')");
        Chain c(*con, "select ID, T, V from FIXO");
        c.cds.open();
        // CHAR(10) pads 'ab' to ten characters, while the VARCHAR keeps exactly its two trailing
        // blanks.
        QCOMPARE(c.cds.fieldByName("T")->asString(), QString("ab        "));
        QCOMPARE(c.cds.fieldByName("V")->asString(), QString("ab  "));
        c.cds.edit();
        c.cds.fieldByName("V")->setAsString("cd");
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        c.cds.refresh();
        QCOMPARE(c.cds.fieldByName("T")->asString(), QString("ab        "));
        // T was only carried through the post; the SQL comparison matches it with 'ab' because
        // CHAR comparison ignores trailing blanks.
        QCOMPARE(column(*con, "select count(*) from FIXO where T = 'ab' and V = 'cd'"), QStringList{"1"});
    }

    // Numbers typed as text or assigned as numbers land exactly.
    void assignedNumbers_data() {
        QTest::addColumn<QVariant>("assigned");
        QTest::addColumn<QString>("stored");
        QTest::newRow("text") << QVariant("1234567890.12345678") << "1234567890.12345678";
        // A comma is taken as the decimal separator.
        QTest::newRow("text with comma") << QVariant("0,5") << "0.5";
        QTest::newRow("integer") << QVariant(1) << "1";
        QTest::newRow("double") << QVariant(0.1) << "0.1";
        // At the column's 8 decimals, 0.123456785 rounds up on its ninth digit to 0.12345679.
        QTest::newRow("more decimals than the column rounds") << QVariant("0.123456785") << "0.12345679";
        QTest::newRow("small double") << QVariant(0.00001) << "0.00001";
        // 1.5e-8 lies halfway between two steps of 1e-8 and rounds up to 2e-8.
        QTest::newRow("double past the scale rounds") << QVariant(1.5e-8) << "0.00000002";
        QTest::newRow("large double") << QVariant(12345678901.5) << "12345678901.5";
    }
    void assignedNumbers() {
        QFETCH(QVariant, assigned);
        QFETCH(QString, stored);
        con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000001', 'Aspen', 'FLO')");
        Chain c(*con, kComponentes);
        c.cds.open();
        c.cds.edit();
        c.cds.fieldByName("FATORCORRECAO")->setValue(assigned);
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(count(*con, "FATORCORRECAO = " + stored), 1);
    }

    // Any double within the column's range, rounded to its scale.
    void decimalFromDouble_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QString>("expected"); // empty: refused
        QTest::newRow("small") << 0.00001 << 8 << "0.00001000";
        QTest::newRow("large") << 1e15 << 2 << "1000000000000000.00";
        // At scale 18, 0.1 gives 0.1 followed by zeros, not the digits of its binary expansion.
        QTest::newRow("one tenth stays one tenth") << 0.1 << 18 << "0.100000000000000000";
        QTest::newRow("rounded half away from zero") << -123.455 << 2 << "-123.46";
        // A value smaller than the last decimal becomes zero instead of being refused.
        QTest::newRow("below the last decimal") << 1e-300 << 8 << "0.00000000";
        QTest::newRow("largest numeric 18,8 digits") << 92000000000.0 << 8 << "92000000000.00000000";
        // 1e11 at scale 8 needs 1e19 units, more than a qint64 holds, whereas 92000000000 needs
        // 9.2e18 units and fits.
        QTest::newRow("too large for the scale") << 1e11 << 8 << "";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 2 << "";
    }
    void decimalFromDouble() {
        QFETCH(double, value);
        QFETCH(int, scale);
        QFETCH(QString, expected);
        // A value returned where a refusal was expected fails with that value printed, and an
        // error thrown where a value was expected fails with its message printed.
        try {
            const Decimal d = Decimal::fromDouble(value, scale);
            QVERIFY2(!expected.isEmpty(), qPrintable(d.toString()));
            QCOMPARE(d.toString(), expected);
        } catch (const DatabaseError& e) {
            QVERIFY2(expected.isEmpty(), qPrintable(e.message()));
            QCOMPARE(e.message(), QString("Valor numérico fora do limite"));
        }
    }

    // A date field takes its text as it shows it or in ISO form; a blank
    // text is NULL; anything else is refused and stores nothing.
    void dateAssigned_data() {
        // Each row gives the display format, the assigned value, a SQL condition on the stored
        // value and the expected error text, which is empty when the value is accepted.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("assigned");
        QTest::addColumn<QString>("stored"); // the SQL test of the stored value
        QTest::addColumn<QString>("error");
        // A refused value must leave the date inserted below in place.
        const QString kept = "VALIDADE = '2000-01-01'";
        // Under "dd/mm/yy" the two-digit year 26 is read as 2026.
        QTest::newRow("display format") << "dd/mm/yy" << QVariant("07/03/26") << "VALIDADE = '2026-03-07'"
                                        << "";
        QTest::newRow("four-digit year") << "dd/mm/yy" << QVariant("29/02/2024") << "VALIDADE = '2024-02-29'"
                                         << "";
        QTest::newRow("ISO with a fraction")
            << "" << QVariant("2024-02-29 13:45:10.1234") << "VALIDADE = '2024-02-29 13:45:10.1234'"
            << "";
        QTest::newRow("ISO under a display format") << "dd/mm/yy" << QVariant("2024-02-29") << "VALIDADE = '2024-02-29'"
                                                    << "";
        QTest::newRow("blank is null") << "dd/mm/yy" << QVariant("  ") << "VALIDADE is null"
                                       << "";
        QTest::newRow("no such day") << "dd/mm/yy" << QVariant("31/02/2024") << kept
                                     << QString::fromUtf8("'31/02/2024' não é uma data válida");
        QTest::newRow("no such ISO day") << "" << QVariant("2024-02-30") << kept
                                         << QString::fromUtf8("'2024-02-30' não é uma data válida");
        QTest::newRow("not a date") << "dd/mm/yy" << QVariant(QString::fromUtf8("amanhã")) << kept
                                    << QString::fromUtf8("'amanhã' não é uma data válida");
        // QDate(2024, 2, 30) is invalid, and it arrives as a date value, not as text.
        QTest::newRow("invalid date value")
            << "" << QVariant(QDateTime(QDate(2024, 2, 30), QTime(1, 0))) << kept << QString::fromUtf8("Data inválida");
    }
    void dateAssigned() {
        QFETCH(QString, format);
        QFETCH(QVariant, assigned);
        QFETCH(QString, stored);
        QFETCH(QString, error);
        con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, VALIDADE) values ('000001', 'Aspen', 'FLO', "
                     "'2000-01-01')");
        Chain c(*con, kComponentes);
        c.cds.open();
        Field* f = c.cds.fieldByName("VALIDADE");
        f->displayFormat = format;
        c.cds.edit();
        try {
            // Text goes through setAsString, where the display format and ISO parsing apply; any
            // other variant goes through setValue.
            if (assigned.userType() == QMetaType::QString)
                f->setAsString(assigned.toString());
            else
                f->setValue(assigned);
            QVERIFY2(error.isEmpty(), "the value must be refused");
        } catch (const DatabaseError& e) {
            QCOMPARE(e.message(), error);
            // After a refusal the field still holds the original date, shown as a full timestamp.
            QCOMPARE(f->asString(), QString("2000-01-01 00:00:00.0000"));
        }
        // Post and apply run in both cases, so for refused values the stored condition checks that
        // the old date was kept.
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        QCOMPARE(count(*con, stored), 1);
    }

    void invalidTimestampRefused() {
        // A null QDateTime and 2023-02-29, which does not exist, are both refused.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Timestamp::fromDateTime(QDateTime()));
        QVERIFY_THROWS_EXCEPTION(DatabaseError, Timestamp::fromDateTime(QDateTime(QDate(2023, 2, 29), QTime(0, 0))));
    }

    // TIME keeps its tenths of a millisecond, read and written.
    void timeKeepsItsFraction() {
        con->execute("create table HORARIO (ID integer not null primary key, H time)");
        con->execute("insert into HORARIO values (1, '13:45:10.1234')");
        Chain c(*con, "select ID, H from HORARIO");
        c.cds.open();
        Field* h = c.cds.fieldByName("H");
        // The fraction is read and shown to tenths of a millisecond.
        QCOMPARE(h->asString(), QString("13:45:10.1234"));
        c.cds.append();
        c.cds.fieldByName("ID")->setValue(2);
        h->setAsString("08:00:00.0005");
        c.cds.post();
        c.cds.first();
        c.cds.edit();
        c.cds.fieldByName("ID")->setValue(3); // the time only carried
        c.cds.post();
        QCOMPARE(c.cds.applyUpdates(0), 0);
        // Row 1 is stored under ID 3 with its fraction intact, and the appended row keeps the time
        // parsed from text.
        QCOMPARE(column(*con, "select ID from HORARIO where H = '13:45:10.1234'"), QStringList{"3"});
        QCOMPARE(column(*con, "select ID from HORARIO where H = '08:00:00.0005'"), QStringList{"2"});
    }
};

// No widgets are used here, so no QApplication is needed.
QTEST_GUILESS_MAIN(TestExactness)
#include "tst_exactness.moc"
