#pragma once
// One column of a client data set, reading and writing the current row (or
// the row being edited). Reached by name without regard to case
// ("Codigo" and "CODIGO" are one field). Values are converted to the
// column's own type when assigned; a text longer than the field's width is
// cut to the width. A date or time takes its text in the field's display
// format or in ISO form; a blank text is NULL, and any other text is refused
// with an error, storing nothing.

#include "FieldDef.h"
#include "Values.h"

#include <QString>
#include <QVariant>

namespace sqlclient {

class ClientDataSet;

class Field {
public:
    Field(ClientDataSet& dataSet, FieldDef def, int index);

    const QString& fieldName() const { return def_.name; }
    const FieldDef& def() const { return def_; }
    FieldType dataType() const { return def_.type; }
    int size() const { return def_.size; }
    bool required() const { return def_.required; }
    bool isKey() const { return def_.key; }
    int index() const { return index_; }
    ClientDataSet& dataSet() const { return dataSet_; }

    // Presentation kept with the field for the screens.
    QString displayLabel;
    QString displayFormat;
    QString editMask;

    QVariant value() const;
    QVariant oldValue() const; // the value before the current edit
    bool isNull() const { return !value().isValid(); }
    QString asString() const;
    int asInteger() const;       // throws DatabaseError when the text is no integer
    double asFloat() const;
    Decimal asDecimal() const;

    void setValue(const QVariant& value);
    void setAsString(const QString& text);
    void setAsInteger(int value) { setValue(value); }
    void setAsFloat(double value) { setValue(value); }
    void clear() { setValue(QVariant()); }

    // The value converted to this field's type (a text cut to the width).
    QVariant coerce(const QVariant& value) const;
    // The plain text of a value of this field's type.
    static QString textOf(const QVariant& value);

private:
    friend class ClientDataSet;
    ClientDataSet& dataSet_;
    FieldDef def_;
    int index_;
    bool persistent_ = false; // declared ahead: the query must deliver it
};

} // namespace sqlclient
