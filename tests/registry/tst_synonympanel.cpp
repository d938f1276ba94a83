// The synonym editor through the real widgets against the database: the
// panel as it opens, synonyms stored in normalised form, a component's
// description refused (of any group), a stored synonym turned into one
// deleted, a refused post, quotes, the empty synonym, deleting with the
// question, and closing.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "sqlclient/ClientDataSetModel.h"

namespace {

QString refusal(const QString& synonym) {
    return QStringLiteral("\"") + synonym +
           QString::fromUtf8("\" é um componente já cadastrado e não pode ser usado como sinônimo de outro componente");
}

TSynonymPanel* panel() {
    return FormCadCaps->PainelComponentes->PainelSinonimos;
}
dbcontrols::DBGrid* grid() {
    return panel()->GradeSinonimos;
}

// Opens the panel on the component with this code.
void openOn(const QString& code) {
    QVERIFY(DM->Componentes.locate(QStringLiteral("CODIGO"), code));
    QTest::mouseClick(FormCadCaps->botsinonimos, Qt::LeftButton);
    QVERIFY(panel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid()));
}

// Types into the current cell, as a user does: the first key opens the
// cell's editor, the others go to it.
void type(const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Types, then Enter.
void typeAndEnter(const QString& text) {
    type(text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid()));
}

QStringList shownSynonyms() {
    QStringList shown;
    const auto* model = grid()->dataModel();
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
    return shown;
}

} // namespace

