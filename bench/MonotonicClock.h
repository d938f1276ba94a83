#pragma once
// The system-wide monotonic clock in nanoseconds: the start-up runner and the
// program's probe read it in two processes and compare the readings.

#include <QtGlobal>

#include <time.h>

namespace bench {

inline qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

} // namespace bench
