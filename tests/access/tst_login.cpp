// The login panel through the real window, and the workstation selection:
// every message by its exact text, focus moves and the state left behind.

#include "GuiTestMain.h"
#include "ProgramRun.h"
#include "UCadMatP.h"
#include "access/SessionState.h"
#include "access/UChKProt.h"
#include "data/udm.h"
#include "dbcontrols/ButtonRoles.h"
#include "platform/Win1252.h"
#include "sqlclient/Connection.h"
#include "sqlclient/SqlQuery.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString kNoWorkstationStart = QString::fromUtf8("Não foi possível selecionar uma área de trabalho para o usuário \"");

// Full text of the message shown when no workstation matches the user. It names the user twice and
// uses \r as the line break; it is compared exactly, so every space and break counts.
QString noWorkstation(const QString& user) {
    return kNoWorkstationStart + user +
           QString::fromUtf8("\". \r\rCausas prováveis: \r\r  1) Na tabela \"Estacoes.db\" não foi incluída uma "
                             "estação para o usuário \"") +
           user +
           QString::fromUtf8("\".\r     Obs: Criar também a área de trabalho física (pasta C:\\Quintara\\InterfacXX) "
                             "para este usuário.\r  --> Favor contactar o suporte técnico da VEX SISTEMAS <--");
}

// Stores name and password through EncodeCredential, in the form the login looks them up, and
// stores the access string as given.
void addUser(sqlclient::Connection& con, const QString& name, const QString& password, const QString& access) {
    con.execute("insert into USUARIOS (USUARIO, SENHA, ACESSO) values ('" + EncodeCredential(name) + "', '" +
                EncodeCredential(password) + "', '" + access + "')");
}

QString column(sqlclient::Connection& con, const QString& sql) {
    return TestDrive::column(con, sql).value(0, QStringLiteral("<none>"));
}

} // namespace

// Drives the login through the window's widgets. After each step it checks the recorded message
// texts, the focused widget and SessionState.
class TestLogin : public QObject {
    Q_OBJECT

private:
    // A fresh program run for each test, created in init and destroyed in cleanup.
    std::unique_ptr<ProgramRun> run;
    // The test's own connection to the main database, used to seed and read rows beside the
    // program.
    std::unique_ptr<sqlclient::Connection> con;

    // Presses Return in the name field and then in the password field. Between the two it checks
    // that focus moved and the name was upper-cased, so every test that logs in also covers these
    // steps.
    void login(const QString& name, const QString& password) {
        TLoginPanel* p = FormCadCaps->PainelLogin;
        p->EditNome->setFocus();
        p->EditNome->clear();
        QTest::keyClicks(p->EditNome, name);
        QTest::keyClick(p->EditNome, Qt::Key_Return); // moves on to the password
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->EditSenhaU));
        QCOMPARE(p->EditNome->text(), platform::asciiUpper(name)); // upper-cased on exit
        p->EditSenhaU->clear();
        QTest::keyClicks(p->EditSenhaU, password);
        QTest::keyClick(p->EditSenhaU, Qt::Key_Return);
    }

