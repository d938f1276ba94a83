// What the component data set holds on the panel: the order the rows come
// in, and a description longer than the field's typing limit written whole.

#include "GuiTestMain.h"
#include "RegistryRun.h"

using Button = dbcontrols::DBNavigator::Button;

class TestComponentData : public QObject {
    Q_OBJECT

private slots:
    // Only the floral group, in COMPONENTE order, whatever order they were
    // written in.
    void rowsInDescriptionOrder() {
        RegistryRun r(TestDrive::Empty,
                      "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000004', 'Walnut', 'FLO');\n"
                      "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000001', 'Cherry Plum', 'FLO');\n"
                      "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000003', 'Acido', 'MP');\n"
                      "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000002', 'Aspen', 'FLO');\n"
                      "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000005', 'Beech', 'FLO')");
        QVERIFY(r.started);
        QStringList shown;
        for (int i = 0; i < 4; ++i) {
            shown << FormCadCaps->DBEdit1->text() + u'/' + FormCadCaps->DBEdit50->text();
            r.press(Button::Next);
        }
        QCOMPARE(shown, (QStringList{"Aspen/000002", "Beech/000005", "Cherry Plum/000001", "Walnut/000004"}));
        QCOMPARE(DM->Componentes.recordCount(), 4);
    }

    // The edit takes 40 typed characters, the column 70: a longer text set
    // through the field is stored in full.
    void descriptionLongerThanTheEditThroughItsField() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        const QString description = "Flor" + QString(41, u'x');
        QCOMPARE(description.size(), 45);
        r.press(Button::Edit);
        DM->ComponentesCOMPONENTE->setAsString(description);
        r.press(Button::Post);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), description);
        QCOMPARE(DM->ComponentesCOMPONENTE->asString(), description);
    }
};

QUINTARA_GUI_TEST_MAIN(TestComponentData)
#include "tst_componentdata.moc"
