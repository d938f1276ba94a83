#pragma once
// How a data-aware control writes a field as text and reads it back. Shown
// without the focus, a field with a display format is formatted (numbers
// with Brazilian separators, dates by their pattern); under the focus the
// text is the plain value, with a decimal comma, ready to be changed. A text
// stored back accepts either form.

#include <QChar>
#include <QString>

namespace sqlclient {
class Field;
}

namespace dbcontrols {

QString displayText(const sqlclient::Field& field);
QString editText(const sqlclient::Field& field);

// Stores text into field: numbers with a decimal comma or point (thousands
// dots are dropped when a comma is present), dates by the field's display
// format, anything else as the field's text. An empty text clears a field
// that is not a text. Throws sqlclient::SqlError when the text does not
// convert.
void setFieldText(sqlclient::Field& field, const QString& text);

// False for a character the field can never hold: a letter in a number, any
// character outside Windows-1252.
bool acceptsChar(const sqlclient::Field& field, QChar c);
// True when the field can hold every character of text.
bool acceptsText(const sqlclient::Field& field, const QString& text);

} // namespace dbcontrols