class TestSynonymPanel : public QObject {
    Q_OBJECT

private slots:
    void opensInPlace() {
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000001"); // Agrimony, known as Agrimonia
        QCOMPARE(panel()->geometry(), QRect(55, 130, 439, 235));
        QCOMPARE(panel()->Panel22->text(), QString::fromUtf8("Sinônimos"));
        QCOMPARE(grid()->dataModel()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Sinônimo"));
        QCOMPARE(grid()->dataModel()->columnCount(), 1);
        QCOMPARE(panel()->BotFechSinon->text(), QString("&Fechar"));
        QCOMPARE(QStringList({panel()->Label302->text(), panel()->Label303->text(), panel()->Label304->text(),
                              panel()->Label305->text()}),
                 QStringList({"Tecle <enter>", QString::fromUtf8("após digitar"), "o nome do",
                              QString::fromUtf8("sinônimo.")}));
        QVERIFY(!mainButtonsEnabled());
        // A component with synonyms: no new row, the first one current.
        QCOMPARE(shownSynonyms(), QStringList{"Agrimonia"});
        QCOMPARE(DM->Sinonimos.state(), sqlclient::ClientDataSet::State::Browse);
        QCOMPARE(grid()->currentIndex().row(), 0);

        // Closing drops a row typed but never confirmed.
        QTest::keyClick(grid(), Qt::Key_Insert);
        QTest::keyClicks(QApplication::focusWidget(), "x");
        QTest::keyClicks(QApplication::focusWidget(), "yz");
        QTest::mouseClick(panel()->BotFechSinon, Qt::LeftButton);
        QVERIFY(!panel()->isVisible());
        QVERIFY(mainButtonsEnabled());
        QVERIFY(!DM->Sinonimos.active());
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '000001'"), QStringList{"Agrimonia"});
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // Typed on the new row of a component without synonyms (Aspen).
    void storedNormalised_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("lower case") << "tremulo"
                                    << "Tremulo";
        QTest::newRow("capitals and accents") << QString::fromUtf8("ÁLAMO TRÊMULO") << "alamo tremulo";
        QTest::newRow("a quote") << QString::fromUtf8("pé D'ÁGUA") << "Pe d'agua";
        QTest::newRow("vitamin") << "VITAMINA b"
                                 << "Vitamina B";
    }
    void storedNormalised() {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000002");
        QCOMPARE(DM->Sinonimos.state(), sqlclient::ClientDataSet::State::Insert);
        QCOMPARE(shownSynonyms(), QStringList{""});
        typeAndEnter(typed);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(r.values("select APELIDO || '|' || CODIGO || '|' || GRUPO from SINONIMO where CODIGO = '000002'"),
                 QStringList{stored + "|000002|FLO"});
        QCOMPARE(shownSynonyms(), QStringList{stored});
        QCOMPARE(DM->Sinonimos.state(), sqlclient::ClientDataSet::State::Browse);

        // A second one, on a row opened with Down from the last.
        QTest::keyClick(grid(), Qt::Key_Down);
        typeAndEnter("outro");
        QStringList got = r.values("select APELIDO from SINONIMO where CODIGO = '000002'");
        QStringList want{"Outro", stored};
        got.sort();
        want.sort();
        QCOMPARE(got, want);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // The description of a registered component, of any group, is refused
    // and the row goes.
    void descriptionRefused_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("normalised");
        QTest::newRow("another group") << "VITAMINA c"
                                       << "Vitamina C";
        QTest::newRow("floral") << "CERATO"
                                << "Cerato";
        QTest::newRow("with a quote") << QString::fromUtf8("olho D'ÁGUA") << "Olho d'agua";
    }
    void descriptionRefused() {
        QFETCH(QString, typed);
        QFETCH(QString, normalised);
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000002");
        typeAndEnter(typed);
        QCOMPARE(r.run.recorder.texts(), QStringList{refusal(normalised)});
        QCOMPARE(r.value("select count(*) from SINONIMO where CODIGO = '000002'"), QString("0"));
        QCOMPARE(shownSynonyms(), QStringList{});
        QVERIFY(!DM->Sinonimos.editing());
    }

    void storedSynonymTurnedIntoADescriptionIsDeleted() {
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000001");
        typeAndEnter("aspen");
        QCOMPARE(r.run.recorder.texts(), QStringList{refusal("Aspen")});
        QCOMPARE(r.value("select count(*) from SINONIMO where CODIGO = '000001'"), QString("0"));
        QCOMPARE(shownSynonyms(), QStringList{});
        QCOMPARE(r.value("select count(*) from SINONIMO where APELIDO = 'Agrimonia'"), QString("0"));
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '000003'"), QStringList{"Faia"});
    }

    // Faia is Beech's: the database refuses it for Aspen.
    void refusedPost() {
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000002");
        typeAndEnter("FAIA");
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("Não foi possível cadastrar <Faia> como sinônimo de Aspen")});
        QCOMPARE(r.values("select CODIGO from SINONIMO where APELIDO = 'Faia'"), QStringList{"000003"});
        QCOMPARE(shownSynonyms(), QStringList{});
        QCOMPARE(DM->Sinonimos.changeCount(), 0);
        // The user goes on: the next synonym is stored.
        QTest::keyClick(grid(), Qt::Key_Insert);
        typeAndEnter("choupo");
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '000002'"), QStringList{"Choupo"});
    }

    // A row left with an arrow key is posted as typed; one the database
    // refuses is said with the database's reason and leaves the list, which
    // shows what is stored.
    void refusedRowLeftWithArrow() {
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000001");
        QTest::keyClick(grid(), Qt::Key_Insert);
        type("Faia");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(r.run.recorder.texts(),
                 QStringList{QString::fromUtf8("Não foi possível cadastrar <Faia> como sinônimo de Agrimony:\r"
                                               "violation of PRIMARY or UNIQUE KEY constraint \"PK_SINONIMO\" on "
                                               "table \"SINONIMO\"\n-Problematic key value is (\"APELIDO\" = 'Faia')")});
        QCOMPARE(r.values("select CODIGO from SINONIMO where APELIDO = 'Faia'"), QStringList{"000003"});
        QCOMPARE(shownSynonyms(), QStringList{"Agrimonia"});
        QCOMPARE(DM->Sinonimos.changeCount(), 0);
        QCOMPARE(DM->Sinonimos.state(), sqlclient::ClientDataSet::State::Browse);
        // The user goes on: the next synonym is stored.
        QTest::keyClick(grid(), Qt::Key_Insert);
        typeAndEnter("choupo");
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '000001' order by APELIDO"),
                 (QStringList{"Agrimonia", "Choupo"}));
    }

    // Enter on a synonym left empty drops it without a word; a stored one
    // keeps its text.
    void emptySynonym_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("new row") << "000002" << QStringList{};
        QTest::newRow("stored row cleared") << "000001" << QStringList{"Agrimonia"};
    }
    void emptySynonym() {
        QFETCH(QString, code);
        QFETCH(QStringList, kept);
        RegistryRun r;
        QVERIFY(r.started);
        openOn(code);
        if (!kept.isEmpty()) {
            QTest::keyClick(grid(), Qt::Key_F2);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '" + code + "'"), kept);
        QCOMPARE(shownSynonyms(), kept);
    }

    void deleteAsks_data() {
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("yes") << true << QStringList{};
        QTest::newRow("no") << false << QStringList{"Agrimonia"};
    }
    void deleteAsks() {
        QFETCH(bool, yes);
        QFETCH(QStringList, left);
        RegistryRun r;
        QVERIFY(r.started);
        openOn("000001");
        r.run.recorder.answer(yes);
        QTest::keyClick(grid(), Qt::Key_Delete);
        QCOMPARE(r.run.recorder.texts(), QStringList{"Excluir registro?"});
        QCOMPARE(r.values("select APELIDO from SINONIMO where CODIGO = '000001'"), left);
        QCOMPARE(shownSynonyms(), left);
    }
};

QUINTARA_GUI_TEST_MAIN(TestSynonymPanel)
#include "tst_synonympanel.moc"
