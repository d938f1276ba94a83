// The context help of the main window: each area's subject set by a right
// click, the mouse or the focus, and "Ajuda" opening a fresh manual window on
// it (the demo pages), released once closed.

#include "../registry/RegistryRun.h"
#include "GuiTestMain.h"

#include "data/ManualSubject.h"
#include "dbcontrols/DBRichEdit.h"
#include "manual/UnitDOC.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

using Button = dbcontrols::DBNavigator::Button;

namespace {

// The subject expected when the pointer rests on the panel's background or the focus enters the
// panel from a widget outside it.
const QString kCadastro = QStringLiteral("CADASTRO DE MATÉRIAS PRIMAS ALOPÁTICAS");

// Looked up by object name among all of FormCadCaps's descendants. Whether this menu is visible
// after a right click tells the shared menu apart from a control's own menu.
QMenu* popupMenu() {
    return FormCadCaps->findChild<QMenu*>(QStringLiteral("PopupMenu1"));
}

// A right click at a point of w (its centre by default), the mouse not moved.
void rightClick(QWidget* w, QPoint at = {}) {
    // QPoint() is (0, 0) and isNull, so an explicit (0, 0) also falls back to the centre.
    if (at.isNull())
        at = w->rect().center();
    // sendEvent delivers the event synchronously, so the handler has already set ManualSubject
    // when this returns. That lets the caller compare the subject before the menu is used.
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

void closePopups() {
    // One popup is closed per pass until none is active, so a submenu and its parent menu both go.
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// A point of the component panel with no control on it.
QPoint panelBackground() {
    // The point is in PainelComponentes coordinates, and every test that needs the background uses
    // this one point.
    return QPoint(400, 560);
}

} // namespace

// Drives the real main window, FormCadCaps. Each test reads the global ManualSubject after a right
// click, a mouse move or a focus change.
class TestContextHelp : public QObject {
    Q_OBJECT

    // Chooses "Ajuda" in the menu shown; returns "subject|page text" of the
    // manual window that opened, which is then closed.
    QString chooseAjuda() {
        QMenu* menu = popupMenu();
        QAction* ajuda = FormCadCaps->findChild<QAction*>(QStringLiteral("ManualdeOperao1"));
        if (!menu || !ajuda || !menu->isVisible())
            return QStringLiteral("<no menu>");
        // These markers never equal a subject, so a failure shows up in the comparison of the
        // first section.
        QString shown = QStringLiteral("<no manual>");
        // The QPointer turns null when the window is destroyed, which the check after the click
        // relies on.
        QPointer<TForm2> manual;
        // Whatever happens, no modal window outlives the test.
        QTimer watchdog;
        // The click below only returns once the manual's modal loop ends. This timer closes any
        // modal widget still open after 20 s so that the test cannot hang.
        watchdog.setSingleShot(true);
        connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        watchdog.start(20000);
        // The zero-delay timer fires inside the modal loop that "Ajuda" starts, so by then the
        // active modal widget is the manual window.
        QTimer::singleShot(0, [&] {
            manual = qobject_cast<TForm2*>(QApplication::activeModalWidget());
            if (!manual)
                return;
            // The window reads its page when it is activated, so its texts are read only after the
            // first activation.
            QTest::qWaitFor([&] { return manual->activations() > 0; });
            // The texts are taken only when the open window is the global Form2.
            if (manual == Form2)
                shown = manual->DBEdit1->text() + u'|' + manual->DBRichEdit1->text();
            manual->close();
        });
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(ajuda).center());
        // After closing, both the window and the global Form2 must be gone. A window kept alive or
        // a dangling global reports "<not released>" instead of its texts.
        if (manual || Form2)
            return QStringLiteral("<not released>");
        return shown;
    }

private slots:
    // Closes any menu a row left open so that it cannot catch the next row's clicks.
    void cleanup() { closePopups(); }

    // Each row gives the control's object name, whether the navigator's Edit is pressed first, the
    // subject expected, and the start of its first page. An empty page means the page must be
    // empty.
    void ajudaOpensTheSubject_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("page");
        QTest::newRow("BotPesqcomp") << "BotPesqcomp" << false << "PESQUISAR"
                                     << "Digite o começo";
        QTest::newRow("NomeComponente") << "NomeComponente" << false << "PESQUISAR DESCRIÇÃO"
                                        << "";
        QTest::newRow("DBNavigator1") << "DBNavigator1" << false << "NAVEGADOR"
                                      << "A barra de navegação";
        QTest::newRow("BotFecharComp") << "BotFecharComp" << false << "FECHAR - Cad. Matérias Primas"
                                       << "";
        QTest::newRow("botgradecomp") << "botgradecomp" << false << "TABELA"
                                      << "Mostra todos";
        QTest::newRow("botsinonimos") << "botsinonimos" << false << "SINÔNIMOS"
                                      << "Cada floral";
        QTest::newRow("BotFichaTec") << "BotFichaTec" << false << "FICHA TÉCNICA"
                                     << "Texto livre";
        QTest::newRow("DBEdit1") << "DBEdit1" << false << "MATÉRIAS PRIMAS ALOPÁTICAS - CAMPO DESCRIÇÃO"
                                 << "Descrição do floral";
        QTest::newRow("DBEdit50 editing") << "DBEdit50" << true << "CÓDIGO"
                                          << "O código";
        // Locked, the code field leaves the right click to the panel.
        QTest::newRow("DBEdit50 locked") << "DBEdit50" << false << "IDENTIFICAÇÃO DO USUÁRIO"
                                         << "Informe";
    }
    void ajudaOpensTheSubject() {
        QFETCH(QString, control);
        QFETCH(bool, editing);
        QFETCH(QString, subject);
        QFETCH(QString, page);
        RegistryRun r;
        QVERIFY(r.started);
        // The search box, opened as the user opens it.
        if (control == "NomeComponente")
            QTest::mouseClick(FormCadCaps->BotPesqcomp, Qt::LeftButton);
        if (editing)
            r.press(Button::Edit);
        // The subject is seeded after any set-up clicks. A right click that sets nothing leaves
        // this value for the comparison.
        SetManualSubject(QStringLiteral("IDENTIFICAÇÃO DO USUÁRIO"));

        rightClick(FormCadCaps->findChild<QWidget*>(control));
        QCOMPARE(ManualSubject, subject);
        // QTRY is used because the menu may appear only after queued events run.
        QTRY_VERIFY(popupMenu()->isVisible());
        const QString shown = chooseAjuda();
        // shown is "subject|text". Section 0 is the subject, and section(u'|', 1) keeps everything
        // after the first bar. For example, "PESQUISAR|Digite o começo…" splits into "PESQUISAR"
        // and "Digite o começo…".
        QCOMPARE(shown.section(u'|', 0, 0), subject);
        const QString text = shown.section(u'|', 1);
        QVERIFY2(page.isEmpty() ? text.isEmpty() : text.startsWith(page), qPrintable(shown));
        // No message box may have been recorded during the whole run.
        QVERIFY(r.run.recorder.texts().isEmpty());
    }

