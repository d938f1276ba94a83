// A form's data-aware controls bound by their "dataSource" and "dataField"
// properties, as the forms' .ui files set them.

#include "Components.h"
#include "dbcontrols/DBComboBox.h"
#include "dbcontrols/DBEdit.h"
#include "dbcontrols/DBNavigator.h"
#include "dbcontrols/DataBinding.h"

#include <QAbstractButton>

using namespace dbcontrols;

// Builds a form whose controls carry only "dataSource" and "dataField" string properties, calls
// bindDataControls with a list of data sources, and checks which controls were attached. The first
// call passes the Components source and the second a source named DS_Outro on the same client data
// set. Together they show that a call binds only the controls whose property names a source in its
// list, and leaves bindings made by earlier calls in place.
class TestDataBinding : public QObject {
    Q_OBJECT

private slots:
    void bindsByTheFormsProperties() {
        Components db;
        sqlclient::DataSource other(QStringLiteral("DS_Outro"), &db.cds);
        QWidget form;
        // dataField is set only when given, so the navigator gets just a source.
        const auto place = [](QWidget* w, const char* source, const char* field) {
            w->setProperty("dataSource", QString::fromLatin1(source));
            if (field)
                w->setProperty("dataField", QString::fromLatin1(field));
            return w;
        };
        auto* name = new DBEdit(&form);
        auto* group = new DBComboBox(&form);
        auto* navigator = new DBNavigator(&form);
        auto* elsewhere = new DBEdit(&form);
        auto* unbound = new DBEdit(&form);
        place(name, "DS_Componentes", "COMPONENTE");
        place(group, "DS_Componentes", "GRUPOF");
        place(navigator, "DS_Componentes", nullptr);
        place(new QWidget(&form), "DS_Componentes", "COMPONENTE"); // not data-aware: left alone
        place(elsewhere, "DS_Outro", "CODIGO");

        bindDataControls(&form, {&db.source});
        // The data set is opened after binding; the bound controls still show row 000001: Agrimony
        // and group "S".
        db.cds.open();
        QCOMPARE(name->dataSource(), &db.source);
        QCOMPARE(name->text(), QString("Agrimony"));
        QCOMPARE(group->dataField(), QString("GRUPOF"));
        QCOMPARE(group->text(), QString("S"));
        QCOMPARE(navigator->dataSource(), &db.source);
        // Next is enabled because the navigator sees an open set at the first of three rows.
        QVERIFY(navigator->button(DBNavigator::Button::Next)->isEnabled());
        // A control of another source waits for its own; one without the
        // properties is never touched.
        QCOMPARE(elsewhere->dataSource(), nullptr);
        QCOMPARE(unbound->dataSource(), nullptr);

        // Only "elsewhere" names DS_Outro; it shows CODIGO of the current row, and "name" keeps
        // its first source.
        bindDataControls(&form, {&other});
        QCOMPARE(elsewhere->dataSource(), &other);
        QCOMPARE(elsewhere->text(), QString("000001"));
        QCOMPARE(name->dataSource(), &db.source);
    }
};

QTEST_MAIN(TestDataBinding)
#include "tst_databinding.moc"
