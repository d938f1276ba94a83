// The component panel through the real widgets: the locked description,
// Enter moving on as Tab does, the 40-character limit, the empty
// description check, the unit in lower case, hidden controls never reached.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "data/ManualSubject.h"
#include "data/TextRoutines.h"
#include "dbcontrols/Colors.h"
#include "platform/Beep.h"

#include <QClipboard>
#include <QLineEdit>

using Button = dbcontrols::DBNavigator::Button;

namespace {
// Expected text of the box shown when Enter is pressed in the description while the record is not
// being edited. The \r characters break the lines as the box shows them.
const QString kLocked = QString::fromUtf8("Para alterar os dados deste registro, primeiro\rdê um clique no sétimo botão "
                                          "do Navegador para\rcolocar o arquivo em modo de edição.");
}

class TestComponentPanel : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the object name, its geometry in the panel's coordinates, whether it shows
    // after login, and whether Tab can reach it.
    void controlsInPlace_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("tabStop");
        // The name serves both as the row tag and as the object name looked up.
        const auto row = [](const char* name, QRect r, bool visible, bool tabStop) {
            QTest::newRow(name) << QString(name) << r << visible << tabStop;
        };
        row("DBNavigator1", {12, 10, 240, 45}, true, true);
        row("botgradecomp", {256, 10, 94, 45}, true, false);
        row("botsinonimos", {353, 10, 94, 45}, true, false);
        row("BotPesqcomp", {450, 10, 112, 45}, true, false);
        row("BotFichaTec", {565, 10, 112, 45}, true, false);
        row("BotFecharComp", {680, 10, 93, 45}, true, false);
        row("DBEdit1", {208, 83, 510, 30}, true, true);
        row("DBEdit50", {208, 117, 134, 24}, true, false);
        row("DBEdit14", {208, 144, 365, 24}, true, true);
        row("DBCBGrupo", {208, 172, 46, 24}, true, true);
        row("DBEditUnid", {208, 200, 43, 24}, true, false);
        // From here on the controls are hidden. Some still keep a tab stop;
        // hiddenControlsNeverReached checks that focus never lands on them anyway.
        row("DBEdit2", {459, 442, 134, 24}, false, true);
        row("DBEdit8", {459, 470, 121, 24}, false, true);
        row("DBEdit9", {459, 498, 121, 24}, false, true);
        row("DBComboBox2", {195, 302, 70, 24}, false, false);
        row("DBEdit5", {195, 329, 138, 24}, false, true);
        row("DBEditFornecedor", {195, 357, 134, 24}, false, false);
        row("DBECValidade", {195, 385, 98, 24}, false, false);
        row("DBEditValidadeProdManip", {195, 413, 70, 24}, false, true);
        row("DBEdit3", {195, 441, 99, 24}, false, true);
        row("DBEdit4", {195, 469, 99, 24}, false, true);
        row("DBEdit7", {195, 497, 121, 24}, false, true);
    }
    void controlsInPlace() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(bool, visible);
        QFETCH(bool, tabStop);
        RegistryRun r;
        QVERIFY(r.started);
        // findChild searches recursively, so the parent check below is what pins each control
        // directly on PainelComponentes.
        auto* w = FormCadCaps->PainelComponentes->findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(FormCadCaps->PainelComponentes));
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->isVisible(), visible);
        // A control has a tab stop when TabFocus is part of its policy; StrongFocus includes it.
        QCOMPARE(bool(w->focusPolicy() & Qt::TabFocus), tabStop);
        // Where a label named 'Label' plus the control's name exists, it must show or hide
        // together with the control.
        if (auto* l = FormCadCaps->PainelComponentes->findChild<QLabel*>("Label" + name))
            QCOMPARE(l->isVisible(), visible);
    }

    void enterInLockedDescription() {
        RegistryRun r;
        QVERIFY(r.started);
        // After login the focus starts in the description.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Return);
        // While browsing, Enter only shows the lock message: focus stays in the description and
        // the data set stays in Browse.
        QCOMPARE(r.run.recorder.texts(), QStringList{kLocked});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
        // Typing in the locked description changes nothing.
        const QString shown = FormCadCaps->DBEdit1->text();
        QTest::keyClicks(FormCadCaps->DBEdit1, "abc");
        QCOMPARE(FormCadCaps->DBEdit1->text(), shown);
    }

    void enterNormalisesAndMovesToSistema() {
        RegistryRun r;
        QVERIFY(r.started);
        // The Edit button puts the data set in edit mode and gives the description the focus.
        r.press(Button::Edit);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        // Selecting all makes the typed text replace the stored description instead of joining it.
        FormCadCaps->DBEdit1->selectAll();
        QTest::keyClicks(FormCadCaps->DBEdit1, "ROCK WATER");
        QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit14));
        // Leaving with Enter normalises the text, in the widget and in the field: 'ROCK WATER'
        // becomes 'Rock water', first letter upper and the rest lower.
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString("Rock water"));
        QCOMPARE(DM->ComponentesCOMPONENTE->asString(), QString("Rock water"));
        // While Sistema has the focus it is painted in the tooltip color; it goes back to the
        // window color once focus leaves, as checked below.
        QCOMPARE(FormCadCaps->DBEdit14->color(), dbcontrols::tooltipColor());
        // Enter moves on from "Sistema" and from "Categoria", skipping what
        // has no tab stop or is hidden.
        QTest::keyClick(FormCadCaps->DBEdit14, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBCBGrupo));
        QCOMPARE(FormCadCaps->DBEdit14->color(), dbcontrols::windowColor());
        // From Categoria, Enter passes over DBEditUnid, which has no tab stop, and over the hidden
        // controls, and lands on the navigator.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next->isVisible());
        QCOMPARE(next, static_cast<QWidget*>(FormCadCaps->DBNavigator1));
        // Reaching the navigator sets the global ManualSubject to NAVEGADOR.
        QCOMPARE(ManualSubject, QString("NAVEGADOR"));
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    void descriptionTakesAtMost40Characters() {
        RegistryRun r;
        QVERIFY(r.started);
        r.press(Button::Edit);
        FormCadCaps->DBEdit1->selectAll();
        // 45 keys are typed; the edit's 40-character limit drops the last five.
        QTest::keyClicks(FormCadCaps->DBEdit1, QString(45, u'a'));
        QCOMPARE(FormCadCaps->DBEdit1->text().size(), 40);
    }

    // With a code, a Demo row is edited and its description cleared. Without one, the Empty
    // database has no row, so the description is empty from the start.
    void leavingAnEmptyDescription_data() {
        QTest::addColumn<bool>("withCode");
        QTest::newRow("with a code") << true;
        QTest::newRow("without a code") << false;
    }
    void leavingAnEmptyDescription() {
        QFETCH(bool, withCode);
        RegistryRun r(withCode ? TestDrive::Demo : TestDrive::Empty);
        QVERIFY(r.started);
        if (withCode) {
            r.press(Button::Edit);
            FormCadCaps->DBEdit1->selectAll();
            // Delete removes the selected text, which leaves the description empty while in edit
            // mode.
            QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Delete);
        }
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString());
        // Moving the focus away is what runs the empty-description check.
        FormCadCaps->DBEdit14->setFocus();
        if (withCode) {
            // With a record, leaving the description empty is refused: the message shows, focus is
            // pulled back and the edit stays writable.
            QCOMPARE(r.run.recorder.texts(), QStringList{QString::fromUtf8("Favor digitar a Descrição do Produto.")});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
            QVERIFY(!FormCadCaps->DBEdit1->isReadOnly());
        } else {
            // Without a record there is nothing to check, so focus moves on and no message shows.
            QCOMPARE(r.run.recorder.texts(), QStringList{});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit14));
        }
    }

    void unitStoredInLowerCase() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        r.press(Button::Edit);
        FormCadCaps->DBEditUnid->setFocus();
        FormCadCaps->DBEditUnid->selectAll();
        QTest::keyClicks(FormCadCaps->DBEditUnid, "ML");
        FormCadCaps->DBEdit14->setFocus();
        // The unit is lower-cased when the focus leaves, before the post, and the stored UNID is
        // the same lower-case text.
        QCOMPARE(FormCadCaps->DBEditUnid->text(), QString("ml"));
        r.press(Button::Post);
        QCOMPARE(r.value("select UNID from COMPONEN where CODIGO = '" + code + "'"), QString("ml"));
    }

    // Neither Tab nor Enter ever reaches one of the hidden controls.
    void hiddenControlsNeverReached() {
        RegistryRun r;
        QVERIFY(r.started);
        r.press(Button::Edit);
        QSet<QWidget*> reached;
        // 30 keys, Enter on even i and Tab on odd i, so both ways of moving the focus are walked
        // over several laps of the panel.
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Return);
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            reached << w;
            if (w == FormCadCaps->DBEdit1) // Enter here would ask for the lock
                QTest::keyClick(w, Qt::Key_Tab);
        }
        // Each hidden control must be neither reached nor visible. The object name in the failure
        // message tells which one failed.
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 FormCadCaps->DBEdit2, FormCadCaps->DBEdit3, FormCadCaps->DBEdit4, FormCadCaps->DBEdit5,
                 FormCadCaps->DBEdit7, FormCadCaps->DBEdit8, FormCadCaps->DBEdit9, FormCadCaps->DBComboBox2,
                 FormCadCaps->DBEditFornecedor, FormCadCaps->DBECValidade, FormCadCaps->DBEditValidadeProdManip})
            QVERIFY2(!reached.contains(hidden) && !hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!reached.contains(FormCadCaps->DBEdit50)); // no tab stop
        QVERIFY(!reached.contains(FormCadCaps->DBEditUnid));
        // The reachable controls were reached, which shows the walk really moved through the
        // panel.
        QVERIFY(reached.contains(FormCadCaps->DBEdit14));
        QVERIFY(reached.contains(FormCadCaps->DBCBGrupo));
    }

    // A paste into the description keeps its first line, without control
    // characters; what Windows-1252 cannot hold is left out and what goes
    // past 40 characters cut, each with a beep. What is stored is what shows.
    void pasteIntoTheDescription_data() {
        // clip is the clipboard text. kept is what the paste should add before the 40-character
        // cut. beeps is how many beeps the paste should cost.
        QTest::addColumn<QString>("clip");
        QTest::addColumn<bool>("replace"); // the whole text, or at its end
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        // Only the first line is kept: 'rock water\r\nsegunda linha\r\n' pastes as 'rock water',
        // with no beep.
        QTest::newRow("several lines") << "rock water\r\nsegunda linha\r\n" << true << "rock water" << 0;
        // The tab becomes a space, with no beep.
        QTest::newRow("a tab") << "rock\twater" << true << "rock water" << 0;
        // 花 is outside Windows-1252, so it is dropped with one beep: 'X花Y' gives 'XY'.
        QTest::newRow("outside Windows-1252") << QString::fromUtf8("X花Y") << true << "XY" << 1;
        // The emoji is dropped whole, not half of it, so the spaces on both sides of it remain; it
        // costs one beep.
        QTest::newRow("an emoji") << QString::fromUtf8("Flor 🌸 ção") << true << QString::fromUtf8("Flor  ção") << 1;
        // 45 characters replace the whole description: 40 are kept and the cut costs one beep.
        QTest::newRow("too long") << QString(45, u'b') << true << QString(45, u'b') << 1;
        // Appended at the end of the stored description, so only the room left up to 40 is filled.
        // For example, a 10-character description takes 30 of the 45.
        QTest::newRow("cut to the room left") << QString(45, u'b') << false << QString(45, u'b') << 1;
    }
    void pasteIntoTheDescription() {
        QFETCH(QString, clip);
        QFETCH(bool, replace);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        r.press(Button::Edit);
        dbcontrols::DBEdit* description = FormCadCaps->DBEdit1;
        // The expected text is the paste alone, or the current text plus the paste, cut to 40
        // characters.
        const QString expected = ((replace ? QString() : description->text()) + kept).left(40);
        // end(false) moves the cursor to the end without selecting anything, so the paste appends.
        replace ? description->selectAll() : description->end(false);
        QApplication::clipboard()->setText(clip);
        // beepCount is a running total, so only the difference made by the paste counts.
        const int beepsBefore = platform::beepCount();
        QTest::keyClick(description, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(description->text(), expected);
        QCOMPARE(platform::beepCount() - beepsBefore, beeps);
        r.press(Button::Post);
        // The database holds the shown text as NormalizeDescription turns it, not the raw
        // clipboard text.
        QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"),
                 NormalizeDescription(expected));
    }

    // "Unidade" and "Categoria" have no length of their own: they take
    // what their columns hold, and a character more beeps.
    void fieldsTakeWhatTheirColumnsHold() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        r.press(Button::Edit);
        const int beepsBefore = platform::beepCount();
        FormCadCaps->DBEditUnid->setFocus();
        FormCadCaps->DBEditUnid->selectAll();
        // UNID takes four characters, so the Z is refused with a beep. The text stays upper case
        // while the focus is still here.
        QTest::keyClicks(FormCadCaps->DBEditUnid, "MLXYZ");
        QCOMPARE(FormCadCaps->DBEditUnid->text(), QString("MLXY"));
        FormCadCaps->DBCBGrupo->setFocus();
        FormCadCaps->DBCBGrupo->lineEdit()->selectAll();
        // Categoria holds one character, so the S is refused with the second beep.
        QTest::keyClicks(FormCadCaps->DBCBGrupo, "CS");
        QCOMPARE(FormCadCaps->DBCBGrupo->text(), QString("C"));
        QCOMPARE(platform::beepCount() - beepsBefore, 2);
        r.press(Button::Post);
        // Both values are joined in one string: the unit is stored lower-cased on leaving, and the
        // group as typed.
        QCOMPARE(r.value("select UNID || '|' || GRUPOF from COMPONEN where CODIGO = '" + code + "'"),
                 QString("mlxy|C"));
    }

    // A text longer than its box shows from its start on every record.
    void longTextShownFromItsStart() {
        // Every GRUPOPRECO becomes a 60-character text that starts with 'Sistema' and the row's
        // code, padded by rpad. So each row's text is longer than DBEdit14 and differs from row to
        // row.
        RegistryRun r(TestDrive::Demo, "update COMPONEN set GRUPOPRECO = "
                                       "rpad('Sistema ' || CODIGO || ' de O''Brien 100% _teste_ ', 60, '1234')");
        QVERIFY(r.started);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(FormCadCaps->DBEdit14->text().size(), 60);
            QVERIFY(FormCadCaps->DBEdit14->text().startsWith("Sistema " + DM->ComponentesCODIGO->asString()));
            // A cursor at 0 means the box shows the start of the text, not its end.
            QCOMPARE(FormCadCaps->DBEdit14->cursorPosition(), 0);
            // Three records in a row are checked, so the cursor must be reset on each record
            // change, not only on the first one shown.
            r.press(Button::Next);
        }
    }

    // "Sistema" stays enabled while the panel is locked: typing in it
    // starts the edit, which unlocks the panel.
    void sistemaAcceptsTypingWhileLocked() {
        RegistryRun r;
        QVERIFY(r.started);
        // DBEdit2 shows the lock: it is disabled while browsing and enabled while editing.
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        FormCadCaps->DBEdit14->setFocus();
        QTest::keyClicks(FormCadCaps->DBEdit14, "Z");
        // A single key in Sistema puts the data set into Edit.
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Edit);
        QVERIFY(FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(FormCadCaps->DBEdit14->text().contains("Z"));
        // Cancel drops the typed Z, so the test writes nothing.
        r.press(Button::Cancel);
    }
};

QUINTARA_GUI_TEST_MAIN(TestComponentPanel)
#include "tst_componentpanel.moc"
