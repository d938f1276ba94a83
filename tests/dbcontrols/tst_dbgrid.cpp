// The data grid's keys against a real database: a cell editor's keys reach
// the grid's hooks (Enter with the cell already in its field), and the keys
// that insert, append and delete rows, with the question before deleting.

#include "Components.h"
#include "dbcontrols/DBGrid.h"
#include "platform/MessageRecorder.h"
#include "sqlclient/Field.h"

using namespace dbcontrols;
using State = sqlclient::ClientDataSet::State;

// Each test opens a new Components data set and shows a form with a DBGrid that has one COMPONENTE
// column titled "Nome", then gives the grid the focus. Keys go to the grid, or to whatever widget
// holds the focus once typing opens a cell editor. Results are read from the client data set's row
// count, state and current field. A MessageRecorder supplies the answers to the delete question
// and records the messages shown.
class TestDBGrid : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Components> db;
    std::unique_ptr<QWidget> form;
    DBGrid* grid = nullptr;

private slots:
    void init() {
        db = std::make_unique<Components>();
        db->cds.open();
        form = std::make_unique<QWidget>();
        grid = new DBGrid(form.get());
        grid->setGeometry(10, 10, 300, 200);
        grid->setDataSource(&db->source);
        grid->setColumns({{QStringLiteral("COMPONENTE"), QStringLiteral("Nome"), 200}});
        QVERIFY(activate(*form));
        grid->setFocus();
    }
    void cleanup() {
        form.reset();
        db.reset();
    }

    void editorKeysReachTheHooks() {
        QStringList seen;
        // On '\r' the hook reads the field, which already holds the editor's text, then clears the
        // key so Enter goes no further.
        grid->onKeyPress = [&](QChar& key) {
            if (key == u'\r') {
                seen << db->cds.fieldByName("COMPONENTE")->asString();
                key = QChar();
            } else if (key == u'x') {
                key = u'y'; // a hook may type another character
            }
        };
        QTest::keyClick(grid, Qt::Key_Down); // Aspen
        // Typing on the Aspen row opens an editor that takes the focus, and the "A" replaces the
        // cell text.
        QTest::keyClicks(grid, "A");
        QWidget* editor = QApplication::focusWidget();
        QVERIFY(editor != grid);
        QTest::keyClicks(editor, "lxo");
        QTest::keyClick(editor, Qt::Key_Return);
        // With 'x' turned into 'y', the editor holds "Alyo", and the field already holds it when
        // the hook sees Enter.
        QCOMPARE(seen, QStringList{"Alyo"});
        // The swallowed Enter did not end the edit.
        QCOMPARE(db->cds.state(), State::Edit);
        // Not swallowed, Enter closes the editor as usual.
        grid->onKeyPress = nullptr;
        QTest::keyClick(editor, Qt::Key_Return);
        // With no hook, Enter closes the editor and the focus goes back to the grid.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
    }

    void rowKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("startRow");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("state");
        const int browse = int(State::Browse), insert = int(State::Insert);
        // Rows start at a zero-based index: Insert adds a fourth row unless the grid is read-only;
        // Delete asks "Excluir registro?" and removes the row only on yes; Down appends a row only
        // from the last row, index 2.
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 1 << false << QList<bool>{} << 4 << insert;
        QTest::newRow("Insert, read-only") << int(Qt::Key_Insert) << 1 << true << QList<bool>{} << 3 << browse;
        QTest::newRow("Delete, yes") << int(Qt::Key_Delete) << 1 << false << QList<bool>{true} << 2 << browse;
        QTest::newRow("Delete, no") << int(Qt::Key_Delete) << 1 << false << QList<bool>{false} << 3 << browse;
        QTest::newRow("Delete, read-only") << int(Qt::Key_Delete) << 1 << true << QList<bool>{} << 3 << browse;
        QTest::newRow("Down from the last row") << int(Qt::Key_Down) << 2 << false << QList<bool>{} << 4 << insert;
        QTest::newRow("Down from another row") << int(Qt::Key_Down) << 0 << false << QList<bool>{} << 3 << browse;
    }
    void rowKeys() {
        QFETCH(int, key);
        QFETCH(int, startRow);
        QFETCH(bool, readOnly);
        QFETCH(QList<bool>, answers);
        QFETCH(int, rows);
        QFETCH(int, state);
        platform::MessageRecorder recorder;
        for (bool yes : answers)
            recorder.answer(yes);
        grid->setReadOnly(readOnly);
        // The set is at the first row after init, so moving by startRow lands on that index.
        db->cds.moveBy(startRow);
        QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(db->cds.visibleRowCount(), rows);
        QCOMPARE(int(db->cds.state()), state);
        QCOMPARE(recorder.texts(), answers.isEmpty() ? QStringList{} : QStringList{"Excluir registro?"});
        QVERIFY(recorder.unexpected().isEmpty());
        if (key == Qt::Key_Delete && rows == 2)
            QCOMPARE(db->cds.fieldByName("COMPONENTE")->asString(), QString("Beech"));
    }

    // A new row appended with Down is not followed by another while it is
    // untouched; typing into an empty grid types into a new row.
    void newRows() {
        db->cds.last();
        QTest::keyClick(grid, Qt::Key_Down);
        QTest::keyClick(grid, Qt::Key_Down);
        // The second Down adds nothing while the new row is untouched, so there are still four
        // rows.
        QCOMPARE(db->cds.visibleRowCount(), 4);
        db->cds.cancel();
        // Empties the set, so the typing below meets an empty grid.
        while (!db->cds.isEmpty())
            db->cds.remove();
        QTest::keyClicks(grid, "W");
        QCOMPARE(db->cds.state(), State::Insert);
        QTest::keyClicks(QApplication::focusWidget(), "alnut");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // "W" opens a new row with an editor, "alnut" completes the text, and Enter puts "Walnut"
        // into the field.
        QCOMPARE(db->cds.fieldByName("COMPONENTE")->asString(), QString("Walnut"));
    }
};

QTEST_MAIN(TestDBGrid)
#include "tst_dbgrid.moc"
