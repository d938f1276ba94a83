// The manual window against the manual database: its place kept in the
// geometry file, the pages of one subject read, paged, edited, added and
// deleted, the page-length warning.

#include "GuiTestMain.h"
#include "ManualRun.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using State = sqlclient::ClientDataSet::State;

namespace {

// Three pages of one subject, numbered 1 to 3, given to ManualRun as its seed SQL with one
// statement per line.
const QString kPages3 = QStringLiteral("insert into TUTORIAL values ('NAVEGADOR', 1, 'um');\n"
                                       "insert into TUTORIAL values ('NAVEGADOR', 2, 'dois');\n"
                                       "insert into TUTORIAL values ('NAVEGADOR', 3, 'três')");

// Every value passed here is non-negative. For example, 5 gives "005", while 1100 stays "1100"
// because rightJustified does not truncate by default.
QByteArray padded(int v) {
    return QByteArray::number(v).rightJustified(3, '0');
}

} // namespace

class TestManualWindow : public QObject {
    Q_OBJECT

private slots:
    // Removing the geometry file after each test gives the next test the first-use case.
    void cleanup() { QFile::remove(ManualRun::iniPath()); }

    void controlsAsDesigned() {
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        QCOMPARE(f->windowTitle(), QString("Manual do QUINTARA"));
        QCOMPARE(f->DBEdit1->font().family(), QString("Arial Rounded MT Bold"));
        QCOMPARE(f->DBEdit1->font().pixelSize(), 15);
        QCOMPARE(f->DBRichEdit1->font().family(), QString("Arial"));
        QCOMPARE(f->DBRichEdit1->font().pixelSize(), 13);
        QVERIFY(f->DBEdit1->isReadOnly());
        QCOMPARE(f->DBEdit1->text(), QString("NAVEGADOR"));
        QCOMPARE(f->DBRichEdit1->text(), QString("um"));
        QVERIFY(!f->Aviso->isVisible());
        QStringList lines;
        // The lines are compared in the order findChildren returns the labels.
        for (QLabel* l : f->Aviso->findChildren<QLabel*>())
            lines << l->text();
        QCOMPARE(lines, (QStringList{"PROBLEMA:", "Foi ultrapassado o limite de", "1000 caracteres por página.",
                                     "O texto excedente não será", "gravado no tutorial.",
                                     "SOLUÇAO:", "Crie uma nova página e ", "cole nela o texto excedente."}));
        QStringList items;
        for (QAction* a : f->PopupMenu1->actions())
            items << a->text();
        QCOMPARE(items, (QStringList{"Incluir nova página", "Excluir página corrente"}));
        // BitBtn1 shows only an icon.
        QVERIFY(f->BitBtn1->text().isEmpty() && !f->BitBtn1->icon().isNull());
    }

    void firstUseCreatesTheGeometryFile() {
        // Relies on cleanup having removed the file left by any earlier test.
        QVERIFY(!QFile::exists(ManualRun::iniPath()));
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        // ini takes top, left, height and width in that order. The frame rectangle swaps the first
        // two: a left of 300 gives x and a top of 200 gives y.
        QCOMPARE(ManualRun::iniText(), ManualRun::ini("200", "300", "272", "513"));
        QCOMPARE(f->frameGeometry(), QRect(300, 200, 513, 272));
    }

