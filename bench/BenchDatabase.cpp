/*
 * Builds the benchmark's main database. A shell script creates the schema, forced writes are
 * switched off, and COMPONEN and SINONIMO are then filled by a series of EXECUTE BLOCK statements
 * that fillStatement assembles, one per chunk of rows. Every value is derived inside PSQL from a
 * linear congruential step, seeded from DatabaseShape.seed and the chunk's first row, so the same
 * shape gives the same rows. After the fill, one COTDOLAR row is added and forced writes are
 * switched back on. Any failing step throws std::runtime_error.
 */
#include "BenchDatabase.h"

#include "data/ConnectionSetup.h"
#include "sqlclient/Connection.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace bench {
namespace {

constexpr int kChunk = 20000; // rows per EXECUTE BLOCK, one transaction each

// Forty two-letter syllables; names are drawn from them, so no name holds a z.
constexpr const char* kSyllables = "bacadafagalamanapasatavaberedelemenesetecirilinisitiborolomonosotocurulumunusutu";

// One step of the generator, kept in PSQL so that a chunk is one statement.
const QString kNext = QStringLiteral("x = mod(x * 1103515245 + 12345, 2147483648); ");
// Picks one of the forty syllables from the upper bits of x. For example, x / 65536 = 83 gives mod
// 40 = 3, a start of 3 * 2 + 1 = 7, and so characters 7 and 8 of syl.
const QString kSyllable = QStringLiteral("substring(syl from mod(x / 65536, 40) * 2 + 1 for 2)");

// Returns one statement that inserts the rows numbered from `from` up to, but not including, `to`.
// Each row also inserts a synonym when its value a is divisible by three.
QString fillStatement(int from, int to, const DatabaseShape& shape) {
    const QString next = kNext;
    // The loop counter starts at `from`, and x starts at seed * 7919 + from. That product is
    // computed as qint64, so a large seed cannot overflow int. Each chunk therefore depends only
    // on the seed and its own start. In the floral test below, row i is floral when
    // floor((i+1)*floral/total) exceeds floor(i*floral/total). With floral 1 and total 4, only i =
    // 3 qualifies, since 4/4 = 1 is greater than 3/4 = 0.
    QString s = QStringLiteral("execute block as "
                               "declare i integer = %1; declare x bigint = %2; declare a integer; declare b integer; "
                               "declare syl varchar(80) = '%3'; declare nome varchar(70); declare apelido varchar(40); "
                               "declare codigo varchar(20); declare g varchar(5); declare flo smallint; "
                               "declare n numeric(18,8); declare m numeric(18,8); declare ficha varchar(4000); "
                               "begin while (i < %4) do begin ")
                    .arg(from)
                    .arg(qint64(shape.seed) * 7919 + from)
                    .arg(QLatin1String(kSyllables))
                    .arg(to);
    // The floral rows are spread evenly over the table: exactly `floral` of `total`.
    s += QStringLiteral("flo = iif(((i + 1) * cast(%1 as bigint)) / %2 > (i * cast(%1 as bigint)) / %2, 1, 0); ")
             .arg(shape.floral)
             .arg(shape.total);
    // A stored (normalised) name: capital first letter, then lower case.
    s += next +
         QStringLiteral("nome = upper(substring(%1 from 1 for 1)) || substring(%1 from 2 for 1); ").arg(kSyllable);
    s += next + QStringLiteral("nome = nome || %1; ").arg(kSyllable);
    // The space ends a six-letter first word. The three syllables after it form a six-letter
    // second word, so every name is thirteen characters long, with only its first letter in upper
    // case.
    s += next + QStringLiteral("nome = nome || %1 || ' '; ").arg(kSyllable);
    for (int k = 0; k < 3; ++k)
        s += next + QStringLiteral("nome = nome || %1; ").arg(kSyllable);
    // Each of a and b is taken after its own generator step, so the two differ. Both lie in 0 to
    // 999999.
    s += next + QStringLiteral("a = mod(x / 16, 1000000); ") + next + QStringLiteral("b = mod(x / 16, 1000000); ");
    // n therefore lies in 0 to 999.999 and m in 0 to 9.99999. Most numeric columns are scaled from
    // these two values.
    s += QStringLiteral("n = cast(a as numeric(18,8)) / 1000; m = cast(b as numeric(18,8)) / 100000; ");
    // Groups of the rest of the suite; a code with a letter now and then.
    s += QStringLiteral("g = iif(flo = 1, 'FLO', substring('HOMMATEMBESSCAP' from mod(b, 5) * 3 + 1 for 3)); ");
    // For example, i = 41 gives '000042'. Rows with i = 500, 1497, 2494 and so on get an 'X' in
    // front, so some codes are not all digits.
    s += QStringLiteral("codigo = lpad(i + 1, 6, '0'); if (mod(i, 997) = 500) then codigo = 'X' || codigo; ");
    // Only rows with b ending in 0, about one in ten, get a text. It is padded with the repeated
    // sentence to 600 + mod(a, 1400) characters, which is 600 to 1999. All other rows get null.
    s += QStringLiteral("ficha = iif(mod(b, 10) = 0, rpad('Ficha técnica de ' || nome || '. ', 600 + mod(a, 1400), "
                        "'Uso conforme orientação do prescritor. '), null); ");
    // The names with a colon are the block's variables, so every column is written from the values
    // derived above for this row.
    s += QStringLiteral(
        "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, FAMILIA, UNID, CONTROLADA, CUSTOUNITUS, CUSTOUNITR, "
        "MULTIPLICADOR, DIVISORUNID, PRECOUS, PRECOR, QDEESTOQUE, ESTOQUECRITICO, ESTOQUEMAXIMO, TRIBUTACAO, ICMS, "
        "FABRICANTE, FORNECEDOR, LOTE, FATORCORRECAO, DENSIDADE, USAEXCIPIENTE, DOSAGEMMIN, DOSAGEMMAX, DOSEMINPERC, "
        "DOSEMAXPERC, FICHATECNICA, EXCIPIENTE, VALIDADE, DCB, LISTA, USOCONTINUO, VALIDADEPRODMANIP, FATORDILUICAO, "
        "CORCAPSULA, COMISSAO, MEQ, GRUPOF, TEMPOMANIP, BC, UNID_VENDA, CUSTOFIXO, USAR_FORMPRECO, GRUPOS, "
        "TIPORECEITA, REGMSMEDICAM, EXCIPIENTE2, EXCIPIENTE3, EXCIPIENTE4, EXCIPIENTE5, CLASSE, DESCONTO, "
        "CONDARMAZENA, ALIQIPI, ALIQISS, BASEICMS, SUBSTRIB, LUCROST, ICMSECF, CST, NOMECIENTIFICO, GRUPOPRECO) "
        "values (:codigo, :nome, :g, 'Família ' || mod(:a, 300), iif(:flo = 1, 'gts', 'g'), "
        "iif(mod(:a, 7) = 0, 'Sim', 'Não'), :n, :n * 5, :m + 1, 1, :n * 2, :n * 10, :a / 7.0, :b / 3.0, :a * 2.5, "
        "'T' || mod(:b, 100), :m * 3, 'Fabricante ' || mod(:a, 500), 'Fornecedor ' || mod(:b, 800), "
        "'L' || lpad(mod(:a * 7, 100000), 8, '0'), 1 + :m / 10, 1 + :n / 1000, substring('SN' from mod(:a, 2) + 1 for "
        "1), "
        ":m, :m * 4, :n / 100, :n / 50, :ficha, 'Excipiente ' || mod(:a, 40), "
        "dateadd(mod(:a, 1500) day to timestamp '2020-01-01 10:30:00.1234'), 'DCB' || mod(:b, 99999), "
        "substring('A1B1C1' from mod(:a, 3) * 2 + 1 for 2), substring('SN' from mod(:b, 2) + 1 for 1), mod(:a, 720), "
        "1 + :m, 'Cor ' || mod(:b, 30), :m / 2, :n / 10000, substring('CS' from mod(:b, 2) + 1 for 1), mod(:b, 120), "
        ":m * 6, "
        "iif(:flo = 1, 'gts', 'g'), :n / 3, substring('NS' from mod(:a, 2) + 1 for 1), 'G' || mod(:a, 99999), "
        "'R' || mod(:b, 9999), 'MS' || lpad(mod(:a, 9999999), 11, '0'), 'Excipiente B ' || mod(:b, 40), "
        "'Excipiente C ' || mod(:a, 40), 'Excipiente D ' || mod(:b, 40), 'Excipiente E ' || mod(:a, 40), "
        "'Classe ' || mod(:b, 50), :m, 'Conservar em local fresco e seco, ao abrigo da luz e da umidade. Lote ' || :i, "
        ":m / 3, :m / 4, :n / 7, substring('NS' from mod(:b, 2) + 1 for 1), :m * 7, :m * 8, :m / 9, "
        "'Nomen scientificum ' || mod(:a, 9999), iif(:flo = 1, trim(substring('Florais de Bach      Florais de Minas   "
        "  "
        "Florais Californianos' from mod(:a, 3) * 21 + 1 for 21)), 'Tabela ' || mod(:b, 20))); ");
    // A synonym for about one row in three.
    s += QStringLiteral("if (mod(a, 3) = 0) then begin ") + next +
         QStringLiteral("apelido = upper(substring(%1 from 1 for 1)) || substring(%1 from 2 for 1); ").arg(kSyllable) +
         next + QStringLiteral("apelido = apelido || %1 || ' '; ").arg(kSyllable) + next +
         QStringLiteral("apelido = apelido || %1 || ' ' || (i + 1); ").arg(kSyllable) +
         QStringLiteral("insert into SINONIMO (APELIDO, CODIGO, GRUPO) values (:apelido, :codigo, :g); end ");
    // Advances to the next row, then closes the loop body and the block.
    s += QStringLiteral("i = i + 1; end end");
    return s;
}

// Switches the file between synchronous and asynchronous writes through the gfix tool. The tool's
// output goes straight to this process's channels. It throws if gfix does not finish within 120 s
// or exits non-zero.
void forcedWrites(const QString& file, bool on) {
    QProcess gfix;
    gfix.setProcessChannelMode(QProcess::ForwardedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-write"),
                                        on ? QStringLiteral("sync") : QStringLiteral("async"), file});
    if (!gfix.waitForFinished(120000) || gfix.exitCode() != 0)
        throw std::runtime_error("gfix failed");
}

} // namespace

