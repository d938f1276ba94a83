// The record rules against the database, driven through the navigator and
// the fields as a user would: codes, defaults, the blank check, writing at
// once, the synonym cascade and reload, and the faults built soundly.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "access/SessionState.h"
#include "platform/Abort.h"

using Button = dbcontrols::DBNavigator::Button;

class TestComponentRules : public QObject {
    Q_OBJECT

private:
    // Insert with the navigator, type a description, post with the navigator.
    static void insertComponent(RegistryRun& r, const QString& description) {
        // Insert gives the new row its code and puts the focus in the description, checked next,
        // so the typed keys land there.
        r.press(Button::Insert);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        QTest::keyClicks(FormCadCaps->DBEdit1, description);
        // Posting through the navigator takes the same path as a user, so the post-time rules run.
        r.press(Button::Post);
    }

private slots:
    void firstCodeWithEveryDefault() {
        RegistryRun r(TestDrive::Empty);
        QVERIFY(r.started);
        // In the Empty database the first code is 000001, and every other column takes its
        // default.
        insertComponent(r, "agrimony");
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        // Every column is joined with '|' into one string, so a single comparison covers all the
        // defaults: group FLO, units gts, the three factors and the density at 1, GRUPOF S, the
        // flags N and CONTROLADA Não. The description is stored capitalised as Agrimony.
        QCOMPARE(r.value("select CODIGO || '|' || COMPONENTE || '|' || GRUPO || '|' || UNID || '|' || UNID_VENDA || '|' "
                         "|| DIVISORUNID || '|' || USAR_FORMPRECO || '|' || FATORCORRECAO || '|' || FATORDILUICAO || "
                         "'|' || DENSIDADE || '|' || GRUPOF || '|' || USOCONTINUO || '|' || USAEXCIPIENTE || '|' || "
                         "CONTROLADA from COMPONEN"),
                 QString::fromUtf8("000001|Agrimony|FLO|gts|gts|1.00000000|N|1.00000000|1.00000000|1.00000000|S|N|N|Não"));
        // Columns without a default stay null; one count covers all four at once.
        QCOMPARE(r.value("select count(*) from COMPONEN where CUSTOUNITUS is null and FICHATECNICA is null and "
                         "GRUPOPRECO is null and VALIDADE is null"),
                 QString("1"));
        // Back to browsing, the change applied.
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
        // No change is pending after the post: it was written to the database straight away.
        QCOMPARE(DM->Componentes.changeCount(), 0);
    }