    // The rows show halves rounded to the even neighbour: 256.5 goes to 256 and 257.5 goes to 258.
    void layoutFollowsTheSize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("half");
        QTest::newRow("513: 256.5 to 256") << 513 << 256;
        QTest::newRow("515: 257.5 to 258") << 515 << 258;
        QTest::newRow("600") << 600 << 300;
    }
    void layoutFollowsTheSize() {
        QFETCH(int, width);
        QFETCH(int, half);
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        // The frame's extra size is subtracted so that the frame, not the client area, gets the
        // wanted width and height.
        const QSize frame = f->frameGeometry().size() - f->size();
        f->resize(width - frame.width(), 400 - frame.height());
        // At 513×400 the editor is 489×270, which is 24 px narrower and 130 px shorter than the
        // frame.
        QCOMPARE(f->DBRichEdit1->size(), QSize(width - 24, 400 - 130));
        QCOMPARE(f->DBEdit1->width(), width - 24);
        // At a width of 513 the half is 256, so BitBtn2 spans x 2 to 246 and BitBtn1 starts at
        // 248, each 245 wide.
        QCOMPARE(f->BitBtn2->geometry(), QRect(2, 340, half - 11, 22));
        QCOMPARE(f->BitBtn1->geometry(), QRect(half - 8, 340, half - 11, 22));
    }

    void closeWritesThePlace_data() {
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("top 5, left 1100") << QPoint(1100, 5) << ManualRun::ini("005", "1100", "272", "513");
        // A negative top is written with its sign ahead of three digits ("-005"), and a left of 0
        // is written as "000".
        QTest::newRow("negative") << QPoint(0, -5) << ManualRun::ini("-005", "000", "272", "513");
    }
    void closeWritesThePlace() {
        QFETCH(QPoint, topLeft);
        QFETCH(QByteArray, expected);
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        r.open()->move(topLeft);
        r.close();
        QCOMPARE(ManualRun::iniText(), expected);
        // The next manual opens where this one was closed (the test platform
        // keeps a window's top on the screen).
        if (topLeft.y() >= 0)
            QCOMPARE(r.open()->frameGeometry(), QRect(topLeft, QSize(513, 272)));
    }

    void damagedGeometryFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QRect>("place");
        // The two heading lines of a well-formed file, each ended by CR LF.
        const QByteArray head = "POSICAO E FORMATO DO TUTORIAL\r\n=============================\r\n";
        // Lines that are present are read and the missing width falls back to 513.
        QTest::newRow("width missing") << head + "MARGEM SUPERIOR.......: 010\r\nMARGEM ESQUERDA.......: 020\r\n"
                                                 "ALTURA................: 300\r\n"
                                       << QRect(20, 10, 513, 300);
        // A value that is not a number falls back to its default: top "abc" gives 200 and height
        // "3x0" gives 272, while left 20 and width 600 are kept.
        QTest::newRow("not a number") << head + "MARGEM SUPERIOR.......: abc\r\nMARGEM ESQUERDA.......: 020\r\n"
                                                "ALTURA................: 3x0\r\nLARGURA...............: 600\r\n"
                                      << QRect(20, 200, 600, 272);
        // The lines have no heading and end in LF alone. The second top line (40) wins, and the
        // others take their defaults.
        QTest::newRow("last line wins") << QByteArray("MARGEM SUPERIOR.......: 010\nMARGEM SUPERIOR.......: 040\n")
                                        << QRect(300, 40, 513, 272);
        QTest::newRow("empty") << QByteArray() << QRect(300, 200, 513, 272);
    }
    void damagedGeometryFile() {
        QFETCH(QByteArray, file);
        QFETCH(QRect, place);
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        // Written after ManualRun is set up and before open, so the window reads this file.
        ManualRun::writeIni(file);
        TForm2* f = r.open();
        QCOMPARE(f->frameGeometry(), place);
        QCOMPARE(f->DBRichEdit1->text(), QString("um"));
        // A damaged file produces no message box.
        QVERIFY(r.recorder.texts().isEmpty());
        r.close();
        // Closing rewrites the whole file in standard form from the geometry used. For example,
        // "not a number" is written back as 200, 020, 272 and 600.
        QCOMPARE(ManualRun::iniText(), ManualRun::ini(padded(place.top()), padded(place.left()), padded(place.height()),
                                                      padded(place.width())));
    }

    void subjectWithoutPages() {
        ManualRun r(QStringLiteral("PESQUISAR DESCRIÇÃO"), kPages3);
        TForm2* f = r.open();
        // With no page for the subject, the window starts inserting page 1.
        QCOMPARE(DM->Tutorial.state(), State::Insert);
        QCOMPARE(DM->TutorialPAGINA->asInteger(), 1);
        QCOMPARE(f->DBEdit1->text(), QString("PESQUISAR DESCRIÇÃO"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->DBRichEdit1));
        // With only the page being inserted, there is nowhere to page to.
        QVERIFY(!f->BitBtn1->isEnabled() && !f->BitBtn2->isEnabled());
        r.close();
        // pages lists "number:text". Closing stored the empty first page and left the other
        // subject's three pages alone.
        QCOMPARE(r.pages("PESQUISAR DESCRIÇÃO"), QStringList{"1:"});
        QCOMPARE(r.pages("NAVEGADOR").size(), 3);
    }

    void pagingAndEditing() {
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        QVERIFY(f->BitBtn1->isEnabled() && f->BitBtn2->isEnabled());
        QCOMPARE(DM->Tutorial.state(), State::Edit);
        f->DBRichEdit1->setFocus();
        QTest::keyClick(f->DBRichEdit1, Qt::Key_End);
        QTest::keyClicks(f->DBRichEdit1, " d'agua");
        // Return is stored as CR LF, as the page read back after the move shows.
        QTest::keyClick(f->DBRichEdit1, Qt::Key_Return);
        QTest::keyClicks(f->DBRichEdit1, "x");
        // Moving to the next page stores the edit of the current one, so page 1 already holds the
        // typed text.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        QCOMPARE(f->DBRichEdit1->text(), QString("dois"));
        QCOMPARE(r.pages("NAVEGADOR").value(0), QString("1:um d'agua\r\nx"));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        // The second click lands on the last page, where the next button has no effect.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton); // the last page stays
        QCOMPARE(f->DBRichEdit1->text(), QString("três"));
        QTest::mouseClick(f->BitBtn2, Qt::LeftButton);
        QCOMPARE(f->DBRichEdit1->text(), QString("dois"));
        QVERIFY(r.recorder.texts().isEmpty());
    }

    void onePageThenAnother() {
        ManualRun r(QStringLiteral("NAVEGADOR"), QStringLiteral("insert into TUTORIAL values ('NAVEGADOR', 1, 'um')"));
        TForm2* f = r.open();
        QVERIFY(!f->BitBtn1->isEnabled() && !f->BitBtn2->isEnabled());
        r.choose(f->Incluirnovapgina1);
        // The added page gives the subject two pages, so both paging buttons turn on.
        QVERIFY(f->BitBtn1->isEnabled() && f->BitBtn2->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f->DBRichEdit1));
        QTest::keyClicks(f->DBRichEdit1, "nova");
        r.close();
        QCOMPARE(r.pages("NAVEGADOR"), (QStringList{"1:um", "2:nova"}));
    }

    // The new first page is stored before the next number is taken.
    void addingToANewSubject() {
        // Opened without seed SQL, so "TABELA" has no pages.
        ManualRun r(QStringLiteral("TABELA"));
        TForm2* f = r.open();
        QTest::keyClicks(f->DBRichEdit1, "primeira");
        r.choose(f->Incluirnovapgina1);
        QTest::keyClicks(f->DBRichEdit1, "segunda");
        r.close();
        QCOMPARE(r.pages("TABELA"), (QStringList{"1:primeira", "2:segunda"}));
        QVERIFY(r.recorder.texts().isEmpty());
    }

    void pageLimit() {
        const QString full(1000, u'a');
        ManualRun r(QStringLiteral("LIMITE"),
                    QStringLiteral("insert into TUTORIAL values ('LIMITE', 1, '%1')").arg(full));
        TForm2* f = r.open();
        // The tooltip shows the page's current length.
        QCOMPARE(f->DBRichEdit1->toolTip(), QString("1000"));
        f->DBRichEdit1->setFocus();
        // Ctrl+Home puts the cursor at the start, so "X" goes in front of the 1000 letters.
        QTest::keyClick(f->DBRichEdit1, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(f->DBRichEdit1, "X");
        // Passing 1000 beeps once and shows the warning.
        QCOMPARE(r.beeps(), 1);
        QVERIFY(f->Aviso->isVisible());
        QCOMPARE(f->DBRichEdit1->toolTip(), QString("1001"));
        // Going back to 1000 hides the warning with no new beep.
        QTest::keyClick(f->DBRichEdit1, Qt::Key_Backspace);
        QVERIFY(!f->Aviso->isVisible());
        QCOMPARE(f->DBRichEdit1->toolTip(), QString("1000"));
        QCOMPARE(r.beeps(), 1);
        QTest::keyClick(f->DBRichEdit1, Qt::Key_Return); // a line break counts two
        // A line break counts as two characters, CR and LF, which takes the length from 1000 to
        // 1002 and beeps again.
        QCOMPARE(f->DBRichEdit1->toolTip(), QString("1002"));
        QCOMPARE(r.beeps(), 2);
        r.close();
        // Only 1000 characters are stored: "\r\n" is 2 and the first 998 letters make up the rest,
        // so the excess at the end is dropped.
        QCOMPARE(r.pages("LIMITE"), QStringList{"1:\r\n" + full.left(998)});
    }

    void deletingTheOnlyPage() {
        ManualRun r(QStringLiteral("NAVEGADOR"), QStringLiteral("insert into TUTORIAL values ('NAVEGADOR', 1, 'um')"));
        TForm2* f = r.open();
        r.choose(f->Excluirpginacorrente1);
        QVERIFY(r.pages("NAVEGADOR").isEmpty());
        // The data set is left empty, with no page inserted in place of the deleted one.
        QVERIFY(DM->Tutorial.isEmpty());
        QCOMPARE(f->DBRichEdit1->text(), QString());
        QVERIFY(!f->BitBtn1->isEnabled() && !f->BitBtn2->isEnabled());
        // Nothing left to delete: the data set says so and nothing changes.
        r.choose(f->Excluirpginacorrente1);
        // The data set's own error is recorded as a message box and no page changes.
        QCOMPARE(r.recorder.texts(), QStringList{"Tutorial: operação impossível com o conjunto de dados vazio"});
        r.close();
        QVERIFY(r.pages("NAVEGADOR").isEmpty());
    }

    // What is typed after the last page is gone starts a page of the
    // subject, stored at close like any other.
    void typingAfterTheOnlyPageWasDeleted() {
        ManualRun r(QStringLiteral("NAVEGADOR"), QStringLiteral("insert into TUTORIAL values ('NAVEGADOR', 1, 'um')"));
        TForm2* f = r.open();
        r.choose(f->Excluirpginacorrente1);
        f->DBRichEdit1->setFocus();
        QTest::keyClicks(f->DBRichEdit1, QStringLiteral("de novo"));
        r.close();
        // The page typed after the delete is numbered 1 again.
        QCOMPARE(r.pages("NAVEGADOR"), QStringList{"1:de novo"});
        QVERIFY(r.recorder.texts().isEmpty());
    }

    void deleteThenAdd() {
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        // Moves to page 2 so that the delete removes the middle page.
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        r.choose(f->Excluirpginacorrente1);
        // The remaining pages keep their numbers, with no renumbering.
        QCOMPARE(r.pages("NAVEGADOR"), (QStringList{"1:um", "3:três"}));
        r.choose(f->Incluirnovapgina1);
        // The new number follows the highest one left rather than the count: after 1 and 3 remain,
        // the next is 4, where the count plus one would give 3 again. The empty page is stored as
        // soon as it is added.
        QCOMPARE(r.pages("NAVEGADOR"), (QStringList{"1:um", "3:três", "4:"}));
        QVERIFY(r.recorder.texts().isEmpty());
    }

    // Subjects match only when identical in case and accents. A quote in the subject must match
    // the row stored with the doubled quote.
    void subjectsComparedExactly_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("text");
        QTest::newRow("same") << "SINÔNIMOS"
                              << "sinônimos";
        QTest::newRow("no accent") << "SINONIMOS"
                                   << "";
        QTest::newRow("lower case") << "sinônimos"
                                    << "";
        QTest::newRow("quote") << "OLHO D'ÁGUA"
                               << "olho";
    }
    void subjectsComparedExactly() {
        QFETCH(QString, subject);
        QFETCH(QString, text);
        ManualRun r(subject, QStringLiteral("insert into TUTORIAL values ('SINÔNIMOS', 1, 'sinônimos');\n"
                                            "insert into TUTORIAL values ('OLHO D''ÁGUA', 1, 'olho')"));
        TForm2* f = r.open();
        QCOMPARE(f->DBRichEdit1->text(), text);
        QCOMPARE(DM->Tutorial.state(), text.isEmpty() ? State::Insert : State::Edit);
        r.choose(f->Incluirnovapgina1);
        r.close();
        // Two pages either way: the existing page plus the new one, or the inserted empty page 1
        // plus the new one.
        QCOMPARE(r.pages(subject).size(), 2);
        QVERIFY(r.recorder.texts().isEmpty());
    }

    // Becoming active again after another window of the program reloads the
    // pages; coming back from another application keeps what is typed.
    void reactivation() {
        ManualRun r(QStringLiteral("NAVEGADOR"), kPages3);
        TForm2* f = r.open();
        const int first = f->activations();
        QTest::keyClicks(f->DBRichEdit1, "+");
        // Switching from no window back to this one does not count as an activation, so nothing is
        // reloaded.
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(f);
        QCOMPARE(f->activations(), first);
        // "+" was typed at the cursor's start position and survives the switch.
        QCOMPARE(f->DBRichEdit1->text(), QString("+um"));

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // The activation comes through the event loop, hence the QTRY.
        QTRY_COMPARE(f->activations(), first + 1);
    }
};

QUINTARA_GUI_TEST_MAIN(TestManualWindow)
#include "tst_manualwindow.moc"
