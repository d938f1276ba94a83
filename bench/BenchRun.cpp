/*
 * Runs the benchmark as a parent process. Each name from figureNames is launched as a child of
 * this same executable with the arguments "figure <name> <drive> --rounds N", and the child's
 * stdout lines of the form "kind key value" are collected into one Measured. Start-up is then
 * timed through the bench_startup program. print turns the collected samples into a table whose
 * rows come from the static list in lines(). Each figure's median is set against the medians of
 * its floor labels, or against the floor fetch times its child paired with every round.
 * floor-queries receives the statement that nextcode reported, so nextcode has to be measured
 * before it.
 */
#include "BenchRun.h"

#include "Figures.h"
#include "MonotonicClock.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

namespace bench {
namespace {

struct Measured {
    // A repeated label appends to its series, so after one child a label holds one sample per
    // timed round.
    std::map<QString, std::vector<double>> times;       // label -> milliseconds per round
    // Keyed by figure name, not by label. A figure that never reports a peak has no entry.
    std::map<QString, std::pair<double, double>> peaks; // figure -> MiB after set-up, at the end
    // A repeated key overwrites the earlier text.
    std::map<QString, QString> info;
};

// Runs one figure in a child process and gathers what it printed.
bool measure(const QString& figure, const QString& drive, int rounds, const QStringList& extra, Measured& out) {
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setReadChannel(QProcess::StandardOutput);
    // This mode replaces the one set two lines above. The child's stderr passes straight through,
    // while its stdout is kept and parsed after it ends.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("figure"), figure, drive, QStringLiteral("--rounds"), QString::number(rounds)};
    child.start(QCoreApplication::applicationFilePath(), args + extra);
    // There is no timeout. On a crash or a non-zero exit nothing from this child is parsed, but
    // data from earlier figures stays in out.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "figure %s failed (exit %d)\n", qPrintable(figure), child.exitCode());
        return false;
    }
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // For example, "time open 12345678" gives kind "time", key "open" and rest "12345678".
        // rest runs to the end of the line, so an info text keeps its spaces.
        const QString kind = line.section(u' ', 0, 0), key = line.section(u' ', 1, 1), rest = line.section(u' ', 2);
        // Times arrive in nanoseconds and are stored as milliseconds, so 12345678 becomes 12.35.
        // Peaks arrive in KiB and are stored as MiB, so 204800 becomes 200. A peak keyed "setup"
        // fills the first slot and any other key fills the second. Lines of any other kind are
        // ignored.
        if (kind == QStringLiteral("time"))
            out.times[key].push_back(rest.toDouble() / 1e6);
        else if (kind == QStringLiteral("peak") && key == QStringLiteral("setup"))
            out.peaks[figure].first = rest.toDouble() / 1024;
        else if (kind == QStringLiteral("peak"))
            out.peaks[figure].second = rest.toDouble() / 1024;
        else if (kind == QStringLiteral("info"))
            out.info[key] = rest;
    }
    return true;
}

// Starts the program (with its start-up probe) once per round, after one
// untimed start, on the offscreen platform unless another is asked for.
bool measureStartup(const QString& drive, int rounds, Measured& out) {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_startup");
    // Runs rounds + 1 processes, and round 0 is the untimed one.
    for (int round = 0; round <= rounds; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A platform already chosen in this process's environment is kept.
        if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QUINTARA_DRIVE_C"), drive);
        // Taken from monotonicNs just before the child is started, so the child receives the
        // launch moment on that clock.
        env.insert(QStringLiteral("QUINTARA_BENCH_START_NS"), QString::number(monotonicNs()));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(program, {});
        // Each start gets 120 s. One failure ends the whole loop, and rounds already parsed stay
        // in out.
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            std::fprintf(stderr, "start-up failed (exit %d)\n", child.exitCode());
            return false;
        }
        if (round == 0)
            continue;
        // Only "time" lines are kept from start-up, and their values are converted from
        // nanoseconds to milliseconds as in measure.
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines)
            if (line.section(u' ', 0, 0) == QStringLiteral("time"))
                out.times[line.section(u' ', 1, 1)].push_back(line.section(u' ', 2).toDouble() / 1e6);
    }
    // Read from this process's environment with the same default as the children, so it names the
    // platform they ran on.
    out.info[QStringLiteral("startup.platform")] =
        QProcessEnvironment::systemEnvironment().value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return true;
}

