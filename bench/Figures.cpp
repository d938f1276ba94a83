#include "Figures.h"

#include "BenchDatabase.h"
#include "Floor.h"

#include "data/udm.h"

#include <QElapsedTimer>
#include <QFile>

#include <sys/resource.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace bench {

long peakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void reportTime(const char* label, std::int64_t ns) {
    std::printf("time %s %lld\n", label, (long long)ns);
}

void reportPeak(const char* label) {
    std::printf("peak %s %ld\n", label, peakKiB());
}

void reportInfo(const char* key, const QString& text) {
    std::printf("info %s %s\n", key, qPrintable(text));
}

QString componentSearch(const QString& text) {
    return QStringLiteral("select CODIGO, COMPONENTE, GRUPO, UNID from COMPONEN where COMPONENTE LIKE '") + text +
           QStringLiteral("%' and GRUPO = 'FLO' order by COMPONENTE");
}

QString synonymSearch(const QString& text) {
    return QStringLiteral("select CODIGO, APELIDO, GRUPO from SINONIMO where APELIDO LIKE '") + text +
           QStringLiteral("%' and GRUPO = 'FLO' order by APELIDO");
}

QString windowStatement() {
    static const QString sql = [] {
        TDM statements; // only for its command text; never connected
        return statements.SQLDS_Componen.commandText();
    }();
    return sql;
}

void rounds(const FigureArgs& args, const char* label, const std::function<void(int)>& step,
            const std::function<void(int)>& prepare, const QStringList& paired) {
    std::optional<Floor> floor;
    if (!paired.isEmpty())
        floor.emplace(mainDatabaseFile(args.drive));
    for (int round = 0; round <= args.rounds; ++round) {
        if (prepare)
            prepare(round);
        // The floor first: after prepare the figure holds the least memory
        // it holds between rounds, so the floor's rows add to no peak.
        QElapsedTimer t;
        if (floor) {
            t.start();
            for (const QString& sql : paired)
                floor->fetch(sql);
            const qint64 ns = t.nsecsElapsed();
            floor->release();
            if (round > 0)
                reportTime(qPrintable(QStringLiteral("pair.") + QLatin1String(label)), ns);
        }
        t.start();
        step(round);
        if (round > 0)
            reportTime(label, t.nsecsElapsed());
    }
}

