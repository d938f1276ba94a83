// The search by name through the real widgets against the demo database:
// one hit, the picking lists of components and of synonyms, nothing found,
// wildcards and quotes in the text, other groups never offered, and every
// way out giving the command buttons and Esc back.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "data/ManualSubject.h"
#include "dbcontrols/ButtonRoles.h"
#include "registry/ComponentChoices.h"
#include "registry/SearchPanel.h"
#include "registry/SynonymChoices.h"
#include "sqlclient/ClientDataSetModel.h"

#include <QHeaderView>

namespace {

// Looked up by object name under PainelComponentes each time it is called, so the helper always
// sees the panel as it is now; findChild gives null if no child has that name.
TSearchPanel* box() {
    return FormCadCaps->PainelComponentes->findChild<TSearchPanel*>("Panel9");
}
TComponentChoices* componentList() {
    return FormCadCaps->PainelComponentes->findChild<TComponentChoices*>("PainelPesqComp");
}
TSynonymChoices* synonymList() {
    return FormCadCaps->PainelComponentes->findChild<TSynonymChoices*>("PainelPesqSino");
}

// True only when every button from mainButtons() is disabled; an empty list also counts as
// disabled.
bool mainButtonsDisabled() {
    for (QPushButton* b : mainButtons())
        if (b->isEnabled())
            return false;
    return true;
}

// "Pes&quisar", then the text typed into the box in place of the last one.
void openAndType(const QString& text) {
    // Each call clicks "Pes&quisar" first, so the box is open and NomeComponente exists before it
    // is cleared.
    QTest::mouseClick(FormCadCaps->BotPesqcomp, Qt::LeftButton);
    // The box keeps the text of the last search (panelsAsShown finds "Rock" again), so it is
    // cleared before typing.
    box()->NomeComponente->clear();
    for (QChar c : text) {
        // ASCII characters go through keyClick as real key presses; any other character, such as
        // "ã" in "Olho D'água", is sent as a text event with Qt::Key_unknown.
        if (c.unicode() < 128)
            QTest::keyClick(box()->NomeComponente, c.toLatin1());
        else // typed as its text: the key codes stop at ASCII
            QTest::sendKeyEvent(QTest::Click, box()->NomeComponente, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// One step of the user: a key to the focused control, or "click:Name" on a button.
void step(const QString& what) {
    // A step is either "click:" followed by an object name, or a key name.
    if (what.startsWith("click:")) {
        // mid(6) drops the six characters of "click:", so "click:AceitaComp" looks up the button
        // "AceitaComp" anywhere under the form.
        auto* button = FormCadCaps->findChild<QPushButton*>(what.mid(6));
        QVERIFY2(button && button->isVisible(), qPrintable(what));
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    // Only "Down" and "Escape" are recognised; "Return" and any other word both give Key_Return.
    const Qt::Key key = what == "Down" ? Qt::Key_Down : what == "Escape" ? Qt::Key_Escape : Qt::Key_Return;
    // The key goes to whichever widget has the focus, so a step's effect depends on the grid
    // holding the focus, which exits() checks before running the steps.
    QTest::keyClick(QApplication::focusWidget(), key);
}

// The component list is checked before the synonym list; the empty string means neither is
// visible, which matches an empty "offered" column.
QString shownList() {
    if (componentList()->isVisible())
        return "PainelPesqComp";
    if (synonymList()->isVisible())
        return "PainelPesqSino";
    return {};
}

// Reads the display text of one column for every row of the grid's model, in model order.
QStringList gridRows(dbcontrols::DBGrid* grid, int column) {
    QStringList rows;
    for (int i = 0; i < grid->model()->rowCount(); ++i)
        rows << grid->model()->index(i, column).data().toString();
    return rows;
}

// The text placed in quotes is the one the search ran on, not necessarily the one typed;
// nothingFound passes the normalised form.
QString notFound(const QString& text) {
    return QString::fromUtf8("Não foi encontrado nenhum componente com a descrição iniciada por \"") + text + "\".";
}

} // namespace

// Each slot builds its own RegistryRun, so every case starts from the form freshly opened on the
// demo database.
class TestSearch : public QObject {
    Q_OBJECT

private slots:
    // Each row: the text typed, the key that ends it in the box, the list
    // offered (none for a single hit or a closed box), the steps taken in
    // the list, and the component current at the end. Every way out leaves
    // the box and the lists hidden, the five buttons enabled, the focus on
    // "Pes&quisar", and Esc closing the window again.
    void exits_data() {
        // In "steps", names are separated by single spaces; an empty value means nothing is done
        // after the key.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("code");
        const QString start = "000001"; // Agrimony, the first in description order
        // A description wins over the synonym "Agrimonia".
        QTest::newRow("one description") << "agrim"
                                         << "Return"
                                         << ""
                                         << ""
                                         << "000001";
        // Case does not matter: "OAK" finds the same component, 000022, as the synonym "carv" and
        // the pattern "_ak".
        QTest::newRow("in capitals") << "OAK"
                                     << "Return"
                                     << ""
                                     << ""
                                     << "000022";
        QTest::newRow("one synonym, no description") << "carv"
                                                     << "Return"
                                                     << ""
                                                     << ""
                                                     << "000022";
        // "ca" also begins descriptions of other groups ("Cafe" in nothingFound), yet the search
        // gives the single floral hit 000039 and offers no list.
        QTest::newRow("other groups left out") << "ca"
                                               << "Return"
                                               << ""
                                               << ""
                                               << "000039";
        // "_" and "%" reach the search as LIKE wildcards rather than literal characters: "_ak"
        // matches one character followed by "ak", and "%violet" matches "violet" anywhere in the
        // text.
        QTest::newRow("wildcard _") << "_ak"
                                    << "Return"
                                    << ""
                                    << ""
                                    << "000022";
        QTest::newRow("wildcard %") << "%violet"
                                    << "Return"
                                    << ""
                                    << ""
                                    << "000034";
        QTest::newRow("quote in a description") << QString::fromUtf8("Olho D'água") << "Return"
                                                << ""
                                                << ""
                                                << "000044";
        QTest::newRow("quote in a synonym") << "violeta d'"
                                            << "Return"
                                            << ""
                                            << ""
                                            << "000034";
        // "rock" matches "Rock rose" and "Rock water". The accept button takes the first row,
        // 000026, while Down then Return takes the second, 000027.
        QTest::newRow("components: Enter") << "rock"
                                           << "Return"
                                           << "PainelPesqComp"
                                           << "Down Return"
                                           << "000027";
        QTest::newRow("components: accept button") << "rock"
                                                   << "Return"
                                                   << "PainelPesqComp"
                                                   << "click:AceitaComp"
                                                   << "000026";
        // With a leading "%", at least two components match, so the list opens; Down then the
        // accept button picks 000037.
        QTest::newRow("components: % offers both") << "%rose"
                                                   << "Return"
                                                   << "PainelPesqComp"
                                                   << "Down click:AceitaComp"
                                                   << "000037";
        QTest::newRow("components: Esc") << "rock"
                                         << "Return"
                                         << "PainelPesqComp"
                                         << "Down Escape" << start;
        QTest::newRow("components: abandon button") << "rock"
                                                    << "Return"
                                                    << "PainelPesqComp"
                                                    << "Down click:AbandonaPesqComp" << start;
        // The synonym rows read "Castanheiro branco" then "Castanheiro vermelho", but their codes
        // are 000035 and 000025. The accept button on the first row gives 000035; Down then Return
        // gives 000025.
        QTest::newRow("synonyms: Enter") << "castanheiro"
                                         << "Return"
                                         << "PainelPesqSino"
                                         << "Down Return"
                                         << "000025";
        QTest::newRow("synonyms: accept button") << "castanheiro"
                                                 << "Return"
                                                 << "PainelPesqSino"
                                                 << "click:BitBtn10"
                                                 << "000035";
        QTest::newRow("synonyms: Esc") << "castanheiro"
                                       << "Return"
                                       << "PainelPesqSino"
                                       << "Down Escape" << start;
        QTest::newRow("synonyms: abandon button") << "castanheiro"
                                                  << "Return"
                                                  << "PainelPesqSino"
                                                  << "click:BitBtn11" << start;
        // Enter on an empty box shows no list and no message, and the current component stays
        // 000001.
        QTest::newRow("empty Enter") << ""
                                     << "Return"
                                     << ""
                                     << "" << start;
        // Esc in the box abandons the search before it runs, so the current component does not
        // change.
        QTest::newRow("Esc in the box") << "rock"
                                        << "Escape"
                                        << ""
                                        << "" << start;
    }
    // One case of exits_data per run: open the box, type, press the ending key, check which list
    // is offered, walk through it, then check the state every way out must leave.
    void exits() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        QFETCH(QString, offered);
        QFETCH(QString, steps);
        QFETCH(QString, code);
        RegistryRun r;
        // If the form could not be started, nothing after this line is run.
        QVERIFY(r.started);
        // Every row's expected code is judged against this starting component.
        QCOMPARE(DM->ComponentesCODIGO->asString(), QString("000001"));

        openAndType(text);
        step(key);
        QCOMPARE(shownList(), offered);
        // Only while a list is shown: the box is hidden, the command buttons are disabled, and the
        // focus is on that list's grid, so the keys from step() reach it.
        if (!offered.isEmpty()) {
            QVERIFY(!box()->isVisible());
            QVERIFY(mainButtonsDisabled());
            auto* grid = offered == "PainelPesqComp" ? componentList()->GradeCompNomes : synonymList()->GradeSinoNomes;
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
            // SkipEmptyParts turns an empty "steps" value into no steps at all, rather than one
            // empty step that step() would treat as Return.
            for (const QString& s : steps.split(' ', Qt::SkipEmptyParts))
                step(s);
        }

        // No way out, whether it picks a component or abandons, may show a message.
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(DM->ComponentesCODIGO->asString(), code);
        // The data set's current code and the form's DBEdit50 must agree, so the form follows the
        // record chosen.
        QCOMPARE(FormCadCaps->DBEdit50->text(), code);
        QVERIFY(!box()->isVisible());
        QCOMPARE(shownList(), QString());
        QVERIFY(mainButtonsEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->BotPesqcomp));
        // BotFecharComp must be the cancel button again and no button the default; this is why the
        // Esc at the end closes the whole window.
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(FormCadCaps->BotFecharComp));
        QCOMPARE(dbcontrols::defaultButton(FormCadCaps), nullptr);
        // The synonyms followed the component found.
        QCOMPARE(DM->Sinonimos.isEmpty(),
                 r.value("select count(*) from SINONIMO where CODIGO = '" + code + "'") == "0");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!FormCadCaps->isVisible());
    }

