#pragma once
// One figure of the benchmark, measured in a process of its own so that its
// peak memory is its own. A figure prints what it measured on stdout, one
// item a line, for the run that started it:
//   time LABEL NANOSECONDS     one timed round
//   peak LABEL KIB             the process's peak resident size so far
//   info KEY TEXT              rows found, statements used, ...

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace bench {

struct FigureArgs {
    QString drive;     // the drive folder of the benchmark's workstation
    int rounds = 7;    // timed rounds, after one that is not timed
    QStringList extra; // what one figure needs of another (a statement)
};

// Peak resident size of this process, in KiB.
long peakKiB();
void reportTime(const char* label, std::int64_t ns);
void reportPeak(const char* label);
void reportInfo(const char* key, const QString& text);

// The statements of the name search, as the search writes them.
QString componentSearch(const QString& text);
QString synonymSearch(const QString& text);

// Runs step once untimed (caches warm), then `rounds` times timed, each
// reported under label; prepare runs before each round, outside the time.
// Paired: before each round, the floor fetch of those statements is timed in
// the same process (reported as pair.LABEL), so that the figure's ratio comes
// from pairs measured under the same load; its rows are freed at once, so the
// figure's peak memory stays its own.
void rounds(const FigureArgs& args, const char* label, const std::function<void(int)>& step,
            const std::function<void(int)>& prepare = {}, const QStringList& paired = {});

// The window's statement, the one `Componentes` opens.
QString windowStatement();

// Runs the figure called name; false when there is none of that name.
bool runFigure(const QString& name, const FigureArgs& args);
// The figures over Qt's own model (a file of their own: only they use Qt Sql).
bool runQtSqlFigure(const QString& name, const FigureArgs& args);

// Every figure, in the order a run measures them.
QStringList figureNames();

} // namespace bench
