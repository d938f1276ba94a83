#pragma once
// The floor every figure is compared with: the same statement through
// Firebird's own client interface, each row's message copied into memory and
// each text blob read whole, with nothing else around it. One attachment,
// kept for the life of the object, as the program keeps its connection.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace bench {

class Floor {
public:
    explicit Floor(const QString& databaseFile);
    ~Floor();
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;

    // Fetches every row of a select into memory, in a read-committed
    // transaction committed at the end, as the program fetches. The copy is
    // kept until the next fetch; returns the number of rows.
    int fetch(const QString& sql);
    // Frees the rows of the last fetch and gives the memory back.
    void release();
    // The first column of every row of a select, a text column.
    QStringList texts(const QString& sql);
    // Runs statements in one transaction and commits it.
    void write(const std::vector<QString>& statements);

private:
    struct Handles;
    std::unique_ptr<Handles> h_;
    std::vector<std::vector<unsigned char>> rows_;
    std::vector<QByteArray> blobs_;
};

} // namespace bench
