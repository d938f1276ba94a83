#pragma once
// The benchmark's workstation: a drive folder whose main database holds a
// COMPONEN of many rows with a value in every column, a share of them floral
// (GRUPO 'FLO'), a text blob on about one row in ten and synonyms, all drawn
// from a seeded generator so that two runs measure the same rows.

#include <QString>

namespace bench {

struct DatabaseShape {
    int total = 200000; // rows of COMPONEN
    int floral = 20000; // of which GRUPO 'FLO'
    quint32 seed = 1;
};

// The main database's file inside a drive folder, where the program finds it.
QString mainDatabaseFile(const QString& drive);

// Creates the main database of drive (which must not hold one yet) with the
// project's own schema script, then fills it. Prints progress to stderr.
void generateDatabase(const QString& drive, const DatabaseShape& shape);

// The name prefix the search figures type: one that finds a few floral
// components, and one that finds nothing (no generated name holds a z).
inline const char* const kSearchHits = "Bele";
inline const char* const kSearchNone = "Zzz";

} // namespace bench
