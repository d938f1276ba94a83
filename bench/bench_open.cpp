// Opening the floral components: the client data set's open of 20,000 rows
// against a bare fetch of the same statement through Firebird's client
// interface, in one run, as a ratio of medians.

#include "TestDrive.h"
#include "data/udm.h"
#include "sqlclient/ClientDataSet.h"
#include "sqlclient/Connection.h"

#include <firebird/Interface.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Firebird;

namespace {

// Both the fill and the row checks expect this count.
constexpr int kRows = 20000;
// The medians are taken at index kRounds / 2 of the sorted times, which for 5 rounds is the third
// value.
constexpr int kRounds = 5;

// One execute block inserts kRows rows coded lpad(i, 6, '0'), from 000000 to 019999, all in group
// 'FLO'.
void fill(sqlclient::Connection& con) {
    con.execute(QStringLiteral(
        "execute block as declare i integer = 0; begin while (i < %1) do begin "
        "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO, UNID, UNID_VENDA, DIVISORUNID, USAR_FORMPRECO, "
        "FATORCORRECAO, FATORDILUICAO, DENSIDADE, GRUPOF, USOCONTINUO, USAEXCIPIENTE, CONTROLADA, MULTIPLICADOR, "
        "QDEESTOQUE, GRUPOPRECO) values (lpad(:i, 6, '0'), 'Floral de teste ' || :i, 'FLO', 'gts', 'gts', 1, 'N', "
        "1, 1, 1, 'S', 'N', 'N', 'Não', 1234567890.12345678, 1.5, 'Florais de Bach'); i = i + 1; end end")
                    .arg(kRows));
}

// The bare fetch: prepare, open, fetch every row into the message buffer.
qint64 bareFetch(const QString& sql, const QString& path) {
    // Each call attaches and detaches on its own, with the same user and character set as the
    // program.
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IProvider* prov = master->getDispatcher();
    IXpbBuilder* dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(&st, isc_dpb_user_name, "sysdba");
    dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
    IAttachment* att = prov->attachDatabase(&st, path.toLocal8Bit().constData(), dpb->getBufferLength(&st),
                                            dpb->getBuffer(&st));
    const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                 isc_tpb_wait};
    // The timer starts after attaching, so the span covers only the transaction, prepare, fetch
    // and commit.
    QElapsedTimer t;
    t.start();
    ITransaction* tra = att->startTransaction(&st, sizeof tpb, tpb);
    const QByteArray text = sql.toLatin1();
    IStatement* stmt = att->prepare(&st, tra, 0, text.constData(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(&st);
    std::vector<unsigned char> buffer(meta->getMessageLength(&st));
    IResultSet* rs = stmt->openCursor(&st, tra, nullptr, nullptr, meta, 0);
    int rows = 0;
    // Rows are only counted; the one buffer is overwritten on every fetch and nothing is copied
    // out of it.
    while (rs->fetchNext(&st, buffer.data()) == IStatus::RESULT_OK)
        ++rows;
    rs->close(&st);
    stmt->free(&st);
    tra->commit(&st);
    const qint64 ns = t.nsecsElapsed();
    meta->release();
    att->detach(&st);
    dpb->dispose();
    prov->release();
    if (rows != kRows)
        std::fprintf(stderr, "bare fetch read %d rows\n", rows);
    return ns;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // drive outlives every round; bareFetch attaches to its mainDatabase path on each call.
    TestDrive drive;
    {
        // The fill's connection goes out of scope before the data module is created.
        auto con = TestDrive::mainConnection();
        fill(*con);
    }
    TDM dm;
    dm.DataModuleCreate();
    // The bare fetch runs the data set's own command text, so both sides read the same statement.
    const QString sql = dm.SQLDS_Componen.commandText();
    std::vector<qint64> bare, open;
    // Bare and open alternate within each round, so both meet the same load over the run.
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(bareFetch(sql, drive.mainDatabase()));
        // Closed first, so every timed open starts from a closed set.
        dm.Componentes.close();
        QElapsedTimer t;
        t.start();
        dm.Componentes.open();
        open.push_back(t.nsecsElapsed());
        if (dm.Componentes.recordCount() != kRows)
            std::fprintf(stderr, "open read %d rows\n", dm.Componentes.recordCount());
    }
    // The two lists are sorted separately, so the two medians may come from different rounds.
    std::sort(bare.begin(), bare.end());
    std::sort(open.begin(), open.end());
    // With kRounds 5 the index is 2; medians of 40 ms bare and 100 ms open would print a ratio of
    // 2.50.
    const double b = bare[kRounds / 2] / 1e6, o = open[kRounds / 2] / 1e6;
    std::printf("rows: %d\nbare fetch (median of %d): %.1f ms\nclient data set open (median of %d): %.1f ms\n"
                "ratio open/bare: %.2f\n",
                kRows, kRounds, b, kRounds, o, o / b);
    return 0;
}