private slots:
    void init() {
        run = std::make_unique<ProgramRun>();
        con = TestDrive::mainConnection();
        addUser(*con, "ANA", "SENHA", "xD");         // 'D' - 3 = 'A'
        addUser(*con, "BIA", "SENHA", "xD");         // admits A..., not B...
        addUser(*con, "^CIRCUNFLEXO", "X", "Ya");    // 'a' - 3 = '^'
        addUser(*con, "CURTO", "X", "C");            // one character: nobody
        addUser(*con, "MARIAAPARECIDAS", "SENHA", "xP"); // encodes to all 30 letters of USUARIO
        // Workstation 02 is stored under lower-case 'ana', so a login as ANA finds it only if the
        // lookup ignores case.
        con->execute("insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO, EMUSO) values "
                     "('02', 'C:\\quintara\\dados\\quintara.bd', 'ana', 'N')");
        // Workstation 03 leaves EMUSO unset.
        con->execute("insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO) values ('03', 'x', '^CIRCUNFLEXO')");
        // The program starts only after the rows above are in place.
        QVERIFY(run->start());
    }
    void cleanup() {
        // Fails the test when the recorder holds anything the test did not expect; the connection
        // is dropped before the program run.
        QVERIFY(run->recorder.unexpected().isEmpty());
        con.reset();
        run.reset();
    }

    // Each row gives the typed name and password, the single message expected, the object name of
    // the widget that must hold focus, and the access string SessionState must keep.
    void refusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("access");
        // An unknown user is named upper-cased in the message, and focus returns to the name
        // field.
        QTest::newRow("unknown user") << "fulano" << "1234" << QString::fromUtf8("Usuário FULANO não autorizado")
                                      << "EditNome" << "";
        // A wrong password for a known user keeps focus on the password field.
        QTest::newRow("wrong password") << "demo" << "4321" << "Senha incorreta. Tente novamente." << "EditSenhaU" << "";
        // BIA's access string admits only names starting with A, so the right password is still
        // refused.
        QTest::newRow("access rule refuses") << "bia" << "senha" << QString::fromUtf8("Usuário BIA não autorizado")
                                             << "EditNome" << "xD";
        // An access string with no second character admits nobody.
        QTest::newRow("one-character access string") << "curto" << "x"
                                                     << QString::fromUtf8("Usuário CURTO não autorizado") << "EditNome"
                                                     << "C";
        // EncodeCredential returns an empty string for 32 characters or more, and that must count
        // as a wrong password.
        QTest::newRow("password of 32 characters") << "demo" << QString(32, u'1') << "Senha incorreta. Tente novamente."
                                                   << "EditSenhaU" << "";
        // Its encoding is longer than the column: cut to the column, it
        // would be MARIAAPARECIDAS's, whose password it would pass.
        QTest::newRow("name of 16 characters, longer than the column")
            << "mmariaaparecidas" << "senha" << QString::fromUtf8("Usuário MMARIAAPARECIDAS não autorizado") << "EditNome"
            << "";
        // A 32-character name is refused and shown whole in the message.
        QTest::newRow("name of 32 characters") << QString(32, u'd') << "1234"
                                               << QString::fromUtf8("Usuário ") + QString(32, u'D') +
                                                      QString::fromUtf8(" não autorizado")
                                               << "EditNome" << "";
    }
    void refusals() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(QString, access);
        // Every refusal must leave exactly one message, the login panel showing, the components
        // panel hidden and the Usuarios dataset closed.
        login(name, password);
        QCOMPARE(run->recorder.texts(), QStringList{message});
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        QVERIFY(!SessionState.loggedIn);
        QCOMPARE(SessionState.accessString, access); // kept after a refused access rule
        QVERIFY(FormCadCaps->PainelLogin->isVisible());
        QVERIFY(!FormCadCaps->PainelComponentes->isVisible());
        QVERIFY(!DM->Usuarios.active());
        // The typed texts stay for another try.
        QCOMPARE(FormCadCaps->PainelLogin->EditSenhaU->text(), password);
    }

    void emptyName() {
        FormCadCaps->PainelLogin->EditNome->clear();
        // OK with an empty name stops before any lookup, so Usuarios is never opened.
        QTest::mouseClick(FormCadCaps->PainelLogin->BotOkSenha, Qt::LeftButton);
        QCOMPARE(run->recorder.texts(), QStringList{QString::fromUtf8("Não foi informado o Nome do Usuário.")});
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->EditNome));
        QVERIFY(!DM->Usuarios.active());
    }

    // Name and password in either case name the same user; the access rule
    // works on character codes.
    void admitted_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("caption");
        // DEMO's workstation 01 is not added by init; noWorkstationEndsTheProgram deletes it.
        QTest::newRow("demo, lower case") << "demo" << "1234"
                                          << QString::fromUtf8("  CAD. DE FLORAIS  -  Usuário: \"DEMO\"   Estação: 01");
        // Mixed case in both fields still admits ANA and finds workstation 02, stored in lower
        // case.
        QTest::newRow("mixed case") << "Ana" << "SeNhA"
                                    << QString::fromUtf8("  CAD. DE FLORAIS  -  Usuário: \"ANA\"   Estação: 02");
        // The access string 'Ya' admits a name starting with '^', as worked out in init.
        QTest::newRow("'a' admits '^'") << "^circunflexo" << "x"
                                        << QString::fromUtf8(
                                               "  CAD. DE FLORAIS  -  Usuário: \"^CIRCUNFLEXO\"   Estação: 03");
    }
    void admitted() {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, caption);
        login(name, password);
        // A successful login records no message at all.
        QCOMPARE(run->recorder.texts(), QStringList{});
        TFormCadCaps* f = FormCadCaps;
        QVERIFY(SessionState.loggedIn);
        QCOMPARE(SessionState.userName, platform::asciiUpper(name));
        QCOMPARE(f->windowTitle(), caption);
        QVERIFY(f->PainelComponentes->isVisible());
        QVERIFY(!f->PainelLogin->isVisible());
        // The password field is emptied once the login succeeds.
        QCOMPARE(f->EditSenhaU->text(), QString());
        QVERIFY(f->DBNavigator1->isEnabled());
        QVERIFY(f->DBEdit1->isEnabled());
        QVERIFY(!f->DBEdit2->isEnabled()); // browsing: the fields stay locked
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->DBEdit1));
        for (QWidget* b : {f->botgradecomp, f->botsinonimos, f->BotPesqcomp, f->BotFichaTec, f->BotFecharComp})
            QVERIFY(b->isEnabled());
        QCOMPARE(dbcontrols::cancelButton(f), static_cast<QAbstractButton*>(f->BotFecharComp));
        // The login datasets are closed again once the session is open.
        QVERIFY(!DM->Usuarios.active());
        QVERIFY(!DM->Estacoes.active());
    }

    // The demo user browses the floral components with the navigator.
    void browseAfterLogin() {
        // Logging in opens the components on the first record, so Next lands on record 2.
        login("demo", "1234");
        TFormCadCaps* f = FormCadCaps;
        const QString first = f->DBEdit1->text();
        QVERIFY(!first.isEmpty());
        QTest::mouseClick(f->DBNavigator1->button(dbcontrols::DBNavigator::Button::Next), Qt::LeftButton);
        QCOMPARE(DM->Componentes.recNo(), 2);
        QVERIFY(f->DBEdit1->text() != first);
        // First and Prior become enabled once the cursor leaves the first record.
        QVERIFY(f->DBNavigator1->button(dbcontrols::DBNavigator::Button::First)->isEnabled());
        QVERIFY(f->DBNavigator1->button(dbcontrols::DBNavigator::Button::Prior)->isEnabled());
        // DBEdit50 follows the current record's CODIGO field.
        QCOMPARE(f->DBEdit50->text(), DM->ComponentesCODIGO->asString());
        QTest::mouseClick(f->DBNavigator1->button(dbcontrols::DBNavigator::Button::Last), Qt::LeftButton);
        // Last moves to the final record, whose number equals the record count.
        QCOMPARE(DM->Componentes.recNo(), DM->Componentes.recordCount());
    }

    void storedPasswordLongerThan20Letters() {
        // Widens SENHA so that a stored value longer than 20 letters fits. The encoded "1234" is 8
        // letters; with 14 more it is 22.
        con->execute("alter table USUARIOS alter SENHA type varchar(40)");
        con->execute("update USUARIOS set SENHA = '" + EncodeCredential("1234") + QString(14, u'A') +
                     "' where USUARIO = '" + EncodeCredential("DEMO") + "'");
        // The typed password matches only a prefix of the stored value and must be refused, so the
        // comparison takes the whole stored value.
        login("demo", "1234");
        QCOMPARE(run->recorder.texts(), QStringList{"Senha incorreta. Tente novamente."});
    }

    void escapeBeforeAndAfterLogin() {
        // Escape in the name field before any login closes the window without opening the
        // components.
        QTest::keyClick(FormCadCaps->EditNome, Qt::Key_Escape);
        QVERIFY(!FormCadCaps->isVisible());
        QVERIFY(!FormCadCaps->PainelLogin->isVisible());
        QVERIFY(!DM->Componentes.active());
    }
    void escapeAfterLogin() {
        login("demo", "1234");
        // After login, Escape in a data field closes the window and the components dataset.
        QTest::keyClick(FormCadCaps->DBEdit1, Qt::Key_Escape);
        QVERIFY(!FormCadCaps->isVisible());
        QVERIFY(!DM->Componentes.active());
    }

    void workstationMarkedInUse() {
        // One second back, to allow for the seconds-only moment stored.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        login("ana", "senha");
        QCOMPARE(SessionState.workstation, QString("02"));
        // Logging in marks the chosen workstation as in use.
        QCOMPARE(column(*con, "select EMUSO from ESTACOES where ESTACAO = '02'"), QString("S"));
        const QString activity = column(*con, "select ATCAIXA from ESTACOES where ESTACAO = '02'");
        // ATCAIXA must hold exactly this text, with a two-digit year.
        const QRegularExpression form("^Ultima atividade: (\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d)$");
        const auto m = form.match(activity);
        QVERIFY2(m.hasMatch(), qPrintable(activity));
        // Qt reads a two-digit year "yy" as 19xx, so a century is added before comparing with the
        // present.
        const QDateTime at = QDateTime::fromString(m.captured(1), "dd/MM/yy HH:mm:ss").addYears(100);
        // The stored moment must fall within a second either side of the login.
        QVERIFY2(at >= before && at <= QDateTime::currentDateTime().addSecs(1), qPrintable(activity));
    }

    void threeCharacterWorkstation() {
        con->execute("update ESTACOES set ESTACAO = 'ABC' where ESTACAO = '02'");
        login("ana", "senha");
        // Only the first two characters of the code are kept in the session and shown in the
        // caption.
        QCOMPARE(SessionState.workstation, QString("AB"));
        QVERIFY(FormCadCaps->windowTitle().endsWith(QString::fromUtf8("   Estação: AB")));
    }

    // Several rows for one user: the first the database delivers is used,
    // and only that one is marked in use.
    void severalWorkstationsTheFirstIsUsed() {
        // Replaces ANA's workstation with two rows that spell the name in different cases, 09
        // inserted first.
        con->execute("delete from ESTACOES where ESTACAO = '02'");
        con->execute("insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO, EMUSO) values ('09', 'nove', 'ANA', 'N')");
        con->execute("insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO, EMUSO) values ('04', 'quatro', 'Ana', 'N')");
        // Asks the database which row the program's unordered filter returns first, and checks
        // that it is 09 before the test relies on it.
        const QString first =
            column(*con, "select ESTACAO from ESTACOES where upper(USUARIO) = 'ANA'"); // the program's own filter
        QCOMPARE(first, QString("09"));
        login("ana", "senha");
        QCOMPARE(run->recorder.texts(), QStringList{});
        QCOMPARE(SessionState.workstation, first);
        // Ordered by code: only 09 was set to 'S', and 04 keeps 'N'.
        QCOMPARE(TestDrive::column(*con, "select ESTACAO || EMUSO from ESTACOES where upper(USUARIO) = 'ANA' "
                                         "order by ESTACAO"),
                 (QStringList{"04N", "09S"}));
    }

    // Enter on a focused "OK" or "Cancela" presses it, as Space does.
    void enterOnAFocusedButton() {
        TLoginPanel* p = FormCadCaps->PainelLogin;
        p->EditNome->setText("demo");
        p->EditSenhaU->setText("1234");
        p->EditNome->setFocus();
        // Tab moves from the name to the password, then to OK.
        QTest::keyClick(p->EditNome, Qt::Key_Tab);
        QTest::keyClick(p->EditSenhaU, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->BotOkSenha));
        // Return on the focused OK logs in with the texts already set.
        QTest::keyClick(p->BotOkSenha, Qt::Key_Return);
        QVERIFY(SessionState.loggedIn);
        QVERIFY(!p->isVisible());
    }
    void enterOnAFocusedCancel() {
        TLoginPanel* p = FormCadCaps->PainelLogin;
        p->BotOkSenha->setFocus();
        QTest::keyClick(p->BotOkSenha, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(p->BotCancSenha));
        // Keypad Enter, sent with KeypadModifier, must press the focused Cancel, closing the
        // window without a login.
        QTest::keyClick(p->BotCancSenha, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!FormCadCaps->isVisible());
        QVERIFY(!SessionState.loggedIn);
    }

    void noWorkstationEndsTheProgram() {
        con->execute("delete from ESTACOES where USUARIO = 'DEMO'");
        login("demo", "1234");
        // Two messages in this order: the long explanation, then the short one naming the user.
        QCOMPARE(run->recorder.texts(),
                 (QStringList{noWorkstation("DEMO"),
                              QString::fromUtf8("Não foi identificada uma área de trabalho para o usuáro DEMO")}));
        QVERIFY(!FormCadCaps->isVisible());
        QVERIFY(!DM->Componentes.active());
        QCOMPARE(SessionState.workstation, QString());
    }

    void emptyDatabaseNameEndsTheProgram() {
        // DEMO's row is found but names no database.
        con->execute("update ESTACOES set DATBASNAM = '' where USUARIO = 'DEMO'");
        login("demo", "1234");
        // Only the short message appears, since a row was found.
        QCOMPARE(run->recorder.texts(),
                 QStringList{QString::fromUtf8("Não foi identificada uma área de trabalho para o usuáro DEMO")});
        QCOMPARE(SessionState.workstation, QString("01")); // marked as in step 6
        // The row was marked in use before the empty database name ended the program.
        QCOMPARE(column(*con, "select EMUSO from ESTACOES where ESTACAO = '01'"), QString("S"));
        QVERIFY(!FormCadCaps->isVisible());
    }

    // Called directly: names no stored credential could hold.
    void selectWorkstationDirectly_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("stored");
        // A 60-character name stored in lower case is matched regardless of case and shown whole
        // in the caption.
        QTest::newRow("60 characters, shown whole") << QString(60, u'M') << QString(60, u'm');
        // A quote in the name must reach the lookup as part of the value.
        QTest::newRow("a quote in the name") << "D'ARC" << "d'arc";
    }
    void selectWorkstationDirectly() {
        QFETCH(QString, user);
        QFETCH(QString, stored);
        // The seeding insert doubles the quote itself, so its literal holds the name.
        con->execute("insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO) values ('09', 'base', '" +
                     QString(stored).replace("'", "''") + "')");
        // Sets the user directly, with no password check.
        SessionState.setUserName(user);
        // SelectWorkstation returns the row's DATBASNAM and fills the caption and the name field.
        QCOMPARE(FormCadCaps->PainelLogin->SelectWorkstation(), QString("base"));
        QCOMPARE(FormCadCaps->windowTitle(),
                 QString::fromUtf8("  CAD. DE FLORAIS  -  Usuário: \"") + user + QString::fromUtf8("\"   Estação: 09"));
        QCOMPARE(FormCadCaps->EditNome->text(), user);
        // Changing only the last character must find no row, because the match is on the whole
        // name.
        const QString other = user.left(user.size() - 1) + "X";
        SessionState.setUserName(other);
        // The empty result comes with the long no-workstation message naming the changed user.
        QCOMPARE(FormCadCaps->PainelLogin->SelectWorkstation(), QString());
        QCOMPARE(run->recorder.texts(), QStringList{noWorkstation(other)});
    }

    // A refused in-use mark is reported; the login goes on.
    void inUseMarkRefused() {
        con->execute("create exception E_ESTACAO 'estacao bloqueada'");
        // The before-update trigger raises the exception, so every update of ESTACOES fails, the
        // in-use mark included.
        con->execute("create trigger T_ESTACAO for ESTACOES before update as begin exception E_ESTACAO; end");
        login("demo", "1234");
        // Exactly one message, carrying the exception's text.
        QCOMPARE(run->recorder.texts().size(), 1);
        QVERIFY2(run->recorder.texts()[0].contains("estacao bloqueada"), qPrintable(run->recorder.texts()[0]));
        // The login still completes, on workstation 01.
        QVERIFY(SessionState.loggedIn);
        QVERIFY(FormCadCaps->isVisible());
        QVERIFY(FormCadCaps->PainelComponentes->isVisible());
        QCOMPARE(SessionState.workstation, QString("01"));
    }
};

QUINTARA_GUI_TEST_MAIN(TestLogin)
#include "tst_login.moc"
