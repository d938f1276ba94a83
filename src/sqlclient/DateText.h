#pragma once
// Dates and times written as text, read back the way the screens write them:
// by a date pattern ("dd/mm/yy", "dd/mm/yy hh:nn:ss": d dd day, m mm month,
// yy yyyy year, h hh hour, n nn minute, s ss second, "..." literal, anything
// else copied), or in ISO form ("2024-03-01", "2024-03-01 12:30:45.1234",
// "12:30:45.1234"). Fields take their text through these, and so do the
// data-aware controls.

#include "Values.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace sqlclient {

// Reads a text written with a date pattern; nothing when it does not fit the
// pattern or names no valid date. A two-digit year falls within fifty years
// of the current one.
std::optional<QDateTime> parseDateText(const QString& pattern, const QString& text);

// ISO date with an optional time ('T' or a blank between them) whose seconds
// may carry up to four decimals; nothing when the text is not one.
std::optional<Timestamp> parseIsoTimestamp(const QString& text);
// ISO time of day, "hh:mm", "hh:mm:ss" or "hh:mm:ss.ffff".
std::optional<TimeOfDay> parseIsoTime(const QString& text);

} // namespace sqlclient
