#pragma once
// A row as the engine delivered it: its output message (every column's
// bytes and null flag at the offsets the statement's layout gives) and its
// blobs, read whole while the row was fetched. A cell becomes a QVariant
// only when it is read, so a cache of many rows costs little more than the
// engine's own bytes. Internal to the SQL client.

#include "FieldDef.h"

#include <QByteArray>
#include <QVariant>
#include <QVector>

#include <memory>
#include <vector>

namespace sqlclient {

// Where each column of a statement's output message sits, and its type.
struct RecordLayout {
    struct Column {
        unsigned type, length, offset, nullOffset;
        int scale, subType;
        FieldType fieldType;
        int blob = -1; // the column's place among the row's blobs
    };
    QVector<Column> columns;
    unsigned length = 0; // bytes of one message
    int blobCount = 0;

    // The value of a column in a message; blobs come from blobs.
    QVariant value(const char* message, const std::vector<QByteArray>& blobs, int column) const;
};

class Record {
public:
    Record() = default;
    Record(std::shared_ptr<const RecordLayout> layout, std::unique_ptr<char[]> message,
           std::vector<QByteArray> blobs)
        : layout_(std::move(layout)), message_(std::move(message)), blobs_(std::move(blobs)) {}

    bool isEmpty() const { return !message_; }
    int columnCount() const { return layout_ ? int(layout_->columns.size()) : 0; }
    // An invalid QVariant (NULL) for an empty record.
    QVariant value(int column) const {
        return message_ ? layout_->value(message_.get(), blobs_, column) : QVariant();
    }
    QVector<QVariant> values() const;

private:
    std::shared_ptr<const RecordLayout> layout_;
    std::unique_ptr<char[]> message_;
    std::vector<QByteArray> blobs_;
};

} // namespace sqlclient
