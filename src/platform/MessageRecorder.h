#pragma once
// The message interface as tests see it. While it lives, every box the
// program would show is recorded instead (kind and exact text, in order),
// confirmations are answered from a queue of scripted Yes/No answers, and
// ending the program becomes an entry with its exit code instead of the end
// of the test run. A confirmation that finds no answer queued is answered No
// and kept in unexpected(), so the test's cleanup can fail on it rather than
// wait for a click that never comes.

#include "Messages.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <initializer_list>
#include <optional>

namespace platform {

class MessageRecorder : public Messages {
public:
    enum class Kind { Information, Error, Confirm, EndProgram };

    struct Entry {
        Kind kind = Kind::Information;
        QString text;     // empty for EndProgram
        int exitCode = 0; // EndProgram only
        bool operator==(const Entry&) const = default;
        friend char* toString(const Entry& entry); // for QCOMPARE's failure report
    };

    // Installs itself; the destructor puts back what was installed before.
    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    void information(const QString& text) override;
    void error(const QString& text) override;
    bool confirm(const QString& text) override;
    void endProgram(int exitCode) override;

    // Answers for the next confirmations, in order (true for Yes).
    void answer(bool yes) { m_answers.append(yes); }
    void answer(std::initializer_list<bool> yes) { m_answers.append(QList<bool>(yes)); }
    qsizetype pendingAnswers() const { return m_answers.size(); }

    const QList<Entry>& entries() const { return m_entries; }
    // Texts of every box shown, in order (end-of-program entries left out).
    QStringList texts() const;
    // The last entry; a default Entry when nothing was recorded.
    Entry last() const { return m_entries.isEmpty() ? Entry{} : m_entries.constLast(); }
    // Confirmations shown with no answer queued.
    const QStringList& unexpected() const { return m_unexpected; }
    bool programEnded() const { return m_exitCode.has_value(); }
    std::optional<int> exitCode() const { return m_exitCode; }

    // Forgets entries, queued answers, unexpected confirmations and the end.
    void clear();

private:
    Messages* m_previous;
    QList<Entry> m_entries;
    QList<bool> m_answers;
    QStringList m_unexpected;
    std::optional<int> m_exitCode;
};

} // namespace platform
