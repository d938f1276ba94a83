// The table of floral components through the real widgets: opening and
// closing with the main buttons and the navigator, the three read-only
// columns, the current component following the grid, and the tint of every
// second row, selected or not, as the grid paints it.

#include "GuiTestMain.h"
#include "RegistryRun.h"

#include "dbcontrols/Colors.h"
#include "registry/ComponentTablePanel.h"

#include <QHeaderView>

using Button = dbcontrols::DBNavigator::Button;

namespace {

TComponentTablePanel* table() {
    return FormCadCaps->PainelComponentes->findChild<TComponentTablePanel*>("pnlTabelaComp");
}

void openTable() {
    QTest::mouseClick(FormCadCaps->botgradecomp, Qt::LeftButton);
}

void clickRow(int row) {
    auto* grid = table()->GradeComponentes;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(row, 0)).center());
}

// The background the grid paints in a row, away from its text.
QColor paintedBackground(int row) {
    auto* grid = table()->GradeComponentes;
    const QImage image = grid->viewport()->grab().toImage();
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    return image.pixelColor(cell.right() - 4, cell.center().y());
}

// The style shades a selection slightly; a colour painted is the colour
// asked for within a few steps.
bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
           std::abs(a.blue() - b.blue()) <= 6;
}

} // namespace

class TestComponentTable : public QObject {
    Q_OBJECT

private slots:
    void opensOverTheFields() {
        RegistryRun r;
        QVERIFY(r.started);
        openTable();
        QVERIFY(table()->isVisible());
        QCOMPARE(table()->geometry(), QRect(5, 69, 509, 493));
        QCOMPARE(table()->Panel2->text(), QString("Tabela de Florais"));
        QCOMPARE(table()->BitBtn13->text(), QString("&Fechar Tabela de Florais"));
        for (QPushButton* b : mainButtons())
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(!FormCadCaps->DBNavigator1->isEnabled());
        QVERIFY(FormCadCaps->DBEdit1->isEnabled());
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        auto* grid = table()->GradeComponentes;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(grid));
        QCOMPARE(grid->model()->columnCount(), 3);
        QCOMPARE(grid->model()->rowCount(), DM->Componentes.recordCount());
        const QStringList titles{QString::fromUtf8(" Descrição"), QString::fromUtf8("Código"), "Unidade"};
        for (int c = 0; c < 3; ++c)
            QCOMPARE(grid->model()->headerData(c, Qt::Horizontal).toString(), titles[c]);
        QCOMPARE(grid->columnWidth(0), 280);
        QCOMPARE(grid->columnWidth(2), 50);
        QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(grid->verticalHeader()->isVisible());
        QCOMPARE(grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        // No editing: typing changes nothing.
        QTest::keyClicks(grid, "xyz");
        QCOMPARE(DM->Componentes.state(), sqlclient::ClientDataSet::State::Browse);
        QVERIFY(!(grid->model()->flags(grid->model()->index(0, 0)) & Qt::ItemIsEditable));
    }

    void gridMovesTheComponentAndClosingKeepsIt() {
        RegistryRun r;
        QVERIFY(r.started);
        openTable();
        clickRow(2);
        QCOMPARE(DM->Componentes.recNo(), 3);
        QTest::keyClick(table()->GradeComponentes, Qt::Key_Down);
        QCOMPARE(DM->Componentes.recNo(), 4);
        const QString chosen = DM->ComponentesCOMPONENTE->asString();
        QTest::mouseClick(table()->BitBtn13, Qt::LeftButton);
        QVERIFY(!table()->isVisible());
        QCOMPARE(DM->Componentes.recNo(), 4);
        QCOMPARE(FormCadCaps->DBEdit1->text(), chosen);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(FormCadCaps->DBEdit1));
        for (QPushButton* b : mainButtons())
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(FormCadCaps->DBNavigator1->isEnabled());
        QVERIFY(!FormCadCaps->DBEdit2->isEnabled());
        QCOMPARE(r.run.recorder.texts(), QStringList{});
    }

    // Rows 2 and 4 are tinted, 1 and 3 are not, whichever row is selected;
    // a selected even row is light yellow, a selected odd row keeps the
    // grid's own selection colour.
    void everySecondRowTinted_data() {
        QTest::addColumn<int>("selected");
        for (int row = 1; row <= 4; ++row)
            QTest::addRow("row %d selected", row) << row;
    }
    void everySecondRowTinted() {
        QFETCH(int, selected);
        RegistryRun r;
        QVERIFY(r.started);
        openTable();
        clickRow(selected - 1);
        QCOMPARE(DM->Componentes.recNo(), selected);
        auto* grid = table()->GradeComponentes;
        const QColor plain = grid->palette().color(QPalette::Base);
        const QList<QColor> highlight{grid->palette().color(QPalette::Active, QPalette::Highlight),
                                      grid->palette().color(QPalette::Inactive, QPalette::Highlight)};
        for (int recNo = 1; recNo <= 4; ++recNo) {
            const QColor painted = paintedBackground(recNo - 1);
            const QString what = QStringLiteral("row %1: %2").arg(recNo).arg(painted.name());
            if (recNo == selected && recNo % 2 == 0)
                QVERIFY2(near(painted, QColor(0xFF, 0xFF, 0x97)), qPrintable(what));
            else if (recNo == selected)
                QVERIFY2(near(painted, highlight[0]) || near(painted, highlight[1]), qPrintable(what));
            else if (recNo % 2 == 0)
                QVERIFY2(near(painted, dbcontrols::tooltipColor()), qPrintable(what));
            else
                QVERIFY2(near(painted, plain), qPrintable(what));
        }
    }
};

QUINTARA_GUI_TEST_MAIN(TestComponentTable)
#include "tst_componenttable.moc"