struct Stats {
    double median = 0, min = 0, max = 0;
    // Stays false when the label has no samples. In that case every value is zero.
    bool valid = false;
};

// Sorts a copy of the samples. For an even count the median is the mean of the middle two. For
// example, 3, 1, 4, 2 sorts to 1, 2, 3, 4, giving a median of 2.5, a min of 1 and a max of 4.
Stats stats(const Measured& m, const QString& label) {
    const auto it = m.times.find(label);
    if (it == m.times.end() || it->second.empty())
        return {};
    std::vector<double> v = it->second;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back(), true};
}

// One line of the report: a figure, what its time is compared with (the sum
// of the floors' medians named), and the child whose memory it shows.
struct Line {
    const char* title;
    // The key into Measured::times for this line's samples.
    const char* label;
    // The first label is the fetch. The medians of any further labels are added to it as the cost
    // of the write.
    std::vector<const char*> floor;
    // An empty text means no ratio is printed for the line.
    const char* against;
    // The key into Measured::peaks. nullptr means the line shows no memory.
    const char* figure;
};

const std::vector<Line>& lines() {
    // The order of this list is the order of the printed table.
    static const std::vector<Line> all{
        {"floor fetch (client interface, rows in memory)",
         "floor.fetch",
         {"floor.fetch"},
         "floor fetch",
         "floor-fetch"},
        {"Componentes open (TDM)", "open", {"floor.fetch"}, "floor fetch", "open"},
        {"Componentes refresh", "refresh", {"floor.fetch"}, "floor fetch", "refresh"},
        {"post of one row (rules: apply + refresh)",
         "post",
         {"floor.fetch", "floor.update"},
         "floor fetch + 1-row update",
         "post"},
        {"delete of one row (rules: synonyms, apply, refresh)",
         "delete",
         {"floor.fetch", "floor.delete"},
         "floor fetch + 1-row delete",
         "delete"},
        {"close (rules: apply + refresh)", "close", {"floor.fetch"}, "floor fetch", "close"},
        {"name search, hits", "search.hits", {"floor.search.hits"}, "floor, same statement", "search"},
        {"name search, no hits (both statements)",
         "search.none",
         {"floor.search.none"},
         "floor, same statements",
         "search"},
        {"next code (LastComponentCode)", "nextcode", {"floor.nextcode"}, "floor, same statement", "nextcode"},
        {"QSqlTableModel over QIBASE, open", "qsql.open", {"floor.fetch"}, "floor fetch", "qsql-open"},
        {"QSqlTableModel over QIBASE, refresh", "qsql.refresh", {"floor.fetch"}, "floor fetch", "qsql-refresh"},
        {"start-up: login panel painted", "startup.paint", {"startup.paint"}, "", nullptr},
        {"start-up: login panel takes input (rows read)", "startup.ready", {"startup.ready"}, "", nullptr},
        {"floor: one-row update + commit", "floor.update", {"floor.update"}, "", nullptr},
        {"floor: one-row delete (+ synonyms) + commit", "floor.delete", {"floor.delete"}, "", nullptr},
        {"floor: name search, hits", "floor.search.hits", {"floor.search.hits"}, "", nullptr},
        {"floor: name search, no hits", "floor.search.none", {"floor.search.none"}, "", nullptr},
        {"floor: next-code statement", "floor.nextcode", {"floor.nextcode"}, "", nullptr},
        {"floor: select Max(CODIGO) (text order)", "floor.nextcode.text", {"floor.nextcode.text"}, "", nullptr},
    };
    return all;
}

