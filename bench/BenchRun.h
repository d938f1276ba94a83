#pragma once
// One run of the benchmark: every figure in a process of its own, then one
// table of medians, ranges, ratios to the floor of the same run and peaks.

#include <QString>

namespace bench {

// Returns the process's exit code: 0 when every figure ran.
int runAll(const QString& drive, int rounds);

} // namespace bench
