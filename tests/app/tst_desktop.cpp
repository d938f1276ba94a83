// The desktop conventions through the real window: the toolkit's own texts
// in Portuguese, the forms' Windows fonts on installed families of close
// widths, and the locked fields' text readable.

#include "GuiTestMain.h"
#include "ProgramRun.h"
#include "UCadMatP.h"
#include "data/udm.h"
#include "dbcontrols/DBNavigator.h"
#include "platform/DisabledText.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

class TestDesktop : public QObject {
    Q_OBJECT

    static void loginAsDemo() {
        FormCadCaps->EditNome->setText("DEMO");
        FormCadCaps->EditSenhaU->setText("1234");
        FormCadCaps->PainelLogin->ConfirmLogin();
        QVERIFY(FormCadCaps->PainelComponentes->isVisible());
    }

private slots:
    // The navigator's delete asks in a real box: "Sim" and "Não"; Esc
    // answers "Não" and nothing is deleted.
    void confirmationInPortuguese() {
        ProgramRun run;
        QVERIFY(run.start());
        loginAsDemo();
        const int rows = DM->Componentes.recordCount();
        platform::MessageBoxes boxes;
        platform::setMessages(&boxes);
        QStringList buttons;
        QString text;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            text = box->text();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(dbcontrols::DBNavigator::Button::Delete), Qt::LeftButton);
        platform::setMessages(&run.recorder);
        QCOMPARE(text, QString("Excluir registro?"));
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"&Não", "&Sim"}));
        QCOMPARE(DM->Componentes.recordCount(), rows);
    }

    // The edit boxes' own menu.
    void editMenuInPortuguese() {
        ProgramRun run;
        QVERIFY(run.start());
        std::unique_ptr<QMenu> menu(FormCadCaps->EditNome->createStandardContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(u'\t', 0, 0);
        QCOMPARE(texts, (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                     "Selecionar tudo"}));
    }

    // Every Windows family the forms name is drawn with its substitute.
    void fontsSubstituted() {
        ProgramRun run;
        QVERIFY(run.start());
        const QList<platform::FontSubstitution> substitutions = platform::fontSubstitutions();
        QCOMPARE(QFontInfo(FormCadCaps->font()).family(), QString("Liberation Sans"));           // MS Sans Serif
        QCOMPARE(QFontInfo(FormCadCaps->EditNome->font()).family(), QString("Liberation Sans")); // Arial
        QCOMPARE(QFontInfo(FormCadCaps->DBEdit1->font()).family(), QString("Liberation Sans"));  // Arial Rounded
        QVERIFY(QFontInfo(FormCadCaps->DBEdit1->font()).bold());
        QCOMPARE(QFontInfo(QFont("Candara")).family(), QString("Carlito"));
        // A 40-character description fits the description field.
        const QString typical = "Impatiens glandulifera flor rosa inglesa";
        QCOMPARE(typical.size(), 40);
        QVERIFY(FormCadCaps->DBEdit1->fontMetrics().horizontalAdvance(typical) < FormCadCaps->DBEdit1->width() - 8);
    }

    // The locked code, category and unit show their values in the disabled
    // grey at 4.5:1 or better against their own backgrounds, whatever the
    // screen colour.
    void lockedFieldsReadable_data() {
        QTest::addColumn<QString>("color");
        QTest::newRow("demo colour") << "16444380";
        QTest::newRow("button face") << "-2147483633";
        QTest::newRow("black") << "0";
        QTest::newRow("navy") << "8388608";
    }
    void lockedFieldsReadable() {
        QFETCH(QString, color);
        ProgramRun run;
        run.writeIni({ProgramRun::iniLine(ProgramRun::kServerLabel, QString()),
                      ProgramRun::iniLine(ProgramRun::kColorLabel, color)});
        QVERIFY(run.start());
        loginAsDemo();
        for (QWidget* w : {static_cast<QWidget*>(FormCadCaps->DBEdit50), static_cast<QWidget*>(FormCadCaps->DBCBGrupo),
                           static_cast<QWidget*>(FormCadCaps->DBEditUnid)}) {
            QVERIFY(!w->isEnabled());
            const QColor background = platform::disabledBackground(w);
            const bool button = qobject_cast<QComboBox*>(w) && !static_cast<QComboBox*>(w)->isEditable();
            const QColor text = w->palette().color(QPalette::Disabled, button ? QPalette::ButtonText : QPalette::Text);
            QVERIFY2(platform::contrastRatio(text, background) >= 4.5,
                     qPrintable(w->objectName() + ": " + text.name() + " on " + background.name()));
        }
    }
};

QUINTARA_GUI_TEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
