/*
 * Checks MessageRecorder, which while it lives records calls to showMessage, showError,
 * confirmYesNo and endProgram as entries of kind and text. Confirmations take the answers queued
 * with answer(), in order. A confirmation with no answer left returns No and is listed in
 * unexpected(). Recorders nest: destroying one sends the calls back to the one made before it.
 */
#include "platform/MessageRecorder.h"

#include <QtTest>

using namespace platform;
using Kind = MessageRecorder::Kind;

class TestMessageRecorder : public QObject {
    Q_OBJECT

private slots:
    void recordsEveryBoxInOrder() {
        MessageRecorder recorder;
        recorder.answer(true);
        showMessage("Fator de ajuste não informado");
        showError("Servidor não encontrado");
        QVERIFY(confirmYesNo("Excluir?"));
        // This does not end the test process: the recorder keeps the code, which exitCode() reads
        // back below.
        endProgram(0);
        // The EndProgram entry carries no text and has its exit code as a third member; the others
        // compare on kind and text alone.
        const QList<MessageRecorder::Entry> expected = {{Kind::Information, "Fator de ajuste não informado"},
                                                        {Kind::Error, "Servidor não encontrado"},
                                                        {Kind::Confirm, "Excluir?"},
                                                        {Kind::EndProgram, QString(), 0}};
        QCOMPARE(recorder.entries(), expected);
        // texts() holds three strings against four entries, so the EndProgram entry, which has no
        // text, is left out.
        QCOMPARE(recorder.texts(),
                 QStringList({"Fator de ajuste não informado", "Servidor não encontrado", "Excluir?"}));
        QCOMPARE(recorder.last().kind, Kind::EndProgram);
        QVERIFY(recorder.programEnded());
        QCOMPARE(recorder.exitCode(), 0);
        QVERIFY(recorder.unexpected().isEmpty());
    }

    void confirmationsTakeScriptedAnswersInOrder() {
        MessageRecorder recorder;
        // Two answers are queued, and each confirmation takes the front one: first false, then
        // true.
        recorder.answer({false, true});
        QVERIFY(!confirmYesNo("primeira"));
        QVERIFY(confirmYesNo("segunda"));
        QCOMPARE(recorder.pendingAnswers(), 0);
        QVERIFY(recorder.unexpected().isEmpty());
        QVERIFY(!recorder.programEnded());
    }

    void confirmationWithoutAnswerIsNoAndUnexpected() {
        MessageRecorder recorder;
        QVERIFY(!confirmYesNo("Tem certeza?"));
        QCOMPARE(recorder.unexpected(), QStringList{"Tem certeza?"});
        // The parentheses keep the comma of the braced initializer from splitting the macro's
        // arguments.
        QCOMPARE(recorder.last(), (MessageRecorder::Entry{Kind::Confirm, "Tem certeza?"}));
        recorder.clear();
        QVERIFY(recorder.unexpected().isEmpty());
        QVERIFY(recorder.entries().isEmpty());
    }

    void destructionRestoresThePreviousImplementation() {
        MessageRecorder outer;
        {
            MessageRecorder inner;
            showMessage("interna");
            QCOMPARE(inner.texts(), QStringList{"interna"});
        }
        showMessage("externa");
        // outer sees only what came after inner was destroyed, so "interna" went to inner alone.
        QCOMPARE(outer.texts(), QStringList{"externa"});
    }
};

QTEST_GUILESS_MAIN(TestMessageRecorder)
#include "tst_messagerecorder.moc"
