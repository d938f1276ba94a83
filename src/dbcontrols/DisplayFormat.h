#pragma once
// The display formats the data set fields carry, written out with Brazilian
// separators ('.' between thousands, ',' before decimals), as the suite's
// screens show numbers and dates.
//
// Number patterns ("#,##0.0000", "#,###,##0", "#,##0.00"):
//   0  a digit, always shown      #  a digit, shown when significant
//   .  where the decimals start   ,  anywhere among the integer digits:
//                                    group the thousands
//   "..." or '...'  literal text;  any other character outside the digits is
//   copied as it stands. Up to three sections separated by ';' format
//   positive, negative (shown without a sign) and zero values. The value is
//   rounded half away from zero to the decimals of the pattern; decimals
//   written with '#' drop their trailing zeros. An empty pattern gives the
//   plain number with a decimal comma.
//
// Date patterns ("dd/mm/yy", "dd/mm/yy hh:nn:ss"): d dd day, m mm month,
// yy yyyy year, h hh hour, n nn minute, s ss second; '/' and ':' are the
// Brazilian separators themselves; "..." literal; anything else is copied.

#include "sqlclient/Values.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace dbcontrols {

QString formatFloat(const QString& pattern, double value);
QString formatFloat(const QString& pattern, const sqlclient::Decimal& value);

QString formatDateTime(const QString& pattern, const QDateTime& value);
// Reads a text written with a date pattern; nothing when it does not fit the
// pattern or names no valid date. A two-digit year falls within fifty years
// of the current one.
std::optional<QDateTime> parseDateTime(const QString& pattern, const QString& text);

} // namespace dbcontrols