    // Nothing starts with the text among the floral components and their
    // synonyms: the message names the normalised text, the box stays with
    // it for another try, and Esc still closes the box.
    void nothingFound_data() {
        // "searched" is the text after normalising: first letter upper case and the rest lower
        // case, so "ACIDO" becomes "Acido" and "D'ARTAGNAN" becomes "D'artagnan". A leading "%" is
        // left as it is.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searched");
        QTest::newRow("unknown") << "xyz"
                                 << "Xyz";
        QTest::newRow("a description of another group") << "cafe"
                                                        << "Cafe";
        QTest::newRow("a synonym of another group") << "ACIDO"
                                                    << "Acido";
        QTest::newRow("a wildcard matching nothing") << "%zzz"
                                                     << "%zzz";
        QTest::newRow("a quote") << "D'ARTAGNAN"
                                 << "D'artagnan";
        // 80 characters are neither cut nor refused: the message and the box both hold all of
        // them, with only the first letter capitalised.
        QTest::newRow("longer than the columns") << QString(80, u'b') << "B" + QString(79, u'b');
    }
    void nothingFound() {
        QFETCH(QString, text);
        QFETCH(QString, searched);
        RegistryRun r;
        QVERIFY(r.started);
        openAndType(text);
        QTest::keyClick(box()->NomeComponente, Qt::Key_Return);
        // Exactly one message is shown, and it quotes the normalised text.
        QCOMPARE(r.run.recorder.texts(), QStringList{notFound(searched)});
        QVERIFY(box()->isVisible());
        // The box keeps the normalised text in place of what was typed, ready for another try.
        QCOMPARE(box()->NomeComponente->text(), searched);
        QCOMPARE(shownList(), QString());
        QCOMPARE(DM->ComponentesCODIGO->asString(), QString("000001"));
        // After a search with no hit, both the component query and the synonym query are left
        // closed.
        QVERIFY(!DM->CompNome.active());
        QVERIFY(!DM->SinoNome.active());
        // The buttons come back with the message; Esc stays the box's own.
        QVERIFY(mainButtonsEnabled());
        // While the box is open the form has no cancel button, so Esc is handled by the box
        // itself.
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), nullptr);
        QTest::keyClick(box()->NomeComponente, Qt::Key_Escape);
        QVERIFY(!box()->isVisible());
        QVERIFY(FormCadCaps->isVisible());
        // Once the box closes, BotFecharComp is the cancel button again.
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(FormCadCaps->BotFecharComp));
    }

    // A quote in a description is searched like any other character, as a
    // literal in the statement (the form that lets the engine use the index
    // of COMPONENTE).
    void quoteInADescription() {
        RegistryRun r;
        QVERIFY(r.started);
        // "olho D'Á" is normalised to "Olho d'a": the first letter is capitalised, the rest
        // lowered, and the accent on "Á" is dropped.
        openAndType(QString::fromUtf8("olho D'Á"));
        QTest::keyClick(box()->NomeComponente, Qt::Key_Return);
        QCOMPARE(r.run.recorder.texts(), QStringList{});
        QCOMPARE(DM->ComponentesCODIGO->asString(), QString("000044"));
        QCOMPARE(box()->NomeComponente->text(), QString("Olho d'a"));
        // In the SQL the quote is doubled inside the literal, "%" is appended for a "begins with"
        // match, and GRUPO = 'FLO' keeps the search to floral components.
        QCOMPARE(DM->SQLDS_CompNome.commandText(),
                 QString("select CODIGO, COMPONENTE, GRUPO, UNID from COMPONEN where COMPONENTE LIKE 'Olho d''a%' and "
                         "GRUPO = 'FLO' order by COMPONENTE"));
    }

    // The box and the lists at their places with their captions; the text
    // of the last search stays in the box; the lists show what they should.
    void panelsAsShown() {
        RegistryRun r;
        QVERIFY(r.started);
        QTest::mouseClick(FormCadCaps->BotPesqcomp, Qt::LeftButton);
        QVERIFY(box()->isVisible());
        // The box and both lists have fixed positions and sizes, checked here in pixels.
        QCOMPARE(box()->geometry(), QRect(81, 73, 641, 98));
        QCOMPARE(box()->Label41->text(), QString("Digite o nome do floral desejado e tecle <ENTER>"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(box()->NomeComponente));
        QVERIFY(mainButtonsDisabled());
        // As in nothingFound, the form has no cancel button while the box is open.
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), nullptr);

        // No clearing is needed here because this run has not searched before.
        QTest::keyClicks(box()->NomeComponente, "ROCK");
        QTest::keyClick(box()->NomeComponente, Qt::Key_Return);
        TComponentChoices* components = componentList();
        QCOMPARE(components->geometry(), QRect(13, 72, 548, 464));
        QCOMPARE(components->Panel35->text(), QString::fromUtf8("Opções mais próximas"));
        QCOMPARE(components->Label173->text(), QString("Tecle  ENTER  para confirmar ou   ESC   para cancelar"));
        QCOMPARE(components->AceitaComp->text(), QString("Enter"));
        QCOMPARE(components->AbandonaPesqComp->text(), QString("Esc"));
        // While the component list is shown, Enter and Esc are routed to its two buttons.
        QCOMPARE(dbcontrols::defaultButton(FormCadCaps), static_cast<QAbstractButton*>(components->AceitaComp));
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(components->AbandonaPesqComp));
        dbcontrols::DBGrid* grid = components->GradeCompNomes;
        QStringList titles;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        // The grid headers are the raw field names of the query in the SQL statement.
        QCOMPARE(titles, (QStringList{"CODIGO", "COMPONENTE", "GRUPO", "UNID"}));
        QCOMPARE(gridRows(grid, 1), (QStringList{"Rock rose", "Rock water"}));
        QVERIFY(grid->isReadOnly());
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        // The subject is set to another value first, so the change checked after the mouse move
        // must come from hovering over the grid.
        SetManualSubject("NAVEGADOR");
        QTest::mouseMove(grid->viewport(), QPoint(20, 10));
        QCOMPARE(ManualSubject, QString::fromUtf8("OPÇÕES MAIS PRÓXIMAS"));
        QTest::mouseClick(components->AbandonaPesqComp, Qt::LeftButton);
        // Abandoning the list also closes its query.
        QVERIFY(!DM->CompNome.active());

        QTest::mouseClick(FormCadCaps->BotPesqcomp, Qt::LeftButton);
        // The typed "ROCK" is kept in its normalised form, "Rock", when the box is opened again.
        QCOMPARE(box()->NomeComponente->text(), QString("Rock"));
        box()->NomeComponente->clear();
        QTest::keyClicks(box()->NomeComponente, "castanheiro");
        QTest::keyClick(box()->NomeComponente, Qt::Key_Return);
        TSynonymChoices* synonyms = synonymList();
        QCOMPARE(synonyms->geometry(), QRect(107, 80, 366, 321));
        QCOMPARE(synonyms->Panel11->text(), QString::fromUtf8("Sinônimos mais próximos"));
        // Both lists show the same hint text.
        QCOMPARE(synonyms->Label17->text(), components->Label173->text());
        QCOMPARE(dbcontrols::defaultButton(FormCadCaps), static_cast<QAbstractButton*>(synonyms->BitBtn10));
        QCOMPARE(dbcontrols::cancelButton(FormCadCaps), static_cast<QAbstractButton*>(synonyms->BitBtn11));
        dbcontrols::DBGrid* synonymGrid = synonyms->GradeSinoNomes;
        QCOMPARE(synonymGrid->model()->columnCount(), 1);
        QCOMPARE(synonymGrid->model()->headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("Sinônimo"));
        // The synonym list has a single column, fixed at 320 pixels wide.
        QCOMPARE(synonymGrid->columnWidth(0), 320);
        QCOMPARE(gridRows(synonymGrid, 0), (QStringList{"Castanheiro branco", "Castanheiro vermelho"}));
        SetManualSubject("NAVEGADOR");
        QTest::mouseMove(synonymGrid->viewport(), QPoint(20, 10));
        QCOMPARE(ManualSubject, QString::fromUtf8("OPÇÕES MAIS PRÓXIMAS"));
        // BitBtn11 is the synonym list's abandon button, the cancel button checked above, and it
        // hides the list.
        QTest::mouseClick(synonyms->BitBtn11, Qt::LeftButton);
        QVERIFY(!synonyms->isVisible());
    }
};

QUINTARA_GUI_TEST_MAIN(TestSearch)
#include "tst_search.moc"
