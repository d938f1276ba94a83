// The component panel through the real widgets: the locked description,
// Enter moving on as Tab does, the 40-character limit, the empty
// description check, the unit in lower case, hidden controls never reached.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "data/ManualSubject.h"
#include "dbcontrols/Colors.h"

using Button = dbcontrols::DBNavigator::Button;

namespace {
const QString kLocked = QString::fromUtf8("Para alterar os dados deste registro, primeiro\rdê um clique no sétimo botão "
                                          "do Navegador para\rcolocar o arquivo em modo de edição.");
}

class TestComponentPanel : public QObject {
    Q_OBJECT

private slots:
    void enterInLockedDescription() {
        RegistryRun r;
        QVERIFY(r.started);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Return);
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
        r.press(Button::Edit);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        FormCadCaps->DBEdit1->selectAll();
        QTest::keyClicks(FormCadCaps->DBEdit1, "ROCK WATER");
        QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit14));
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString("Rock water"));
        QCOMPARE(DM->ComponentesCOMPONENTE->asString(), QString("Rock water"));
        QCOMPARE(FormCadCaps->DBEdit14->color(), dbcontrols::tooltipColor());
        // Enter moves on from "Sistema" and from "Categoria", skipping what
        // has no tab stop or is hidden.
        QTest::keyClick(FormCadCaps->DBEdit14, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBCBGrupo));
        QCOMPARE(FormCadCaps->DBEdit14->color(), dbcontrols::windowColor());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget* next = QApplication::focusWidget();
        QVERIFY(next->isVisible());
        QCOMPARE(next, static_cast<QWidget*>(FormCadCaps->DBNavigator1));
        QCOMPARE(ManualSubject, QString("NAVEGADOR"));
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    void descriptionTakesAtMost40Characters() {
        RegistryRun r;
        QVERIFY(r.started);
        r.press(Button::Edit);
        FormCadCaps->DBEdit1->selectAll();
        QTest::keyClicks(FormCadCaps->DBEdit1, QString(45, u'a'));
        QCOMPARE(FormCadCaps->DBEdit1->text().size(), 40);
    }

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
            QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Delete);
        }
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString());
        FormCadCaps->DBEdit14->setFocus();
        if (withCode) {
            QCOMPARE(r.run.recorder.texts(), QStringList{QString::fromUtf8("Favor digitar a Descrição do Produto.")});
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
            QVERIFY(!FormCadCaps->DBEdit1->isReadOnly());
        } else {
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
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(QApplication::focusWidget(), i % 2 ? Qt::Key_Tab : Qt::Key_Return);
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            reached << w;
            if (w == FormCadCaps->DBEdit1) // Enter here would ask for the lock
                QTest::keyClick(w, Qt::Key_Tab);
        }
        for (QWidget* hidden : std::initializer_list<QWidget*>{
                 FormCadCaps->DBEdit2, FormCadCaps->DBEdit3, FormCadCaps->DBEdit4, FormCadCaps->DBEdit5,
                 FormCadCaps->DBEdit7, FormCadCaps->DBEdit8, FormCadCaps->DBEdit9, FormCadCaps->DBComboBox2,
                 FormCadCaps->DBEditFornecedor, FormCadCaps->DBECValidade, FormCadCaps->DBEditValidadeProdManip})
            QVERIFY2(!reached.contains(hidden) && !hidden->isVisible(), qPrintable(hidden->objectName()));
        QVERIFY(!reached.contains(FormCadCaps->DBEdit50)); // no tab stop
        QVERIFY(!reached.contains(FormCadCaps->DBEditUnid));
        QVERIFY(reached.contains(FormCadCaps->DBEdit14));
        QVERIFY(reached.contains(FormCadCaps->DBCBGrupo));
    }

    // "Sistema" stays enabled while the panel is locked: typing in it
    // starts the edit, which unlocks the panel.
    void sistemaAcceptsTypingWhileLocked() {
        RegistryRun r;
        QVERIFY(r.started);
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        FormCadCaps->DBEdit14->setFocus();
        QTest::keyClicks(FormCadCaps->DBEdit14, "Z");
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Edit);
        QVERIFY(FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(FormCadCaps->DBEdit14->text().contains("Z"));
        r.press(Button::Cancel);
    }
};

QUINTARA_GUI_TEST_MAIN(TestComponentPanel)
#include "tst_componentpanel.moc"