namespace {

// The peak memory of a figure's own steps, before its timed rounds: those
// pair every round with a floor fetch whose rows, freed between rounds, would
// count as the figure's while it holds its own.
void peakAlone(const std::function<void(int)>& step, const std::function<void(int)>& prepare) {
    for (int round = 0; round < 3; ++round) {
        if (prepare)
            prepare(round);
        step(round);
    }
    reportPeak("end");
}

// The data module as start-up leaves it, on the benchmark's drive.
struct Program {
    TDM dm;
    explicit Program(const FigureArgs& args) {
        qputenv("QUINTARA_DRIVE_C", QFile::encodeName(args.drive));
        DM = &dm;
        dm.DataModuleCreate();
    }
    // Opens or closes without the record rules, where a figure only sets up.
    void quietOpen() {
        sqlclient::ClientDataSet::EventsBlocked quiet(dm.Componentes);
        dm.Componentes.open();
    }
    void quietClose() {
        sqlclient::ClientDataSet::EventsBlocked quiet(dm.Componentes);
        dm.Componentes.close();
    }
    // Makes the row at index current, outside any timing.
    void moveTo(int index) {
        dm.Componentes.first();
        dm.Componentes.moveBy(index);
    }
    int rows() const { return dm.Componentes.recordCount(); }
};

void floorFetch(const FigureArgs& args) {
    Floor floor(mainDatabaseFile(args.drive));
    const QString sql = windowStatement();
    reportPeak("setup");
    int rows = 0;
    rounds(args, "floor.fetch", [&](int) { rows = floor.fetch(sql); });
    reportInfo("floor.rows", QString::number(rows));
    reportPeak("end");
}

// The floor of the smaller statements and of one-row writes.
void floorQueries(const FigureArgs& args) {
    Floor floor(mainDatabaseFile(args.drive));
    int hits = 0;
    rounds(args, "floor.search.hits", [&](int) { hits = floor.fetch(componentSearch(kSearchHits)); });
    reportInfo("floor.search.hits.rows", QString::number(hits));
    rounds(args, "floor.search.none", [&](int) {
        floor.fetch(componentSearch(kSearchNone));
        floor.fetch(synonymSearch(kSearchNone));
    });
    if (!args.extra.isEmpty())
        rounds(args, "floor.nextcode", [&](int) { floor.fetch(args.extra.front()); });
    rounds(args, "floor.nextcode.text",
           [&](int) { floor.fetch(QStringLiteral("select Max(CODIGO) as UltCod from Componen")); });
    // A one-row UPDATE as the provider writes a changed column, and a
    // deletion with its synonyms; rows of other groups, so that every figure
    // sees the same floral rows.
    rounds(args, "floor.update", [&](int round) {
        floor.write({QStringLiteral("update COMPONEN set FAMILIA = 'Piso %1' where CODIGO = '%2'")
                         .arg(round)
                         .arg(round + 1, 6, 10, QLatin1Char('0'))});
    });
    const QStringList codes =
        floor.texts(QStringLiteral("select first %1 CODIGO from COMPONEN where GRUPO <> 'FLO' order by CODIGO desc")
                        .arg(args.rounds + 1));
    rounds(args, "floor.delete", [&](int round) {
        const QString code = codes.value(round);
        floor.write({QStringLiteral("delete from Sinonimo where Codigo     = '") + code + QStringLiteral("'"),
                     QStringLiteral("delete from COMPONEN where CODIGO = '") + code + QStringLiteral("'")});
    });
}

void open(const FigureArgs& args) {
    Program p(args);
    reportPeak("setup");
    // The peak first, from an open alone: the rows of the paired floor
    // fetches, freed between rounds, leave the heap fragmented for the next
    // open, which the program alone never meets.
    p.dm.Componentes.open();
    reportPeak("end");
    rounds(
        args, "open", [&](int) { p.dm.Componentes.open(); }, [&](int) { p.quietClose(); }, {windowStatement()});
    reportInfo("open.rows", QString::number(p.rows()));
}

void refresh(const FigureArgs& args) {
    Program p(args);
    p.dm.Componentes.open();
    reportPeak("setup");
    const auto step = [&](int) { p.dm.Componentes.refresh(); };
    peakAlone(step, {});
    rounds(args, "refresh", step, {}, {windowStatement()});
}

// An edit of a carried column, posted: the record rules apply it and refresh.
void post(const FigureArgs& args) {
    Program p(args);
    p.dm.Componentes.open();
    reportPeak("setup");
    const auto step = [&](int round) {
        p.dm.Componentes.edit();
        p.dm.Componentes.fieldByName(QStringLiteral("FAMILIA"))->setAsString(QStringLiteral("Bench %1").arg(round));
        p.dm.Componentes.post();
    };
    const auto prepare = [&](int round) { p.moveTo(p.rows() / 3 + round); };
    peakAlone(step, prepare);
    rounds(args, "post", step, prepare, {windowStatement()});
    if (p.dm.Componentes.changeCount() != 0)
        reportInfo("post.error", QStringLiteral("changes left unwritten"));
}

// A deletion: the rules delete the synonyms, apply it and refresh.
void remove(const FigureArgs& args) {
    Program p(args);
    p.dm.Componentes.open();
    const int before = p.rows();
    reportPeak("setup");
    const auto step = [&](int) { p.dm.Componentes.remove(); };
    const auto prepare = [&](int) { p.moveTo(p.rows() / 2); };
    peakAlone(step, prepare);
    rounds(args, "delete", step, prepare, {windowStatement()});
    if (p.rows() != before - args.rounds - 4 || p.dm.Componentes.changeCount() != 0)
        reportInfo("delete.error", QStringLiteral("rows left: %1 of %2").arg(p.rows()).arg(before));
}

// The close of the window's data set: the rules apply and refresh first.
void close(const FigureArgs& args) {
    Program p(args);
    p.dm.Componentes.open();
    reportPeak("setup");
    const auto step = [&](int) { p.dm.Componentes.close(); };
    const auto prepare = [&](int) { p.quietOpen(); };
    peakAlone(step, prepare);
    rounds(args, "close", step, prepare, {windowStatement()});
}

// The name search's statements opened through their data sets, as the
// search opens them: components first, synonyms only when none is found.
void search(const FigureArgs& args) {
    Program p(args);
    reportPeak("setup");
    const auto searchFor = [&](const QString& text) {
        p.dm.CompNome.close();
        p.dm.SQLDS_CompNome.setCommandText(componentSearch(text));
        p.dm.CompNome.open();
        if (p.dm.CompNome.recordCount() > 0)
            return p.dm.CompNome.recordCount();
        p.dm.SinoNome.close();
        p.dm.SQLDS_SinoNome.setCommandText(synonymSearch(text));
        p.dm.SinoNome.open();
        return p.dm.SinoNome.recordCount();
    };
    int hits = 0;
    rounds(args, "search.hits", [&](int) { hits = searchFor(QString::fromLatin1(kSearchHits)); }, {},
           {componentSearch(kSearchHits)});
    reportInfo("search.hits.rows", QString::number(hits));
    rounds(args, "search.none", [&](int) { hits = searchFor(QString::fromLatin1(kSearchNone)); }, {},
           {componentSearch(kSearchNone), synonymSearch(kSearchNone)});
    if (hits != 0)
        reportInfo("search.error", QStringLiteral("the prefix that finds nothing found %1").arg(hits));
    reportPeak("end");
}

void nextCode(const FigureArgs& args) {
    Program p(args);
    qint64 code = 0;
    p.dm.LastComponentCode(); // the statement it runs, for its paired floor
    rounds(args, "nextcode", [&](int) { code = p.dm.LastComponentCode(); }, {}, {p.dm.SQLQuery1.sql()});
    reportInfo("nextcode.value", QString::number(code));
    reportInfo("nextcode.statement", p.dm.SQLQuery1.sql());
}

const std::map<QString, std::function<void(const FigureArgs&)>>& figures() {
    static const std::map<QString, std::function<void(const FigureArgs&)>> all{
        {QStringLiteral("floor-fetch"), floorFetch},
        {QStringLiteral("floor-queries"), floorQueries},
        {QStringLiteral("open"), open},
        {QStringLiteral("refresh"), refresh},
        {QStringLiteral("post"), post},
        {QStringLiteral("delete"), remove},
        {QStringLiteral("close"), close},
        {QStringLiteral("search"), search},
        {QStringLiteral("nextcode"), nextCode},
    };
    return all;
}

} // namespace

QStringList figureNames() {
    // The next code first (the floor needs its statement), the deletion last
    // (it takes rows away).
    return {QStringLiteral("nextcode"),     QStringLiteral("floor-fetch"), QStringLiteral("floor-queries"),
            QStringLiteral("open"),         QStringLiteral("refresh"),     QStringLiteral("post"),
            QStringLiteral("close"),        QStringLiteral("search"),      QStringLiteral("qsql-open"),
            QStringLiteral("qsql-refresh"), QStringLiteral("delete")};
}

bool runFigure(const QString& name, const FigureArgs& args) {
    const auto it = figures().find(name);
    if (it == figures().end())
        return runQtSqlFigure(name, args);
    it->second(args);
    return true;
}

} // namespace bench
