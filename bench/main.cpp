// The data path's benchmark. scripts/bench drives it:
//   bench_data generate DRIVE [--total N] [--floral N] [--seed N]
//   bench_data run DRIVE [--rounds N]
//   bench_data figure NAME DRIVE [--rounds N] [EXTRA...]   (one figure; run starts these)

#include "BenchDatabase.h"
#include "BenchRun.h"
#include "Figures.h"

#include "sqlclient/SqlError.h"

#include <firebird/Interface.h>

#include <QCoreApplication>

#include <cstdio>
#include <exception>

namespace {

// Exit code 2 marks a misuse, apart from the 1 of a failed run.
int usage() {
    std::fprintf(stderr, "usage: bench_data generate DRIVE [--total N] [--floral N] [--seed N]\n"
                         "       bench_data run DRIVE [--rounds N]\n"
                         "       bench_data figure NAME DRIVE [--rounds N] [EXTRA...]\n");
    return 2;
}

// Takes "--name value" out of args; the default when it is not there.
long long option(QStringList& args, const char* name, long long fallback) {
    // Only the first occurrence counts. A flag given as the last argument stays in args and yields
    // the fallback. A value that is not a number is still removed but also yields the fallback, so
    // "--rounds x" gives run 7 rounds.
    const qsizetype i = args.indexOf(QString::fromLatin1(name));
    if (i < 0 || i + 1 >= args.size())
        return fallback;
    bool ok = false;
    const long long value = args.at(i + 1).toLongLong(&ok);
    args.remove(i, 2);
    return ok ? value : fallback;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Options are taken out before positions are read, so options may come anywhere after the
    // command.
    QStringList args = app.arguments().mid(1);
    try {
        if (args.size() >= 2 && args[0] == QStringLiteral("generate")) {
            bench::DatabaseShape shape;
            shape.total = int(option(args, "--total", shape.total));
            shape.floral = int(option(args, "--floral", shape.floral));
            shape.seed = quint32(option(args, "--seed", shape.seed));
            bench::generateDatabase(args[1], shape);
            return 0;
        }
        if (args.size() >= 2 && args[0] == QStringLiteral("run")) {
            const int rounds = int(option(args, "--rounds", 7));
            return bench::runAll(args[1], rounds);
        }
        // "figure --rounds 3 NAME DRIVE" becomes "figure NAME DRIVE" once the option is removed,
        // so NAME is at args[1] and DRIVE at args[2] either way.
        if (args.size() >= 3 && args[0] == QStringLiteral("figure")) {
            bench::FigureArgs figure;
            figure.rounds = int(option(args, "--rounds", figure.rounds));
            figure.drive = args[2];
            // Everything after the drive goes to the figure as extra, such as a statement another
            // figure needs.
            figure.extra = args.mid(3);
            if (!bench::runFigure(args[1], figure))
                return usage();
            // Flushed so that every report line is written out before the process ends.
            std::fflush(stdout);
            return 0;
        }
    } catch (const sqlclient::SqlError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const Firebird::FbException& e) {
        char text[1024];
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text, e.getStatus());
        std::fprintf(stderr, "%s\n", text);
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // An unknown command or too few arguments ends here.
    return usage();
}
