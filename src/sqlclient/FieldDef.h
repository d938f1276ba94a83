#pragma once
// What a data set knows of one column: its name as the query delivers it,
// the table column it comes from (for the statements the provider writes),
// its type, its width and whether it is required or part of the key.

#include <QString>
#include <QVector>

namespace sqlclient {

enum class FieldType {
    String,     // VARCHAR
    FixedChar,  // CHAR: keeps its trailing blanks
    SmallInt,
    Integer,
    BigInt,
    Decimal,    // NUMERIC/DECIMAL: exact, as sqlclient::Decimal
    Double,     // FLOAT and DOUBLE PRECISION
    Timestamp,
    Date,
    Time,
    TextBlob,   // BLOB SUB_TYPE 1: whole text
    BinaryBlob, // other blobs: whole bytes
    Boolean,
};

struct FieldDef {
    QString name;     // the column's alias in the query
    QString origin;   // the table column it comes from; empty for an expression
    QString relation; // the table it comes from; empty for an expression
    FieldType type = FieldType::String;
    int size = 0;     // characters of a text column
    int scale = 0;    // decimals of a Decimal
    bool required = false;
    bool key = false;
    bool readOnly = false; // computed by the table: never written

    bool isText() const { return type == FieldType::String || type == FieldType::FixedChar; }
    bool isBlob() const { return type == FieldType::TextBlob || type == FieldType::BinaryBlob; }
};

using FieldDefs = QVector<FieldDef>;

} // namespace sqlclient
