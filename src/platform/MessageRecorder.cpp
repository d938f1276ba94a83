/*
 * Records every box as an entry, in order, and answers confirmations from the queued answers;
 * construction installs the recorder in place of the current implementation and clears the
 * program-ending flag.
 */
#include "MessageRecorder.h"

namespace platform {

MessageRecorder::MessageRecorder() : m_previous(&messages()) {
    setMessages(this);
    setProgramEnding(false);
}

MessageRecorder::~MessageRecorder() {
    // Restores the previous implementation only if this recorder is still the installed one, so a
    // later install is not undone.
    if (&messages() == this)
        setMessages(m_previous);
}

void MessageRecorder::information(const QString& text) {
    m_entries.append({Kind::Information, text});
}

void MessageRecorder::error(const QString& text) {
    m_entries.append({Kind::Error, text});
}

bool MessageRecorder::confirm(const QString& text) {
    m_entries.append({Kind::Confirm, text});
    if (m_answers.isEmpty()) {
        m_unexpected.append(text);
        return false;
    }
    return m_answers.takeFirst();
}

void MessageRecorder::endProgram(int exitCode) {
    m_entries.append({Kind::EndProgram, QString(), exitCode});
    m_exitCode = exitCode;
}

QStringList MessageRecorder::texts() const {
    QStringList result;
    for (const Entry& entry : m_entries)
        if (entry.kind != Kind::EndProgram)
            result.append(entry.text);
    return result;
}

void MessageRecorder::clear() {
    m_entries.clear();
    m_answers.clear();
    m_unexpected.clear();
    m_exitCode.reset();
    setProgramEnding(false);
}

char* toString(const MessageRecorder::Entry& entry) {
    static const char* const names[] = {"information", "error", "confirm", "endProgram"};
    // Indexes the names by the enum's order, so the array must follow Kind's members.
    QByteArray text = names[static_cast<int>(entry.kind)];
    if (entry.kind == MessageRecorder::Kind::EndProgram)
        text += '(' + QByteArray::number(entry.exitCode) + ')';
    else
        text += ": \"" + entry.text.toUtf8() + '"';
    // qstrdup allocates the copy that QTest's failure report takes over and deletes.
    return qstrdup(text.constData());
}

} // namespace platform
