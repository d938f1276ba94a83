// Start-up and the main window's login state, through the real window: the
// configuration file, the connection check, the adjustment factor, the
// state the login starts from, and closing.

#include "GuiTestMain.h"
#include "ProgramRun.h"
#include "Startup.h"
#include "UCadMatP.h"
#include "access/SessionState.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "manual/UnitDOC.h"
#include "platform/UserName.h"
#include "platform/WindowsPath.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStyle>
#include <QTest>

// Every slot builds its own ProgramRun and then inspects the globals that start-up leaves behind
// (DM, DM2, FormCadCaps, Form2). A false result from start() means start-up stopped early.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // The configuration file is checked before either data module is created, so after this
    // failure both module pointers stay null and the main window never appears.
    void missingIniEndsBeforeAnyModule() {
        ProgramRun run;
        run.removeIni();
        QVERIFY(!run.start());
        QCOMPARE(run.recorder.texts(),
                 QStringList{QString::fromUtf8(
                     "Arquivo QUINTARA.INI não encontrado. Execute o programa Remoldex.exe para criá-lo.")});
        QVERIFY(run.recorder.programEnded());
        QVERIFY(DM == nullptr);
        QVERIFY(DM2 == nullptr);
        QVERIFY(!FormCadCaps->isVisible());
    }

    // When the server cannot be reached, the recorder holds exactly two entries. The first is the
    // connection failure, which quotes the configured address. The program also ends, and the main
    // window is neither shown nor activated.
    void unreachableServerEndsBeforeAnyWindow() {
        ProgramRun run;
        run.writeIni({ProgramRun::iniLine(ProgramRun::kServerLabel, "127.0.0.1/1")});
        QVERIFY(!run.start());
        QCOMPARE(run.recorder.entries().size(), 2);
        QVERIFY(run.recorder.entries()[0].text.startsWith(
            QString::fromUtf8("Não foi possível fazer a conexão com o servidor.\r\nCertique que o \"Ip: 127.0.0.1/1\"")));
        QVERIFY(run.recorder.programEnded());
        QVERIFY(!FormCadCaps->isVisible());
        QVERIFY(!FormCadCaps->activated());
    }

    // An error in a creation handler is reported and start-up goes on.
    void badColourIsReportedAndStartupGoesOn() {
        // "azul" is not a whole number, so the colour conversion reports one message. The data
        // module's database parameter and the login panel show that the rest of start-up still
        // ran.
        ProgramRun run;
        run.writeIni({ProgramRun::iniLine(ProgramRun::kColorLabel, "azul"),
                      ProgramRun::iniLine(ProgramRun::kServerLabel, "10.0.0.5")});
        QVERIFY(run.start());
        QCOMPARE(run.recorder.texts(), QStringList{QString::fromUtf8("'azul' não é um valor inteiro válido")});
        QCOMPARE(DM->sqlcon1.param("Database"), QString(":C:\\quintara\\dados\\quintara.bd")); // line after: unread
        QVERIFY(Form2 != nullptr && !Form2->isVisible());
        QVERIFY(FormCadCaps->PainelLogin->isVisible());
    }

    // A CaminhoGDS.txt that cannot be read (here a folder of that name): each
    // creation handler that reads it reports the error and stops before it
    // touches its connection; start-up goes on.
    void unreadableClientLibraryFile() {
        ProgramRun run;
        // Creating a directory at the file's path makes opening it fail with a "folder" error
        // instead of a missing-file one.
        const QString path = platform::localPath("c:\\quintara\\CaminhoGDS.txt");
        QVERIFY(QDir().mkpath(path));
        run.start();
        const QString expected = "Não foi possível abrir o arquivo \"" + path + QString::fromUtf8("\". o arquivo a abrir é uma pasta");
        // Both data modules read the file, so the same message comes twice. Only the first two
        // entries are compared.
        QCOMPARE(run.recorder.texts().mid(0, 2), (QStringList{expected, expected}));
        // Each module stops before touching its connection, so the vendor library keeps its
        // initial value and DM2's connection stays closed.
        QCOMPARE(DM->sqlcon1.vendorLib, QString("gds32.dll"));
        QCOMPARE(DM2->SQLConnection1.vendorLib, QString("gds32.dll"));
        QVERIFY(!DM2->SQLConnection1.connected());
        QVERIFY(!run.recorder.programEnded());
        QVERIFY(FormCadCaps->isVisible());
    }

    // An error while activation opens the components is reported and the
    // remaining steps do not run; the program goes on.
    void activationErrorIsReported() {
        ProgramRun run;
        // Dropping the table makes opening Componentes fail during activation. This produces
        // exactly one Error entry that names the table.
        TestDrive::mainConnection()->execute("drop table COMPONEN");
        QVERIFY(run.start());
        QCOMPARE(run.recorder.entries().size(), 1);
        QCOMPARE(run.recorder.entries()[0].kind, platform::MessageRecorder::Kind::Error);
        QVERIFY2(run.recorder.texts()[0].contains("COMPONEN"), qPrintable(run.recorder.texts()[0]));
        QVERIFY(FormCadCaps->isVisible());
        // The login panel stays hidden because the steps after the failing open are skipped. The
        // window itself stays up.
        QVERIFY(!FormCadCaps->PainelLogin->isVisible());
        QVERIFY(!run.recorder.programEnded());
    }

    // Each row runs one statement against COTDOLAR before start and gives the information message
    // expected, or an empty string when the login should go on. A missing row, zero and null are
    // refused. A negative value passes.
    void adjustmentFactor_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message");
        QTest::newRow("no row") << "delete from COTDOLAR"
                                << QString::fromUtf8(
                                       "Favor informar o Fator de Ajuste no módulo \"Tabelas\" antes de prosseguir.");
        QTest::newRow("zero") << "update COTDOLAR set COTDOLAR = 0"
                              << QString::fromUtf8(
                                     "Favor informar o Fator de Ajustre no módulo \"Tabelas\" antes de prosseguir.");
        QTest::newRow("null") << "update COTDOLAR set COTDOLAR = null"
                              << QString::fromUtf8(
                                     "Favor informar o Fator de Ajustre no módulo \"Tabelas\" antes de prosseguir.");
        QTest::newRow("negative: the login goes on") << "update COTDOLAR set COTDOLAR = -1.5" << QString();
    }
    void adjustmentFactor() {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        ProgramRun run;
        TestDrive::mainConnection()->execute(statement);
        QVERIFY(run.start());
        // In every row Componentes is either closed or the row expects no message. A refused
        // factor therefore never leaves the components open.
        QVERIFY(!DM->Componentes.active() || message.isEmpty());
        // The CotDolar data set is closed after the check whether the factor passed or not.
        QVERIFY(!DM2->CotDolar.active());
        if (message.isEmpty()) {
            QVERIFY(run.recorder.entries().isEmpty());
            QVERIFY(FormCadCaps->PainelLogin->isVisible());
            QVERIFY(DM->Componentes.active());
        } else {
            QCOMPARE(run.recorder.texts(), QStringList{message});
            QCOMPARE(run.recorder.entries()[0].kind, platform::MessageRecorder::Kind::Information);
            // A refused factor closes the main window, which ends the program.
            QVERIFY(!FormCadCaps->isVisible()); // closed: the program ends
            QVERIFY(!FormCadCaps->PainelLogin->isVisible());
        }
    }

    // Checks the window exactly as the login finds it: title, size, background colour, locked
    // controls, the panel's place, the prefilled user name, focus and the cancel button.
    void loginStateRightAfterStartup() {
        ProgramRun run;
        QVERIFY(run.start());
        TFormCadCaps* f = FormCadCaps;
        QCOMPARE(f->windowTitle(), QString("  Cadastro de Florais"));
        QCOMPARE(f->size(), QSize(800, 600));
        QCOMPARE(f->palette().color(QPalette::Window), QColor(220, 235, 250));
        // The five main buttons stay disabled until a login succeeds. The object name in the
        // failure message shows which one was enabled.
        for (QWidget* b : {f->botgradecomp, f->botsinonimos, f->BotPesqcomp, f->BotFichaTec, f->BotFecharComp})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!f->DBNavigator1->isEnabled());
        QVERIFY(!f->DBEdit1->isEnabled());
        QVERIFY(!f->DBEdit2->isEnabled()); // the fields are locked
        QVERIFY(f->DBEdit14->isEnabled());
        QVERIFY(!f->PainelComponentes->isVisible());
        QVERIFY(f->PainelLogin->isVisible());
        QCOMPARE(f->PainelLogin->geometry(), QRect(152, 109, 331, 130));
        // The name field and the session both take the platform user name that the test run sets
        // up.
        QCOMPARE(f->EditNome->text(), QString("joana"));
        QCOMPARE(SessionState.userName, QString("joana"));
        // QTRY_COMPARE is used because focus reaches the name field only after pending events are
        // processed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->EditNome));
        // Because BotCancSenha is the window's cancel button, Esc in any field presses it.
        QCOMPARE(dbcontrols::cancelButton(f), static_cast<QAbstractButton*>(f->BotCancSenha));
        QVERIFY(DM->Componentes.active());
        // Only the 49 floral rows of the test database are loaded.
        QCOMPARE(DM->Componentes.recordCount(), 49); // the demo's floral rows only
        QVERIFY(!DM2->CotDolar.active());

        // Esc presses "Cancela": the window closes with its data sets.
        QTest::keyClick(f->EditNome, Qt::Key_Escape);
        // Cancelling closes the window and its components data set, and records no message.
        QVERIFY(!f->isVisible());
        QVERIFY(!f->PainelLogin->isVisible());
        QVERIFY(!DM->Componentes.active());
        QVERIFY(run.recorder.entries().isEmpty());
    }

    // The window's first frame is the login panel, painted before the
    // activation reads the components, so it never stands blank while a large
    // registry is read; the activation leaves the same picture.
    void loginPanelPaintedBeforeTheRowsAreRead() {
        // What the first frame of the login panel showed.
        struct FirstFrame : QObject {
            // registryShown starts true, so if no paint ever arrives, the later check on it fails
            // instead of passing by default.
            bool painted = false, registryShown = true;
            QString name;
            QColor color;
            bool eventFilter(QObject*, QEvent* e) override {
                // Only the first paint is recorded. Later repaints leave the snapshot untouched.
                if (e->type() == QEvent::Paint && !painted) {
                    painted = true;
                    registryShown = FormCadCaps->PainelComponentes->isVisible();
                    name = FormCadCaps->EditNome->text();
                    color = FormCadCaps->palette().color(QPalette::Window);
                }
                // Returning false lets the panel paint normally. The filter only observes.
                return false;
            }
        } frame;
        ProgramRun run;
        // The objects are created without run.start() so that the filter and the afterOpen hook
        // are in place before show() starts the activation.
        QVERIFY(CreateApplicationObjects());
        FormCadCaps->PainelLogin->installEventFilter(&frame);
        bool paintedAtOpen = false;
        // Records whether the panel had already painted at the moment the components data set
        // finished opening.
        DM->Componentes.afterOpen = [&](sqlclient::ClientDataSet&) { paintedAtOpen = frame.painted; };
        FormCadCaps->show();
        // Waits up to 10 seconds for the activation to run after the window is shown.
        QVERIFY(QTest::qWaitFor([] { return FormCadCaps->activated(); }, 10000));
        QVERIFY(paintedAtOpen);
        QVERIFY(!frame.registryShown);
        QCOMPARE(frame.color, QColor(220, 235, 250));
        QVERIFY(!frame.name.isEmpty());
        // The activation leaves the picture of the first frame.
        QVERIFY(FormCadCaps->PainelLogin->isVisible());
        QVERIFY(!FormCadCaps->PainelComponentes->isVisible());
        QCOMPARE(FormCadCaps->EditNome->text(), frame.name);
        QCOMPARE(FormCadCaps->palette().color(QPalette::Window), frame.color);
        QVERIFY(DM->Componentes.active());
    }

    void loginPanelInPlace() {
        ProgramRun run;
        QVERIFY(run.start());
        // The geometries are relative to PainelLogin, the children's parent.
        const QList<QPair<QString, QRect>> places{
            {"Bevel10", {10, 33, 234, 89}},    {"EditNome", {63, 48, 166, 24}},   {"EditSenhaU", {63, 80, 73, 24}},
            {"BotOkSenha", {250, 47, 69, 25}}, {"BotCancSenha", {250, 76, 69, 25}}};
        // A missing child fails with its name. A misplaced one fails on its rectangle.
        for (const auto& [name, rect] : places) {
            auto* w = FormCadCaps->PainelLogin->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            QCOMPARE(w->geometry(), rect);
        }
        QCOMPARE(FormCadCaps->PainelLogin->findChild<QLabel*>("Label216")->pos(), QPoint(18, 51));
        QCOMPARE(FormCadCaps->PainelLogin->findChild<QLabel*>("Label217")->pos(), QPoint(17, 82));
        QCOMPARE(FormCadCaps->PainelLogin->Panel48->text(), QString::fromUtf8("Identificação do Usuário"));
        QCOMPARE(FormCadCaps->BotOkSenha->text(), QString("OK"));
        QCOMPARE(FormCadCaps->BotCancSenha->text(), QString("Cancela"));
        // The password shows '#' for every character.
        QCOMPARE(FormCadCaps->EditSenhaU->echoMode(), QLineEdit::Password);
        // The mask character comes from the style hint for the field itself, since QLineEdit has
        // no property of its own for it.
        QCOMPARE(QChar(FormCadCaps->EditSenhaU->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr,
                                                                      FormCadCaps->EditSenhaU)),
                 QChar(u'#'));
        // Tab from the name field goes straight to the password field.
        QCOMPARE(FormCadCaps->EditNome->nextInFocusChain(), static_cast<QWidget*>(FormCadCaps->EditSenhaU));
    }

    // A user name of up to 49 characters is shown as it is. At 50 or more the name field is left
    // empty rather than cut.
    void windowsUserName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("49 characters") << QString(49, u'u') << QString(49, u'u');
        QTest::newRow("50 characters") << QString(50, u'u') << QString();
        QTest::newRow("60 characters") << QString(60, u'u') << QString();
    }
    void windowsUserName() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ProgramRun run;
        platform::setUserNameForTests(name);
        QVERIFY(run.start());
        QCOMPARE(FormCadCaps->EditNome->text(), shown);
    }

    // The colour value is read as 0x00BBGGRR. Decimal 255 is 0x0000FF, which is pure red, while
    // $00FF0000 puts 255 in the blue byte. With no colour line the value is 0, black.
    void screenColour_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QColor>("color");
        QTest::newRow("no colour line: black") << QStringList{ProgramRun::iniLine(ProgramRun::kServerLabel, "")}
                                               << QColor(Qt::black);
        QTest::newRow("hexadecimal, blue in the high byte")
            << QStringList{ProgramRun::iniLine(ProgramRun::kColorLabel, "$00FF0000")} << QColor(0, 0, 255);
        QTest::newRow("decimal") << QStringList{ProgramRun::iniLine(ProgramRun::kColorLabel, "255")} << QColor(255, 0, 0);
    }
    void screenColour() {
        QFETCH(QStringList, lines);
        QFETCH(QColor, color);
        ProgramRun run;
        run.writeIni(lines);
        QVERIFY(run.start());
        QCOMPARE(FormCadCaps->palette().color(QPalette::Window), color);
        // The components panel takes the same colour as the window, so both must match.
        QCOMPARE(FormCadCaps->PainelComponentes->palette().color(QPalette::Window), color);
    }

    void closingLeavesTheDataSetsClosed() {
        ProgramRun run;
        QVERIFY(run.start());
        // Closing the window closes both data sets, even though CotDolar was already closed after
        // the factor check.
        FormCadCaps->close();
        QVERIFY(!DM->Componentes.active());
        QVERIFY(!DM2->CotDolar.active());
        // Closing again (the close box after "Fechar") changes nothing.
        FormCadCaps->FormClose();
        QVERIFY(!DM->Componentes.active());
    }

    void mainButtonRoutines() {
        ProgramRun run;
        QVERIFY(run.start());
        // Disabling and then enabling again must restore each button with its caption. The '&'
        // marks the access key.
        FormCadCaps->DisableMainButtons();
        FormCadCaps->EnableMainButtons();
        const QStringList captions{"&Tabela", QString::fromUtf8("Si&nônimos"), "Pes&quisar",
                                   QString::fromUtf8("Fic&ha Técnica"), "&Fechar"};
        const QList<QPushButton*> buttons{FormCadCaps->botgradecomp, FormCadCaps->botsinonimos, FormCadCaps->BotPesqcomp,
                                          FormCadCaps->BotFichaTec, FormCadCaps->BotFecharComp};
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(buttons[i]->isEnabled());
            QCOMPARE(buttons[i]->text(), captions[i]);
        }
    }
};

QUINTARA_GUI_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