// The figure's ratio to its floor: the median of the ratios of the rounds to
// the floor fetches paired with them (taken under the same load) when the
// figure has those, else the ratio of the medians. True when paired.
std::pair<double, bool> ratioOf(const Measured& m, const Line& line) {
    const QString label = QString::fromLatin1(line.label);
    const auto times = m.times.find(label);
    const auto pairs = m.times.find(QStringLiteral("pair.") + label);
    double others = 0; // the floors beyond the fetch (a one-row write)
    // Starts at 1 because the fetch, floor[0], is either replaced by the paired times or added
    // separately below.
    for (size_t i = 1; i < line.floor.size(); ++i)
        others += stats(m, QString::fromLatin1(line.floor[i])).median;
    // Pairing needs one pair sample per timed sample. A mismatch in counts falls back to the ratio
    // of medians.
    if (pairs != m.times.end() && times != m.times.end() && pairs->second.size() == times->second.size()) {
        std::vector<double> ratios;
        for (size_t i = 0; i < pairs->second.size(); ++i)
            ratios.push_back(times->second[i] / (pairs->second[i] + others));
        std::sort(ratios.begin(), ratios.end());
        const size_t n = ratios.size();
        return {n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2, true};
    }
    const double floor = stats(m, QString::fromLatin1(line.floor.front())).median + others;
    // A missing floor has a median of 0, which yields a ratio of 0. print shows no ratio in that
    // case.
    return {floor > 0 ? stats(m, label).median / floor : 0.0, false};
}

