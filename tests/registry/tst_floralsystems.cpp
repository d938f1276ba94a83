// The floral systems through the real widgets against the database:
// leaving "Sistema" with a known name opens nothing, with any other name
// the list at the nearest name; Ok, Enter and Cancela; Insert, Esc and
// Delete in the list, what they store in SISTEMASFLORAIS; quotes in names.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "data/TextRoutines.h"
#include "dbcontrols/ButtonRoles.h"
#include "dbcontrols/Colors.h"
#include "registry/FloralSystemsPanel.h"
#include "sqlclient/ClientDataSetModel.h"
#include "sqlclient/Values.h"

using Button = dbcontrols::DBNavigator::Button;
using State = sqlclient::ClientDataSet::State;

namespace {

// Looks the panel up by object name under PainelComponentes on every call. If the name no longer
// matches, findChild gives nullptr and the tests that use it crash instead of failing.
TFloralSystemsPanel* panel() {
    return FormCadCaps->PainelComponentes->findChild<TFloralSystemsPanel*>("Painel_Opcoes_de_Sistemas_Florais");
}

// Types text as the keyboard would, accented letters included.
void type(QWidget* w, const QString& text) {
    // Each character goes out as a key click with Key_unknown and the character as its text, so
    // accented letters such as "á" reach the widget as typed text without needing a key code of
    // their own.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Edits the current component and leaves "Sistema" holding name.
void leaveSistemaWith(RegistryRun& r, const QString& name) {
    // Edit comes first, so the cleared and typed text is entered with the component already in
    // edit state. Pressing Return at the end is what leaves the field in these tests.
    r.press(Button::Edit);
    FormCadCaps->DBEdit14->setFocus();
    // Select-all followed by Delete empties the field, so the typed name replaces the old one
    // instead of being added to it. With an empty name the field is simply left empty, as the
    // "empty" row needs.
    FormCadCaps->DBEdit14->selectAll();
    QTest::keyClick(FormCadCaps->DBEdit14, Qt::Key_Delete);
    type(FormCadCaps->DBEdit14, name);
    QTest::keyClick(FormCadCaps->DBEdit14, Qt::Key_Return);
}

// Shorthand for the widget that holds keyboard focus, which most tests compare against the
// expected next field or the list grid.
QWidget* focused() {
    return QApplication::focusWidget();
}

// The name at the current record of the Sistemas dataset, that is, the row the list is positioned
// at.
QString currentSystem() {
    return DM->SistemasSISTEMAFLORAL->asString();
}

// Counts straight from the database rather than the dataset, so only stored rows are counted. The
// tests start from six systems.
int systemCount(RegistryRun& r) {
    return r.value("select count(*) from SISTEMASFLORAIS").toInt();
}

// Reads the component's GRUPOPRECO from the database by its code. This shows what was posted, not
// what sits in the edit buffer, which is how a chosen system is told apart from a cancelled one.
QString storedSystemOf(RegistryRun& r, const QString& code) {
    return r.value("select GRUPOPRECO from COMPONEN where CODIGO = '" + code + "'");
}

// The text expected in the recorder when the list cannot be opened because its table is gone.
const QString kSupport = QString::fromUtf8("Favor entrar em contato com o suporte técnico da VEX Sistemas para "
                                           "incluir a tabela SISTEMASFLORAIS no seu Banco de Dados.");

} // namespace

// Each test builds its own RegistryRun and checks r.started before touching any widget. Message
// boxes are read back through r.run.recorder.
class TestFloralSystems : public QObject {
    Q_OBJECT

private slots:
    // The typed name against the text expected in "Sistema" afterwards. A known name in other
    // letter case is replaced by the stored spelling, and an empty name stays empty without
    // opening the list.
    void knownNameOpensNoList_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("exact") << "Florais de Bach"
                               << "Florais de Bach";
        QTest::newRow("other letter case") << "FLORAIS DE BACH"
                                           << "Florais de Bach";
        QTest::newRow("empty") << ""
                               << "";
    }
    // Beyond the hidden panel, the Sistemas dataset must stay closed, the component must stay in
    // edit, focus must move on to DBCBGrupo, and no message may be recorded.
    void knownNameOpensNoList() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        RegistryRun r;
        QVERIFY(r.started);
        leaveSistemaWith(r, typed);
        QVERIFY(!panel()->isVisible());
        QVERIFY(!DM->Sistemas.active());
        QCOMPARE(FormCadCaps->DBEdit14->text(), shown);
        QCOMPARE(DM->Componentes.state(), State::Edit);
        QCOMPARE(focused(), static_cast<QWidget*>(FormCadCaps->DBCBGrupo));
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // Leaving "Sistema" while browsing starts the edit, which unlocks the
    // panel; the known name opens nothing.
    void leavingWhileBrowsingStartsTheEdit() {
        RegistryRun r;
        QVERIFY(r.started);
        QCOMPARE(DM->Componentes.state(), State::Browse);
        // Focus passes through "Sistema" without any typing, so the existing name, a known one, is
        // what gets checked when focus leaves the field.
        FormCadCaps->DBEdit14->setFocus();
        FormCadCaps->DBNavigator1->setFocus();
        QCOMPARE(DM->Componentes.state(), State::Edit);
        QVERIFY(FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(!panel()->isVisible());
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // "shown" is the typed name capitalised, and "nearest" is the list row chosen for it. In
    // alphabetical order, "Florais de Java" falls between "Florais de Bach" and "Florais de Minas"
    // and lands on Minas. "abelha" sorts before every name and lands on the first. "zinnia" sorts
    // after every name and lands on the last.
    void unknownNameOpensListAtNearest_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("nearest");
        QTest::newRow("between two") << "florais de java"
                                     << "Florais de Java"
                                     << "Florais de Minas";
        QTest::newRow("before the first") << "abelha"
                                          << "Abelha"
                                          << "Florais Australianos";
        QTest::newRow("past the last") << "zinnia"
                                       << "Zinnia"
                                       << "Florais do Alasca";
        // The expected text comes from CapitalizeName itself, so this row checks that a quote in
        // an unknown name still opens the list at the last row.
        QTest::newRow("a quote") << "olho d'água" << CapitalizeName("olho d'água") << "Florais do Alasca";
    }
    void unknownNameOpensListAtNearest() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, nearest);
        RegistryRun r;
        QVERIFY(r.started);
        leaveSistemaWith(r, typed);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QVERIFY(panel()->isVisible());
        QCOMPARE(panel()->geometry(), QRect(375, 10, 398, 522));
        QCOMPARE(FormCadCaps->DBEdit14->text(), shown);
        QCOMPARE(DM->ComponentesGRUPOPRECO->asString(), shown);
        QCOMPARE(currentSystem(), nearest);
        QCOMPARE(panel()->DBGrid6->currentIndex().data().toString(), nearest);
        QCOMPARE(focused(), static_cast<QWidget*>(panel()->DBGrid6));
        // Six rows is the seeded contents of SISTEMASFLORAIS.
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), 6);
        QCOMPARE(panel()->DBGrid6->dataModel()->headerData(0, Qt::Horizontal).toString(), QString("Sistema Floral"));
        QCOMPARE(panel()->DBGrid6->columnWidth(0), 350);
        QCOMPARE(dbcontrols::backgroundColor(panel()->DBGrid6), dbcontrols::tooltipColor());
        // The list is alphabetical.
        QStringList names;
        for (int row = 0; row < 6; ++row)
            names << panel()->DBGrid6->dataModel()->index(row, 0).data().toString();
        // The grid order must equal the database's own ordering, so the comparison follows the
        // database collation rather than Qt's.
        QCOMPARE(names, r.values("select SISTEMAFLORAL from SISTEMASFLORAIS order by SISTEMAFLORAL"));
        // Esc outside the grid abandons the list, not the window.
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(panel()->BitBtn5));
    }

    void missingTableIsReported() {
        // The extra statement runs before the form starts, so SISTEMASFLORAIS is already gone when
        // "Sistema" is left.
        RegistryRun r(TestDrive::Demo, "drop table SISTEMASFLORAIS");
        QVERIFY(r.started);
        leaveSistemaWith(r, "Florais de Java");
        // The lookup fails silently: no list, the typed name stays.
        QVERIFY(!panel()->isVisible());
        QCOMPARE(FormCadCaps->DBEdit14->text(), QString("Florais de Java"));
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        // A list that cannot open is reported.
        panel()->OpenList("Florais de Java");
        QCOMPARE(r.run.recorder.texts(), QStringList{kSupport});
        QVERIFY(!panel()->isVisible());
    }

    void chosenSystemGoesToTheComponent_data() {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Ok") << false;
        QTest::newRow("Enter in the list") << true;
    }
    // Both routes start from "Florais de Minas", move down one row and confirm. They must post the
    // same result.
    void chosenSystemGoesToTheComponent() {
        QFETCH(bool, byEnter);
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        leaveSistemaWith(r, "florais de java");
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Down); // to "Florais de Saint Germain"
        if (byEnter)
            QTest::keyClick(panel()->DBGrid6, Qt::Key_Return);
        else
            QTest::mouseClick(panel()->BitBtn2, Qt::LeftButton);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QVERIFY(!panel()->isVisible());
        QVERIFY(!DM->Sistemas.active());
        // Read from the database, so the chosen system was posted and not only placed in the
        // field.
        QCOMPARE(storedSystemOf(r, code), QString("Florais de Saint Germain"));
        QCOMPARE(FormCadCaps->DBEdit14->text(), QString("Florais de Saint Germain"));
        // Posted once, the component is back in edit mode, unlocked, at "Categoria".
        QCOMPARE(DM->Componentes.state(), State::Edit);
        QVERIFY(FormCadCaps->DBEdit2->isEnabled());
        QCOMPARE(focused(), static_cast<QWidget*>(FormCadCaps->DBCBGrupo));
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(FormCadCaps->BotFecharComp));
        // Choosing a system must not add a row to SISTEMASFLORAIS.
        QCOMPARE(systemCount(r), 6);
    }

    void cancelaKeepsTheTypedName_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Cancela") << false;
        QTest::newRow("Esc on Ok") << true;
    }
    void cancelaKeepsTheTypedName() {
        QFETCH(bool, byEsc);
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        const QString before = storedSystemOf(r, code);
        leaveSistemaWith(r, "florais de java");
        if (byEsc) {
            // Esc is sent with focus on Ok, to show that the list's cancel button handles it
            // rather than the window.
            panel()->BitBtn2->setFocus();
            QTest::keyClick(panel()->BitBtn2, Qt::Key_Escape);
        } else {
            QTest::mouseClick(panel()->BitBtn5, Qt::LeftButton);
        }
        QVERIFY(FormCadCaps->isVisible()); // Esc did not close the window
        QVERIFY(!panel()->isVisible());
        QVERIFY(!DM->Sistemas.active());
        QCOMPARE(FormCadCaps->DBEdit14->text(), QString("Florais de Java"));
        QCOMPARE(DM->ComponentesGRUPOPRECO->asString(), QString("Florais de Java"));
        QCOMPARE(DM->Componentes.state(), State::Edit);
        // The database keeps the earlier value, while the field and GRUPOPRECO keep the typed name
        // in the edit buffer.
        QCOMPARE(storedSystemOf(r, code), before);
        QCOMPARE(panel()->Label42->text(), QString::fromUtf8("Abandonar seleção de Sistemas"));
        QVERIFY(panel()->DBGrid6->isReadOnly());
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(FormCadCaps->BotFecharComp));
        // The grid stays read-only at the next showing.
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(Button::Cancel), Qt::LeftButton);
        leaveSistemaWith(r, "florais de java");
        QVERIFY(panel()->isVisible());
        QVERIFY(panel()->DBGrid6->isReadOnly());
        QCOMPARE(panel()->Label42->text(), QString::fromUtf8("Abandonar seleção de Sistemas"));
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    void insertThenEsc() {
        RegistryRun r;
        QVERIFY(r.started);
        leaveSistemaWith(r, "florais de java");
        // The label at the first showing differs from the text that Cancela leaves behind (see the
        // cancel test).
        QCOMPARE(panel()->Label42->text(), QString::fromUtf8("Abandonar a seleçao do Sistema"));
        // Insert opens a new row in Sistemas: seven rows, Ok disabled, the grid editable and
        // painted in the window colour instead of the tooltip colour.
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Insert);
        QCOMPARE(DM->Sistemas.state(), State::Insert);
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), 7);
        QVERIFY(!panel()->BitBtn2->isEnabled());
        QVERIFY(!panel()->DBGrid6->isReadOnly());
        QCOMPARE(panel()->Label42->text(), QString::fromUtf8("Abandonar alterações Tab. de Sistemas"));
        QCOMPARE(dbcontrols::backgroundColor(panel()->DBGrid6), dbcontrols::windowColor());
        QCOMPARE(focused(), static_cast<QWidget*>(panel()->DBGrid6));
        // Typing the name and then Esc drops the new row; the list stays.
        QTest::keyClick(panel()->DBGrid6, Qt::Key_N);
        QTest::keyClicks(focused(), "ovo");
        // Esc in the editor drops only the new row. The list, its read-only state and its colour
        // come back, and the window stays open.
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(panel()->isVisible());
        QCOMPARE(DM->Sistemas.state(), State::Browse);
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), 6);
        QVERIFY(panel()->BitBtn2->isEnabled());
        QVERIFY(panel()->DBGrid6->isReadOnly());
        QCOMPARE(dbcontrols::backgroundColor(panel()->DBGrid6), dbcontrols::tooltipColor());
        QCOMPARE(focused(), static_cast<QWidget*>(panel()->DBGrid6));
        QVERIFY(FormCadCaps->isVisible());
        QCOMPARE(systemCount(r), 6);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // A system typed after Insert and confirmed with Enter is capitalised,
    // given to the component and stored with the next ID and ORDEM; the
    // next list shows it, and leaving "Sistema" with it opens no list.
    void insertedSystemIsStored() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        leaveSistemaWith(r, "florais de java");
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Insert);
        // "O" starts the editor. The remainder goes through type() because of the accented letter.
        QTest::keyClick(panel()->DBGrid6, Qt::Key_O);
        type(focused(), "lho d'água");
        QTest::keyClick(focused(), Qt::Key_Return);
        const QString name = CapitalizeName("Olho d'água");
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QVERIFY(!panel()->isVisible());
        QCOMPARE(storedSystemOf(r, code), name);
        // Both ID and ORDEM must be 7, one past the six seeded rows. The name is quote-escaped so
        // the lookup query stays valid.
        QCOMPARE(r.values("select ID || ' ' || ORDEM from SISTEMASFLORAIS where SISTEMAFLORAL = '" +
                          sqlclient::escapeQuotes(name) + "'"),
                 QStringList{"7 7"});
        QCOMPARE(focused(), static_cast<QWidget*>(FormCadCaps->DBCBGrupo));
        leaveSistemaWith(r, "florais de java");
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), 7);
        QVERIFY(DM->Sistemas.locate("SISTEMAFLORAL", name));
        QTest::mouseClick(panel()->BitBtn5, Qt::LeftButton);
        // Lowercase typing finds the newly stored capitalised name, so the list does not open
        // again.
        leaveSistemaWith(r, "olho d'água");
        QVERIFY(!panel()->isVisible());
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    void insertedBlankIsDropped() {
        RegistryRun r;
        QVERIFY(r.started);
        leaveSistemaWith(r, "florais de java");
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Insert);
        // Return on an untouched inserted row closes the panel without storing anything, so the
        // count stays at six.
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Return);
        QVERIFY(!panel()->isVisible());
        QCOMPARE(systemCount(r), 6);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    void deleteAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void deleteAsks() {
        QFETCH(bool, yes);
        RegistryRun r;
        QVERIFY(r.started);
        leaveSistemaWith(r, "florais de java"); // at "Florais de Minas"
        // The answer is set before Delete so the confirmation is answered as soon as it is asked.
        r.run.recorder.answer(yes);
        QTest::keyClick(panel()->DBGrid6, Qt::Key_Delete);
        // Exactly one Confirm entry is expected, and it names the row the list was positioned at.
        QCOMPARE(r.run.recorder.entries(),
                 (QList<platform::MessageRecorder::Entry>{
                     {platform::MessageRecorder::Kind::Confirm,
                      "Tem certeza que deseja excluir o sistema \"Florais de Minas\" da Tabela de Sistemas?"}}));
        QVERIFY(panel()->isVisible());
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), yes ? 5 : 6);
        // ID 3 is the seeded "Florais de Minas". With "Yes" it is gone from the database, with
        // "No" it is still there.
        QCOMPARE(r.values("select SISTEMAFLORAL from SISTEMASFLORAIS where ID = 3"),
                 yes ? QStringList{} : QStringList{"Florais de Minas"});
        // The next list shows what this one shows.
        QTest::mouseClick(panel()->BitBtn5, Qt::LeftButton);
        // The component edit is cancelled so the list can be opened again from scratch. After a
        // deletion the nearest row for "Florais de Java" moves on to "Florais de Saint Germain".
        r.press(Button::Cancel);
        leaveSistemaWith(r, "florais de java");
        QCOMPARE(panel()->DBGrid6->dataModel()->rowCount(), yes ? 5 : 6);
        QCOMPARE(currentSystem(), QString(yes ? "Florais de Saint Germain" : "Florais de Minas"));
    }

    // A stored system whose name holds a quote is found like any other.
    void knownNameWithAQuote() {
        const QString name = CapitalizeName("olho d'água");
        // The system is seeded with ID and ORDEM 9 and its quote escaped, before the form starts.
        RegistryRun r(TestDrive::Demo, "insert into SISTEMASFLORAIS (ID, SISTEMAFLORAL, ORDEM) values (9, '" +
                                           sqlclient::escapeQuotes(name) + "', 9)");
        QVERIFY(r.started);
        // Both spellings capitalise to the same text, so the typed upper-case name must be taken
        // as the stored one.
        QCOMPARE(CapitalizeName("OLHO D'água"), name);
        leaveSistemaWith(r, "OLHO D'água");
        QVERIFY(!panel()->isVisible());
        QCOMPARE(FormCadCaps->DBEdit14->text(), name);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }
};

QUINTARA_GUI_TEST_MAIN(TestFloralSystems)
#include "tst_floralsystems.moc"
