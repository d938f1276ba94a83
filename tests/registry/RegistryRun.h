/*
 * Test fixture that starts the program on a test database, logs in as DEMO and leaves the program
 * on the component panel. It also holds the helpers the registry tests share. The constructor
 * seeds the database before start(), then logs in only if the start succeeded, so each test checks
 * started before it touches the forms. con is a separate connection the tests use to read and
 * change the database behind the program's back.
 */
#pragma once
// The program logged in as the demo user, on the component panel.

#include "ProgramRun.h"
#include "UCadMatP.h"
#include "data/udm.h"
#include "dbcontrols/DBNavigator.h"
#include "sqlclient/SqlQuery.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

struct RegistryRun {
    explicit RegistryRun(TestDrive::Content main = TestDrive::Demo, const QString& setup = {}) : run(main) {
        con = TestDrive::mainConnection();
        // An Empty database gets a COTDOLAR row, a user and a workstation tied to DEMO, so the
        // login below has rows to work with. The user's values are stored exactly as given.
        if (main == TestDrive::Empty)
            TestDrive::execute(*con, QStringLiteral("insert into COTDOLAR values (5.25);\n"
                                                    "insert into USUARIOS (USUARIO, SENHA, ACESSO) values "
                                                    "('HKGKCKCC', 'KBJJJBIJ', 'SGSSSSSSSS');\n"
                                                    "insert into ESTACOES (ESTACAO, DATBASNAM, USUARIO) values "
                                                    "('01', 'base', 'DEMO')"));
        // The test's own SQL runs after those rows and before start(), so the program sees it from
        // its first query.
        if (!setup.isEmpty())
            TestDrive::execute(*con, setup);
        started = run.start();
        if (!started)
            return;
        // The login fields are filled and confirmed directly instead of being typed.
        FormCadCaps->EditNome->setText("DEMO");
        FormCadCaps->EditSenhaU->setText("1234");
        FormCadCaps->PainelLogin->ConfirmLogin();
    }

    void press(dbcontrols::DBNavigator::Button b) {
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(b), Qt::LeftButton);
    }
    QString value(const QString& sql) { return TestDrive::column(*con, sql).value(0, QStringLiteral("<none>")); }
    QStringList values(const QString& sql) { return TestDrive::column(*con, sql); }

    ProgramRun run;
    std::unique_ptr<sqlclient::Connection> con;
    bool started = false;
};

// The main window's button bar, which an open panel disables.
inline QList<QPushButton*> mainButtons() {
    // These five buttons are the ones the rule tests check for enabled or disabled while an edit
    // is open.
    return {FormCadCaps->botgradecomp, FormCadCaps->botsinonimos, FormCadCaps->BotPesqcomp, FormCadCaps->BotFichaTec,
            FormCadCaps->BotFecharComp};
}

inline bool mainButtonsEnabled() {
    for (QPushButton* b : mainButtons())
        if (!b->isEnabled())
            return false;
    return true;
}