    void nextCode_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("expected");
        // Codes of every group count: the highest is 000120 in MP, so the next is 000121 even
        // though FLO's highest is 000007.
        QTest::newRow("every group counts")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000007', 'Aspen', 'FLO');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000120', 'Acido', 'MP')"
            << "000121";
        // As text, '99999' sorts after '100000'; as numbers 100000 is higher, which gives 100001.
        QTest::newRow("compared as numbers")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('99999', 'A', 'FLO');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('100000', 'B', 'FLO')"
            << "100001";
        // 'A10' is ignored, so 000005 is the highest code and 000006 follows.
        QTest::newRow("codes not made of digits do not count")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000005', 'A', 'FLO');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('A10', 'B', 'MP')"
            << "000006";
        // '0000999' counts as 999 and beats 500. The result is padded to six digits: 999 + 1 gives
        // 001000.
        QTest::newRow("leading zeros do not count")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('0000999', 'A', 'MP');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000500', 'B', 'FLO')"
            << "001000";
        // No code is made of digits alone ('12 3' has a space), so numbering starts at 000001.
        QTest::newRow("only codes not made of digits")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('A10', 'A', 'MP');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('12 3', 'B', 'FLO')"
            << "000001";
        // The 19-digit code is passed over as if it did not exist, so 000041 gives 000042.
        QTest::newRow("more than eighteen digits do not count")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('1234567890123456789', 'A', 'MP');\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000041', 'B', 'FLO')"
            << "000042";
        // A code longer than six digits is neither padded nor cut: 1234567 gives 1234568.
        QTest::newRow("seven digits written in full")
            << "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('1234567', 'A', 'FLO')" << "1234568";
    }
    void nextCode() {
        QFETCH(QString, setup);
        QFETCH(QString, expected);
        RegistryRun r(TestDrive::Empty, setup);
        QVERIFY(r.started);
        r.press(Button::Insert);
        // The proposed code shows in DBEdit50 right after Insert, before anything is typed.
        QCOMPARE(FormCadCaps->DBEdit50->text(), expected);
        QTest::keyClicks(FormCadCaps->DBEdit1, "Novo");
        r.press(Button::Post);
        // The posted row is stored under exactly the code that was proposed.
        QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + expected + "'"), QString("Novo"));
    }

    // Blanks only: the post is refused and the row discarded.
    void blankDescriptionCancels() {
        RegistryRun r;
        QVERIFY(r.started);
        const int before = DM->Componentes.recordCount();
        r.press(Button::Insert);
        // Three blanks make the description non-empty, so the check on leaving lets it pass, but
        // the blank check at post refuses it.
        QTest::keyClicks(FormCadCaps->DBEdit1, "   ");
        r.press(Button::Post);
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("Descrição e/ou Código em branco. Cadastro será Cancelado.")});
        // The inserted row is discarded: the data set is back in Browse, and the counts in the
        // data set and in the database are as before.
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
        QCOMPARE(DM->Componentes.recordCount(), before);
        // The data set shows only FLO rows, so the table's FLO count must match its count.
        QCOMPARE(r.value("select count(*) from COMPONEN where GRUPO = 'FLO'"), QString::number(before));
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
    }

    // An empty description keeps the focus: the navigator's post never
    // comes; a post from elsewhere is refused.
    void emptyDescriptionKeepsTheFocus() {
        RegistryRun r;
        QVERIFY(r.started);
        const int before = DM->Componentes.recordCount();
        r.press(Button::Insert);
        // The click takes the focus from the empty description, and the check on leaving refuses
        // that first, so the data set stays in Insert.
        r.press(Button::Post);
        QCOMPARE(r.run.recorder.texts(), QStringList{QString::fromUtf8("Favor digitar a Descrição do Produto.")});
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Insert);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        // Cleared so the next comparison sees only the message of the direct post.
        r.run.recorder.clear();
        // Called directly, post runs the blank check, which shows its message and throws
        // platform::Abort. Afterwards the count is as before and the Close button is enabled
        // again.
        QVERIFY_THROWS_EXCEPTION(platform::Abort, DM->Componentes.post());
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("Descrição e/ou Código em branco. Cadastro será Cancelado.")});
        QCOMPARE(DM->Componentes.recordCount(), before);
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
    }

    void editWritesAtOnce() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        r.press(Button::Edit);
        QVERIFY(FormCadCaps->DBEdit2->isEnabled()); // unlocked
        // While editing, the Close button is disabled.
        QVERIFY(!FormCadCaps->BotFecharComp->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        FormCadCaps->DBEdit1->selectAll();
        // 'FLOR DE LÓTUS' is stored as 'Flor de lotus': capitalised, and with the accent removed.
        QTest::keyClicks(FormCadCaps->DBEdit1, QString::fromUtf8("FLOR DE LÓTUS"));
        r.press(Button::Post);
        // The database already holds the change right after the post, with no further step.
        QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), QString("Flor de lotus"));
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString("Flor de lotus"));
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
    }

    void cancelLeavesNothing() {
        RegistryRun r;
        QVERIFY(r.started);
        // list() joins every description into one string, so one comparison shows that nothing
        // changed.
        const QString before = r.value("select list(COMPONENTE) from COMPONEN");
        r.press(Button::Edit);
        QTest::keyClicks(FormCadCaps->DBEdit1, "xyz");
        r.press(Button::Cancel);
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
        QCOMPARE(r.value("select list(COMPONENTE) from COMPONEN"), before);
    }

    void synonymsFollowTheCurrentComponent() {
        RegistryRun r;
        QVERIFY(r.started);
        // Walks the detail set from its first row and collects every APELIDO.
        auto synonyms = [] {
            QStringList s;
            for (DM->Sinonimos.first(); !DM->Sinonimos.eof(); DM->Sinonimos.next())
                s << DM->Sinonimos.fieldByName("APELIDO")->asString();
            return s;
        };
        // Each move of the master row must refresh Sinonimos to that code's synonyms. Both lists
        // are sorted, so their order does not matter.
        for (DM->Componentes.first(); !DM->Componentes.eof(); DM->Componentes.next()) {
            const QString code = DM->ComponentesCODIGO->asString();
            QStringList stored = r.values("select APELIDO from SINONIMO where CODIGO = '" + code + "'");
            QStringList shown = synonyms();
            stored.sort();
            shown.sort();
            QCOMPARE(shown, stored);
        }
        // At least one synonym exists, so the loop compared something besides empty lists.
        QVERIFY(r.value("select count(*) from SINONIMO").toInt() > 0);
        r.press(Button::Insert);
        // A new row has no synonyms, so the detail set stays open but empty.
        QVERIFY(DM->Sinonimos.active());
        QCOMPARE(DM->Sinonimos.recordCount(), 0);
        r.press(Button::Cancel);
    }

    void deleteTakesEverySynonym() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        // An extra synonym is added for the current code, so at least one is there to be deleted
        // with the component.
        r.con->execute("insert into SINONIMO values ('Outro grupo', '" + code + "', 'MP')");
        QVERIFY(r.value("select count(*) from SINONIMO where CODIGO = '" + code + "'").toInt() >= 1);
        // The delete asks for confirmation; the recorder answers Yes.
        r.run.recorder.answer(true);
        r.press(Button::Delete);
        QCOMPARE(r.value("select count(*) from COMPONEN where CODIGO = '" + code + "'"), QString("0"));
        QCOMPARE(r.value("select count(*) from SINONIMO where CODIGO = '" + code + "'"), QString("0"));
        // After the delete the data set stands on another row.
        QVERIFY(DM->ComponentesCODIGO->asString() != code);
    }

    // A refused delete puts the row back on screen, with its synonyms.
    void failedDeletionKeepsTheRowAndItsSynonyms() {
        // The trigger makes the database refuse every delete of COMPONEN by raising E_USO.
        RegistryRun r(TestDrive::Demo, "create exception E_USO 'componente em uso';\n"
                                       "create trigger T_USO for COMPONEN before delete as begin exception E_USO; end");
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        const int rows = DM->Componentes.recordCount();
        r.con->execute("insert into SINONIMO values ('Apelido X', '" + code + "', 'FLO')");
        const QString synonyms = r.value("select count(*) from SINONIMO where CODIGO = '" + code + "'");
        r.run.recorder.answer(true);
        r.press(Button::Delete);
        // Two entries are recorded: the confirmation, then the failure message.
        QCOMPARE(r.run.recorder.entries().size(), 2);
        // lastApplyErrors keeps the database's message, which sits between the two fixed lines of
        // the box, joined with \r.
        const QString reason = DM->Componentes.lastApplyErrors().front().message;
        QVERIFY(reason.contains("componente em uso"));
        QCOMPARE(r.run.recorder.texts()[1], QString::fromUtf8("O componente não foi excluído do banco de dados:\r") +
                                                reason + QString::fromUtf8("\rEle continua no cadastro."));
        QCOMPARE(r.value("select count(*) from COMPONEN where CODIGO = '" + code + "'"), QString("1"));
        QCOMPARE(r.value("select count(*) from SINONIMO where CODIGO = '" + code + "'"), synonyms);
        QCOMPARE(DM->Componentes.recordCount(), rows);
        QCOMPARE(DM->ComponentesCODIGO->asString(), code);
        QCOMPARE(FormCadCaps->DBEdit50->text(), code);
        // The refused delete leaves nothing pending, and the row, its code and its synonyms are
        // all back as before.
        QCOMPARE(DM->Componentes.changeCount(), 0);
        QCOMPARE(DM->Sinonimos.recordCount(), synonyms.toInt());
    }

    // A refused post stays on screen in the editing state with what was
    // typed: post again once the database takes it, or cancel back to the
    // row as stored; a later change is never held back by it.
    void refusedPostStaysToPostAgainOrCancel_data() {
        QTest::addColumn<bool>("postAgain");
        QTest::newRow("post again") << true;
        QTest::newRow("cancel") << false;
    }
    void refusedPostStaysToPostAgainOrCancel() {
        QFETCH(bool, postAgain);
        // The trigger refuses any update unless the session variable LIVRE is set. Nothing in this
        // test sets it, so every update fails until the trigger is dropped.
        RegistryRun r(TestDrive::Demo, "create exception E_RO 'somente leitura';\n"
                                       "create trigger T_RO for COMPONEN before update as begin "
                                       "if (rdb$get_context('USER_SESSION', 'LIVRE') is null) then exception E_RO; end");
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        const QString stored = DM->ComponentesCOMPONENTE->asString();
        r.press(Button::Edit);
        FormCadCaps->DBEdit1->selectAll();
        QTest::keyClicks(FormCadCaps->DBEdit1, "NOME ALTERADO");
        r.press(Button::Post);
        const QString reason = DM->Componentes.lastApplyErrors().front().message;
        QVERIFY(reason.contains("somente leitura"));
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("A alteração do componente não foi gravada no banco de dados:\r") + reason +
                             QString::fromUtf8("\rO que foi digitado continua na tela: grave de novo ou cancele para "
                                               "voltar ao componente como estava.")});
        // The data set stays in Edit with the typed text, yet changeCount is 0: the refused change
        // is not queued behind later ones.
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Edit);
        QCOMPARE(DM->Componentes.changeCount(), 0);
        // The typed text was normalised before the post, and that normalised form stays on screen.
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString("Nome alterado"));
        QCOMPARE(DM->ComponentesCOMPONENTE->asString(), QString("Nome alterado"));
        QVERIFY(FormCadCaps->DBEdit2->isEnabled()); // editing state
        QVERIFY(!FormCadCaps->BotFecharComp->isEnabled());
        r.run.recorder.clear();
        if (postAgain) {
            // Once the trigger is dropped, the second post goes through without a message.
            r.con->execute("drop trigger T_RO");
            r.press(Button::Post);
            QCOMPARE(r.run.recorder.texts(), QStringList{});
            QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), QString("Nome alterado"));
        } else {
            r.press(Button::Cancel);
            QCOMPARE(FormCadCaps->DBEdit1->text(), stored);
            QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), stored);
            // A later insert is written, not held back behind the refusal.
            insertComponent(r, "Depois");
            QCOMPARE(r.run.recorder.texts(), QStringList{});
            QCOMPARE(r.value("select count(*) from COMPONEN where COMPONENTE = 'Depois'"), QString("1"));
        }
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
        QCOMPARE(DM->Componentes.changeCount(), 0);
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
    }

    // Another workstation stores a component under the code this one was
    // about to use: this one's row takes the next free code.
    void concurrentInsertsGetDistinctCodes() {
        // Only 000001 exists, so Insert proposes 000002.
        RegistryRun r(TestDrive::Empty, "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000001', 'A', 'FLO')");
        QVERIFY(r.started);
        r.press(Button::Insert);
        QCOMPARE(FormCadCaps->DBEdit50->text(), QString("000002"));
        // A direct insert on the test's own connection acts as the other workstation and takes
        // 000002 before this one posts.
        r.con->execute("insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000002', 'Outra estacao', 'FLO')");
        QTest::keyClicks(FormCadCaps->DBEdit1, "Esta estacao");
        r.press(Button::Post);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        // The post moves on to 000003, and the rows are read ordered by CODIGO.
        QCOMPARE(r.values("select CODIGO || ' ' || COMPONENTE from COMPONEN order by CODIGO"),
                 (QStringList{"000001 A", "000002 Outra estacao", "000003 Esta estacao"}));
        QCOMPARE(DM->Componentes.changeCount(), 0);
    }

    // A new row the database refuses stays typed, pending, out of the change
    // log. A clash no new code cures (a unique description) is given up
    // after five codes.
    void unwritableInsertIsKept_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("code");
        // A before-insert trigger refuses every insert. The row keeps showing the proposed code
        // 000001.
        QTest::newRow("refused by a trigger")
            << "create exception E_CHEIO 'cadastro bloqueado';\n"
               "create trigger T_CHEIO for COMPONEN before insert as begin exception E_CHEIO; end"
            << "cadastro bloqueado" << "000001";
        // 'Typed' already exists under 000100, so the unique index on COMPONENTE refuses the new
        // row whatever its code. The row still shows the proposed 000101.
        QTest::newRow("a clash no code cures")
            << "create unique index UX_COMPONENTE on COMPONEN (COMPONENTE);\n"
               "insert into COMPONEN (CODIGO, COMPONENTE, GRUPO) values ('000100', 'Typed', 'MP')"
            << "UX_COMPONENTE" << "000101";
    }
    void unwritableInsertIsKept() {
        QFETCH(QString, setup);
        QFETCH(QString, reason);
        QFETCH(QString, code);
        RegistryRun r(TestDrive::Empty, setup);
        QVERIFY(r.started);
        const QString before = r.value("select count(*) from COMPONEN");
        insertComponent(r, "Typed");
        const QString told = DM->Componentes.lastApplyErrors().front().message;
        QVERIFY(told.contains(reason));
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("O novo componente não foi gravado no banco de dados:\r") + told +
                             QString::fromUtf8("\rO que foi digitado continua na tela: grave de novo ou cancele a "
                                               "inclusão.")});
        // The row stays typed, in Insert, and outside the change log (changeCount 0).
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Insert);
        QCOMPARE(DM->Componentes.changeCount(), 0);
        QCOMPARE(FormCadCaps->DBEdit1->text(), QString("Typed"));
        QCOMPARE(FormCadCaps->DBEdit50->text(), code);
        // Cancel drops the row. The data set shows 0 rows because it lists only FLO and the clash
        // row is MP, and the table count is back to before.
        r.press(Button::Cancel);
        QCOMPARE(DM->Componentes.recordCount(), 0);
        QCOMPARE(r.value("select count(*) from COMPONEN"), before);
        QVERIFY(FormCadCaps->BotFecharComp->isEnabled());
    }

    // Closing the window drops an edit or insert never posted, and still
    // writes a posted change the rules had not written yet.
    void closeDropsWhatWasNeverPosted_data() {
        QTest::addColumn<bool>("inserting");
        QTest::newRow("edit") << false;
        QTest::newRow("insert") << true;
    }
    void closeDropsWhatWasNeverPosted() {
        QFETCH(bool, inserting);
        RegistryRun r;
        QVERIFY(r.started);
        const QString before = r.value("select list(CODIGO || COMPONENTE) from COMPONEN");
        r.press(inserting ? Button::Insert : Button::Edit);
        // Typed into the open edit or insert, but never posted.
        QTest::keyClicks(FormCadCaps->DBEdit1, " naopostada");
        FormCadCaps->close();
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        // Closing the window also closes the data set.
        QVERIFY(!DM->Componentes.active());
        QCOMPARE(r.value("select list(CODIGO || COMPONENTE) from COMPONEN"), before);
        // No row in the database holds the unposted text anywhere in its description.
        QCOMPARE(r.value("select count(*) from COMPONEN where COMPONENTE containing 'naopostada'"), QString("0"));
    }

    void closeWritesWhatWasPosted() {
        RegistryRun r;
        QVERIFY(r.started);
        const QString code = DM->ComponentesCODIGO->asString();
        {
            // For this scope the data set's events are blocked, so the rules that would write the
            // post at once do not run and the change stays pending until the close.
            sqlclient::ClientDataSet::EventsBlocked quiet(DM->Componentes); // posted, not yet written
            DM->Componentes.edit();
            DM->ComponentesCOMPONENTE->setAsString("Postada");
            DM->Componentes.post();
        }
        // Moves off the posted row, so the following edit is on a different component.
        DM->Componentes.next();
        r.press(Button::Edit);
        QTest::keyClicks(FormCadCaps->DBEdit1, " naopostada");
        FormCadCaps->close();
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        // The close writes the pending posted change and drops the open edit.
        QCOMPARE(r.value("select COMPONENTE from COMPONEN where CODIGO = '" + code + "'"), QString("Postada"));
        QCOMPARE(r.value("select count(*) from COMPONEN where COMPONENTE containing 'naopostada'"), QString("0"));
    }

    void unwritableChangesAreToldAtClose() {
        // The update trigger refuses every update, so the change posted quietly cannot be written
        // at close.
        RegistryRun r(TestDrive::Demo, "create exception E_RO 'somente leitura';\n"
                                       "create trigger T_RO for COMPONEN before update as begin exception E_RO; end");
        QVERIFY(r.started);
        {
            sqlclient::ClientDataSet::EventsBlocked quiet(DM->Componentes); // posted, not yet written
            DM->Componentes.edit();
            DM->ComponentesCOMPONENTE->setAsString("Postada");
            DM->Componentes.post();
        }
        FormCadCaps->close();
        // The close shows one message, starting with the fixed heading and carrying the database's
        // reason.
        QCOMPARE(r.run.recorder.texts().size(), 1);
        QVERIFY(r.run.recorder.texts()[0].startsWith(QString::fromUtf8("Alterações não gravadas no banco de dados:\r")));
        QVERIFY(r.run.recorder.texts()[0].contains("somente leitura"));
        // The data set is closed even though the write failed.
        QVERIFY(!DM->Componentes.active());
    }

    void editWhilePanelHiddenChangesNothingOnScreen() {
        ProgramRun run; // stays at the login: the panel is hidden
        QVERIFY(run.start());
        // The data set is edited directly while the login is still showing.
        DM->Componentes.edit();
        // The lock control stays disabled and the Close button is not enabled, so the edit changed
        // nothing on the hidden panel.
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        QVERIFY(!FormCadCaps->BotFecharComp->isEnabled());
        QVERIFY(FormCadCaps->PainelLogin->isVisible());
        // Cancel leaves the data set back in Browse before the run ends.
        DM->Componentes.cancel();
    }
};

QUINTARA_GUI_TEST_MAIN(TestComponentRules)
#include "tst_componentrules.moc"