QString mainDatabaseFile(const QString& drive) {
    return QDir(drive).filePath(QStringLiteral("quintara/dados/quintara.bd"));
}

// The checks come before anything is created, so a rejected call leaves the drive unchanged.
void generateDatabase(const QString& drive, const DatabaseShape& shape) {
    // Zero floral rows and floral equal to total are both accepted.
    if (shape.floral < 0 || shape.floral > shape.total)
        throw std::runtime_error("the floral rows must be a part of the table");
    const QString file = mainDatabaseFile(drive);
    if (QFileInfo::exists(file))
        throw std::runtime_error(("a database exists already: " + file).toStdString());
    sqlclient::Connection::prepareEmbeddedEngine(); // the script inherits the same engine set-up
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    // QUINTARA_SOURCE_DIR is pasted in as a string literal at compile time. The script gets 300 s
    // before the call fails.
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(QUINTARA_SOURCE_DIR "/scripts/create-database"), QStringLiteral("main"), file});
    if (!script.waitForFinished(300000) || script.exitCode() != 0)
        throw std::runtime_error("create-database failed");

    // Filled without waiting for each page to reach the disk; the program's
    // own setting (every write forced) is back before anything is measured.
    forcedWrites(file, false);
    // Set before the connection is made. The Database parameter below names, under C:, the same
    // path that mainDatabaseFile builds under drive.
    qputenv("QUINTARA_DRIVE_C", QFile::encodeName(drive));
    sqlclient::Connection con(QStringLiteral("QuintaraDados"));
    SetCommonConnectionParams(con);
    con.setParam(QStringLiteral("Database"), QStringLiteral(":C:\\quintara\\dados\\quintara.bd"));
    QElapsedTimer t;
    t.start();
    // A total of 200000 gives ten statements of 20000 rows each. A total of 50001 ends with a
    // chunk from 40000 to 50001. A total of zero executes none.
    for (int from = 0; from < shape.total; from += kChunk) {
        con.execute(fillStatement(from, std::min(from + kChunk, shape.total), shape));
        // The carriage return rewrites the same stderr line on each chunk.
        std::fprintf(stderr, "\r%d of %d rows", std::min(from + kChunk, shape.total), shape.total);
    }
    // What start-up needs, so that the program itself can run on this drive.
    con.execute(QStringLiteral("insert into COTDOLAR (COTDOLAR) values (5.25)"));
    // The connection is closed before gfix switches forced writes back on.
    con.close();
    forcedWrites(file, true);
    // The time printed covers the fill, the COTDOLAR insert and the final gfix, but not the schema
    // script.
    std::fprintf(stderr, " in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace bench
