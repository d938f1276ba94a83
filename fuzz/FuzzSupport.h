#pragma once
// Shared by the fuzzing harnesses: turning the fuzzer's bytes into the texts
// the program meets, and a check that stops the run on a broken property.

#include "platform/Win1252.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property the routine must keep for every input; a broken one is a
// finding, reported with its input like a crash.
#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)

// Texts reach the routines either from Windows-1252 bytes (files and the
// database) or typed (any UTF-16, lone surrogates included). The first byte
// chooses: even, the rest is Windows-1252; odd, the rest is UTF-16 units.
inline QString fuzzText(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return QString();
    const auto* rest = reinterpret_cast<const char*>(data + 1);
    const auto restSize = qsizetype(size - 1);
    if ((data[0] & 1) == 0)
        return platform::fromWin1252(rest, restSize);
    QString text(restSize / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(std::uint8_t(rest[2 * i]) | std::uint8_t(rest[2 * i + 1]) << 8));
    return text;
}
