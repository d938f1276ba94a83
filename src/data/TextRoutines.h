#pragma once
// The stored forms of the registry's texts. Descriptions and synonyms are
// kept normalised so that a search finds what was typed in any case and with
// or without accents; names of floral systems are kept capitalised. Casing
// changes only a-z and A-Z: accented letters keep their case unless the
// accent table folds them. All three are pure and accept any text.

#include <QString>

// Plain lower-case letters in place of the accented letters of Portuguese;
// every other character is copied. The result has the length of the text.
QString FoldAccents(const QString& text);

// A description or synonym as stored: lower case but the first letter, the
// letter after "vitamina " in upper case, accents folded. Same length.
QString NormalizeDescription(const QString& text);

// A proper name as stored: blanks collapsed, every word capitalised,
// connecting particles in lower case, Roman numerals as typed, particles
// dropped from the middle, a company suffix written "S/A".
QString CapitalizeName(const QString& text);