void print(const Measured& m, int rounds) {
    const auto value = [&](const char* key) {
        const auto it = m.info.find(QString::fromLatin1(key));
        // Missing info prints as "?".
        return it == m.info.end() ? QStringLiteral("?") : it->second;
    };
    std::printf("Floral rows: open %s, floor %s, QSqlTableModel %s; search hits: %s (floor %s)\n",
                qPrintable(value("open.rows")), qPrintable(value("floor.rows")), qPrintable(value("qsql.rows")),
                qPrintable(value("search.hits.rows")), qPrintable(value("floor.search.hits.rows")));
    std::printf("Next code: %s by \"%s\"\n", qPrintable(value("nextcode.value")),
                qPrintable(value("nextcode.statement")));
    // Every info key ending in ".error", which the figures use for a result that does not add up,
    // is listed before the table.
    for (const auto& [key, text] : m.info)
        if (key.endsWith(QStringLiteral(".error")))
            std::printf("FAULT %s: %s\n", qPrintable(key), qPrintable(text));
    std::printf("Times in ms over %d rounds (after one untimed): median [min-max]; ratio to the floor measured in "
                "this run:\n* the median of per-round ratios to a floor fetch timed just before each round in the "
                "same process,\n  else the ratio of the medians.\nPeak memory: the figure's own process, MiB after "
                "set-up -> at the end; "
                "ratio of the end to the floor fetch's.\n\n",
                rounds);
    std::printf("%-52s %9s %21s %7s  %-27s %17s %6s\n", "figure", "median", "[min-max]", "ratio", "to", "peak MiB",
                "ratio");
    // The end peak of the floor-fetch child, used as the divisor for every memory ratio. It is 0
    // when that child reported none, and the memory ratios then print as 0.
    const double floorPeak =
        m.peaks.count(QStringLiteral("floor-fetch")) ? m.peaks.at(QStringLiteral("floor-fetch")).second : 0;
    for (const Line& line : lines()) {
        const Stats s = stats(m, QString::fromLatin1(line.label));
        // A line with no samples prints a dash, which happens when its child failed or skipped it.
        if (!s.valid) {
            std::printf("%-52s %9s\n", line.title, "-");
            continue;
        }
        const auto [ratio, paired] = ratioOf(m, line);
        const QString range = QStringLiteral("[%1-%2]").arg(s.min, 0, 'f', 1).arg(s.max, 0, 'f', 1);
        std::printf("%-52s %9.1f %21s", line.title, s.median, qPrintable(range));
        // *line.against is false for an empty text. A zero ratio, meaning no usable floor, leaves
        // both columns blank. The star marks a paired ratio.
        if (*line.against && ratio > 0)
            std::printf(" %7.2f  %-27s", ratio,
                        qPrintable(QString::fromLatin1(line.against) + (paired ? QStringLiteral(" *") : QString())));
        else
            std::printf(" %7s  %-27s", "", "");
        if (line.figure && m.peaks.count(QString::fromLatin1(line.figure))) {
            const auto [setup, end] = m.peaks.at(QString::fromLatin1(line.figure));
            std::printf(" %7.1f -> %6.1f %6.2f", setup, end, floorPeak > 0 ? end / floorPeak : 0.0);
        }
        std::printf("\n");
    }
    // Through the ratios to their own paired floors, so that a change of
    // load between the two figures does not show as a difference.
    const auto versus = [&](const char* program, const char* qt) {
        // Divides the Qt ratio by the program's ratio. For example, 3.0 over 1.5 gives 2.00 x. The
        // result is 0 when the program's ratio is missing.
        double x = 0, y = 0;
        for (const Line& line : lines()) {
            if (!std::strcmp(line.label, program))
                x = ratioOf(m, line).first;
            if (!std::strcmp(line.label, qt))
                y = ratioOf(m, line).first;
        }
        return x > 0 ? y / x : 0.0;
    };
    std::printf("\nQSqlTableModel / program: open %.2f x, refresh %.2f x (above 1: the program is faster)\n",
                versus("open", "qsql.open"), versus("refresh", "qsql.refresh"));
    // If "open.rows" is missing, "?" converts to 0 and the per-row line is skipped. Otherwise a
    // median in ms times 1000 over the row count gives µs, so 150 ms over 20000 rows is 7.5 µs.
    const double rows = value("open.rows").toDouble();
    if (rows > 0)
        std::printf("Per floral row (compare runs of other --floral sizes for linearity): open %.1f us, refresh "
                    "%.1f us, floor fetch %.1f us, QSqlTableModel open %.1f us\n",
                    stats(m, QStringLiteral("open")).median * 1000 / rows,
                    stats(m, QStringLiteral("refresh")).median * 1000 / rows,
                    stats(m, QStringLiteral("floor.fetch")).median * 1000 / rows,
                    stats(m, QStringLiteral("qsql.open")).median * 1000 / rows);
    // A missing start-up label prints as 0 ms.
    std::printf("Start-up (%s platform, from the start of the process): login panel painted after %.0f ms, takes "
                "input after %.0f ms\n",
                qPrintable(value("startup.platform")), stats(m, QStringLiteral("startup.paint")).median,
                stats(m, QStringLiteral("startup.ready")).median);
    // Compares the two end peaks.
    if (m.peaks.count(QStringLiteral("refresh")) && m.peaks.count(QStringLiteral("open")))
        std::printf("Refresh peak / open peak: %.2f\n",
                    m.peaks.at(QStringLiteral("refresh")).second / m.peaks.at(QStringLiteral("open")).second);
}

} // namespace

int runAll(const QString& drive, int rounds) {
    Measured m;
    bool ok = true;
    for (const QString& figure : figureNames()) {
        std::fprintf(stderr, "measuring %s\n", qPrintable(figure));
        QStringList extra;
        // The extra argument is passed only if nextcode already reported its statement. Without
        // it, floor-queries runs without that statement.
        if (figure == QStringLiteral("floor-queries") && m.info.count(QStringLiteral("nextcode.statement")))
            extra << m.info.at(QStringLiteral("nextcode.statement"));
        // measure is called before the && so that every figure still runs after an earlier one has
        // failed.
        ok = measure(figure, drive, rounds, extra, m) && ok;
    }
    std::fprintf(stderr, "measuring start-up\n");
    ok = measureStartup(drive, rounds, m) && ok;
    print(m, rounds);
    // Exit code 1 when any figure or the start-up failed. The table is printed either way.
    return ok ? 0 : 1;
}

} // namespace bench