    // A control with a hook but without the menu shows its own menu, and its
    // subject stays for the next "Ajuda", here on the panel's background.
    void hookWithoutMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("subject");
        QTest::newRow("DBFichaTec") << "DBFichaTec"
                                    << "FICHA TÉCNICA";
        QTest::newRow("EditNome") << "EditNome"
                                  << "IDENTIFICAÇÃO DO USUÁRIO";
        QTest::newRow("EditSenhaU") << "EditSenhaU"
                                    << "IDENTIFICAÇÃO DO USUÁRIO";
    }
    void hookWithoutMenu() {
        QFETCH(QString, control);
        QFETCH(QString, subject);
        RegistryRun r;
        QVERIFY(r.started);
        // The technical sheet's editor, as its panel will place it.
        auto* sheet = new QPlainTextEdit(FormCadCaps->PainelComponentes);
        sheet->setObjectName(QStringLiteral("DBFichaTec"));
        sheet->setGeometry(200, 250, 300, 100);
        sheet->show();
        // The seed differs from every expected subject here except by the hook, so each comparison
        // shows the subject the control's hook set.
        SetManualSubject(QStringLiteral("NAVEGADOR"));

        QWidget* w = FormCadCaps->findChild<QWidget*>(control);
        // A scroll area's context-menu events arrive at its viewport, so the click goes there.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            w = area->viewport();
        rightClick(w);
        QCOMPARE(ManualSubject, subject);
        // The control's own menu opened instead of the shared one, and closePopups removes it
        // before the next click.
        QVERIFY(!popupMenu()->isVisible());
        closePopups();

        // The background click must not replace the subject. "Ajuda" then opens the subject the
        // control set.
        rightClick(FormCadCaps->PainelComponentes, panelBackground());
        QTRY_VERIFY(popupMenu()->isVisible());
        QCOMPARE(chooseAjuda().section(u'|', 0, 0), subject);
    }

    void mouseOverThePanel() {
        RegistryRun r;
        QVERIFY(r.started);
        SetManualSubject(QStringLiteral("NAVEGADOR"));
        // This point is inside the button. Passing over the button leaves the seeded subject as it
        // was.
        QTest::mouseMove(FormCadCaps->BotPesqcomp, QPoint(5, 5));
        QCOMPARE(ManualSubject, QString("NAVEGADOR"));
        QTest::mouseMove(FormCadCaps->PainelComponentes, panelBackground());
        QCOMPARE(ManualSubject, kCadastro);
    }

    // Each row gives the widget focused first, the widget the focus moves to, and the subject
    // expected after the move.
    void focusEntering_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("subject");
        QTest::newRow("into the panel") << "outside"
                                        << "DBEdit1" << kCadastro;
        QTest::newRow("into the navigator from outside") << "outside"
                                                         << "DBNavigator1"
                                                         << "NAVEGADOR";
        QTest::newRow("into the navigator") << "DBEdit1"
                                            << "DBNavigator1"
                                            << "NAVEGADOR";
        // Moving between two controls inside the panel leaves the seed "TABELA". Only entering the
        // panel from outside sets kCadastro.
        QTest::newRow("within the panel") << "DBNavigator1"
                                          << "DBEdit1"
                                          << "TABELA";
    }
    void focusEntering() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, subject);
        RegistryRun r;
        QVERIFY(r.started);
        // This line edit is a child of the form but sits outside the panel, so it serves as a
        // focus source that belongs to no area.
        auto* outside = new QLineEdit(FormCadCaps);
        outside->setObjectName(QStringLiteral("outside"));
        outside->show();
        QWidget* first = FormCadCaps->findChild<QWidget*>(from);
        first->setFocus();
        // Waits for the first focus to land so that its own area-entering is over before the seed.
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // Seeded after the first focus, so only the move to the next widget can change the
        // subject.
        SetManualSubject(QStringLiteral("TABELA"));
        FormCadCaps->findChild<QWidget*>(to)->setFocus();
        // setFocus changes the subject synchronously, so no wait is needed here.
        QCOMPARE(ManualSubject, subject);
    }

    // The manual closing gives the focus back: no area is entered again.
    void backFromTheManual() {
        RegistryRun r;
        QVERIFY(r.started);
        // If the focus given back to the navigator counted as entering it, the subject would turn
        // into "NAVEGADOR" and the last comparison would fail.
        FormCadCaps->DBNavigator1->setFocus();
        rightClick(FormCadCaps->BotPesqcomp);
        QTRY_VERIFY(popupMenu()->isVisible());
        QCOMPARE(chooseAjuda().section(u'|', 0, 0), QString("PESQUISAR"));
        QCOMPARE(ManualSubject, QString("PESQUISAR"));
    }
};

QUINTARA_GUI_TEST_MAIN(TestContextHelp)
#include "tst_contexthelp.moc"
