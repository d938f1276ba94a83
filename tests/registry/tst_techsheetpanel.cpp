// The technical sheet through the real widgets against the database: the
// panel as it opens (the component being edited, the main buttons off),
// typed text stored by "Salvar", "Salvar" without typing, Esc, and the
// main buttons and Esc afterwards.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "dbcontrols/ButtonRoles.h"

namespace {

TTechSheetPanel* panel() {
    return FormCadCaps->PainelComponentes->PainelFichaTecnica;
}

void open() {
    QTest::mouseClick(FormCadCaps->BotFichaTec, Qt::LeftButton);
    QVERIFY(panel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(panel()->DBFichaTec));
    QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Edit);
    QVERIFY(!mainButtonsEnabled());
}

// Back on the registry, browsing: the panel gone, the fields locked, the
// main buttons on and Esc closing the window again.
void backToBrowsing() {
    QVERIFY(!panel()->isVisible());
    QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
    QCOMPARE(DM->Componentes.changeCount(), 0);
    QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
    QVERIFY(mainButtonsEnabled());
    QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(FormCadCaps->BotFecharComp));
}

} // namespace

class TestTechSheetPanel : public QObject {
    Q_OBJECT

private slots:
    void opensInPlace() {
        RegistryRun r;
        QVERIFY(r.started);
        open();
        QCOMPARE(panel()->geometry(), QRect(89, 117, 685, 418));
        QCOMPARE(panel()->Panel58->text(), QString::fromUtf8("Ficha Técnica"));
        QCOMPARE(panel()->BotFecharFT->text(), QString("Salvar"));
        QCOMPARE(panel()->DBFichaTec->font().family(), QString("Candara"));
        QCOMPARE(QFontInfo(panel()->DBFichaTec->font()).pixelSize(), 16);
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(panel()->BotFecharFT));
    }

    // What is typed is stored by "Salvar", or by Esc, which presses it.
    void typedTextStored_data() {
        QTest::addColumn<bool>("byEsc");
        QTest::newRow("Salvar") << false;
        QTest::newRow("Esc") << true;
    }
    void typedTextStored() {
        QFETCH(bool, byEsc);
        RegistryRun r(TestDrive::Demo, "update COMPONEN set FICHATECNICA = null where CODIGO = '000001'");
        QVERIFY(r.started);
        open();
        QTest::keyClicks(panel()->DBFichaTec, "Uso oral");
        QTest::keyClick(panel()->DBFichaTec, Qt::Key_Return);
        for (const QChar c : QString::fromUtf8("4 gotas, 4 vezes ao dia; não d'água"))
            QTest::sendKeyEvent(QTest::Click, panel()->DBFichaTec, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        if (byEsc)
            QTest::keyClick(panel()->DBFichaTec, Qt::Key_Escape);
        else
            QTest::mouseClick(panel()->BotFecharFT, Qt::LeftButton);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(r.value("select FICHATECNICA from COMPONEN where CODIGO = '000001'"),
                 QString::fromUtf8("Uso oral\r\n4 gotas, 4 vezes ao dia; não d'água"));
        backToBrowsing();
    }

    void salvarWithoutTyping() {
        RegistryRun r(TestDrive::Demo, "update COMPONEN set FICHATECNICA = 'Folha antiga' where CODIGO = '000001'");
        QVERIFY(r.started);
        open();
        QCOMPARE(panel()->DBFichaTec->text(), QString("Folha antiga"));
        QTest::mouseClick(panel()->BotFecharFT, Qt::LeftButton);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(r.value("select FICHATECNICA || '|' || COMPONENTE from COMPONEN where CODIGO = '000001'"),
                 QString("Folha antiga|Agrimony"));
        backToBrowsing();
    }
};

QUINTARA_GUI_TEST_MAIN(TestTechSheetPanel)
#include "tst_techsheetpanel.moc"
