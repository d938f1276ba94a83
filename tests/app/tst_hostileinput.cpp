// Hostile input through the real window: every text input of the program
// takes values with quotes, % and _, 200 characters, blanks at either end,
// characters Windows-1252 cannot hold and control characters, typed key by
// key and pasted through the clipboard. Each is stored as the input's rules
// make of it, or refused with its message; no statement breaks, nothing
// crashes, and no stored row but the one written changes.
//
// Each input is one adapter (Input below): how to reach it, how the user
// commits what was typed, where it is stored and what its rules make of it.
// A new input of the program is one more entry in inputs().

#include "GuiTestMain.h"
#include "HostileRun.h"

#include "access/SessionState.h"
#include "data/ManualSubject.h"
#include "data/TextRoutines.h"
#include "data/udm.h"
#include "dbcontrols/DBRichEdit.h"
#include "manual/UnitDOC.h"
#include "platform/Win1252.h"
#include "registry/FloralSystemsPanel.h"
#include "registry/SearchPanel.h"
#include "sqlclient/Values.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>

#include <functional>

using Button = dbcontrols::DBNavigator::Button;

namespace {

enum class Way { Keys, Paste };

const QString kBlankDescription = QString::fromUtf8("Descrição e/ou Código em branco. Cadastro será Cancelado.");
const QString kEmptyDescription = QString::fromUtf8("Favor digitar a Descrição do Produto.");
const QString kNoName = QString::fromUtf8("Não foi informado o Nome do Usuário.");
const QString kWrongPassword = QStringLiteral("Senha incorreta. Tente novamente.");
const QString kManualSubject = QStringLiteral("NAVEGADOR");
// The one demo component a hostile value names: "Olho D'água" normalised.
const QString kQuotedComponent = QStringLiteral("Olho d'agua");

QString notFound(const QString& text) {
    return QString::fromUtf8("Não foi encontrado nenhum componente com a descrição iniciada por \"") + text +
           QStringLiteral("\".");
}
QString refusedSynonym(const QString& synonym) {
    return QStringLiteral("\"") + synonym +
           QString::fromUtf8("\" é um componente já cadastrado e não pode ser usado como sinônimo de outro componente");
}

// What an input's rules make of what got in: the value stored afterwards
// and the messages shown, in order.
struct Outcome {
    QString stored;
    QStringList messages;
};

struct Input {
    const char* name;
    // Readies the program (a login, an edit begun, a window opened) and
    // returns the input, focused and emptied.
    std::function<QWidget*(HostileRun&)> focus;
    // Ends the entry as the user does, so that the program stores it (or
    // refuses it).
    std::function<void(HostileRun&, QWidget*)> commit;
    // The value stored where the input writes.
    std::function<QString(HostileRun&)> stored;
    // The rows the input may change; every other row must stay as it was.
    std::function<QList<StoredRow>(HostileRun&)> written;
    // At entry: the most characters the input takes (0: no limit), and
    // whether it holds several lines.
    int limit = 0;
    bool multiLine = false;
    // What the rules make of what got in, given the value stored before.
    std::function<Outcome(const QString& in, const QString& before)> expect;
};

bool isControl(char32_t c) {
    return c < 32 || (c >= 127 && c < 160);
}

// What gets into an emptied input, by the rules every input shares: a
// character Windows-1252 cannot hold is left out, and so is a typed
// control character (Tab and Enter are keys of their own and are not
// typed here); of a paste, a one-line input keeps the first line with a
// tab as a blank, a multi-line one keeps line breaks (one per CR LF) and
// tabs; and what passes the limit is cut.
QString gotIn(const QString& value, Way way, const Input& input) {
    QString v = value;
    if (way == Way::Paste && !input.multiLine)
        v = v.left(v.indexOf(QRegularExpression(QStringLiteral("[\r\n]"))));
    if (way == Way::Paste && input.multiLine)
        v.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QString out;
    for (char32_t c : v.toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        if (isControl(c)) {
            if (way == Way::Paste && c == u'\t')
                out += input.multiLine ? QStringLiteral("\t") : QStringLiteral(" ");
            else if (way == Way::Paste && c == u'\n')
                out += s;
            continue;
        }
        if (platform::isWin1252(s))
            out += s;
    }
    return input.limit > 0 ? out.left(input.limit) : out;
}

// Types value into w key by key: printable ASCII as its key, anything
// else as a key whose text is that character (as a keyboard layout or an
// input method delivers it).
void type(QWidget* w, const QString& value) {
    for (char32_t c : value.toUcs4()) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            continue;
        if (c >= 32 && c < 127)
            QTest::keyClick(w, char(c));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString::fromUcs4(&c, 1), Qt::NoModifier);
    }
}

void emptyLineEdit(QWidget* w) {
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Delete);
}

// ---- The component fields: logged in, the navigator's edit button
// pressed, the field emptied; Enter moves on and the navigator posts.

QString componentCode() {
    return DM->ComponentesCODIGO->asString();
}

Input componentField(const char* name, const char* column, int limit, QWidget* (*control)(),
                     std::function<Outcome(const QString&, const QString&)> expect) {
    Input i;
    i.name = name;
    i.limit = limit;
    i.focus = [control](HostileRun& r) {
        r.login();
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(Button::Edit), Qt::LeftButton);
        QWidget* w = control();
        if (w != QApplication::focusWidget())
            QTest::mouseClick(w, Qt::LeftButton);
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(Button::Post), Qt::LeftButton);
    };
    i.stored = [column](HostileRun& r) {
        return r.mainValue(
            QStringLiteral("select coalesce(cast(%1 as varchar(70)), '<null>') from COMPONEN where CODIGO = '%2'")
                .arg(column, componentCode()));
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("COMPONEN"), {componentCode()}}}; };
    i.expect = std::move(expect);
    return i;
}

// ---- The login: the name typed with the demo password, or the demo
// name with the password typed; Enter confirms from the password.

QString quotedUserMark(HostileRun& r) {
    return r.mainValue(QStringLiteral("select coalesce(EMUSO, '<null>') from ESTACOES where ESTACAO = '02'"));
}

Input loginName() {
    Input i;
    i.name = "login name EditNome";
    i.focus = [](HostileRun&) {
        QWidget* w = FormCadCaps->EditNome;
        QTest::mouseClick(w, Qt::LeftButton);
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget* w) {
        QTest::keyClick(w, Qt::Key_Return);
        QTest::keyClicks(FormCadCaps->EditSenhaU, QStringLiteral("1234"));
        QTest::keyClick(FormCadCaps->EditSenhaU, Qt::Key_Return);
    };
    // The user named by two quotes logs in: the mark of their workstation.
    i.stored = quotedUserMark;
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("ESTACOES"), {QStringLiteral("02")}}}; };
    i.expect = [](const QString& in, const QString& before) -> Outcome {
        if (in.isEmpty())
            return {before, {kNoName}};
        const QString name = platform::asciiUpper(in); // upper-cased as the focus leaves
        if (name == HostileRun::kQuotedUser)
            return {QStringLiteral("S"), {}};
        return {before, {QString::fromUtf8("Usuário ") + name + QString::fromUtf8(" não autorizado")}};
    };
    return i;
}

Input loginPassword() {
    Input i;
    i.name = "password EditSenhaU";
    i.focus = [](HostileRun&) {
        FormCadCaps->EditNome->setFocus();
        emptyLineEdit(FormCadCaps->EditNome);
        QTest::keyClicks(FormCadCaps->EditNome, QStringLiteral("demo"));
        QTest::keyClick(FormCadCaps->EditNome, Qt::Key_Return);
        QWidget* w = FormCadCaps->EditSenhaU;
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    i.stored = [](HostileRun& r) {
        return r.mainValue(QStringLiteral("select coalesce(EMUSO, '<null>') from ESTACOES where ESTACAO = '01'"));
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("ESTACOES"), {QStringLiteral("01")}}}; };
    i.expect = [](const QString&, const QString& before) -> Outcome { return {before, {kWrongPassword}}; };
    return i;
}

// ---- The manual's page editor: a manual window on the navigator's
// subject, its first page emptied; closing the window stores the page.

TForm2* manualWindow = nullptr;

Input manualPage() {
    Input i;
    i.name = "manual page DBRichEdit1";
    i.multiLine = true;
    i.focus = [](HostileRun& r) {
        r.login();
        SetManualSubject(kManualSubject);
        manualWindow = new TForm2(FormCadCaps);
        manualWindow->show();
        if (!QTest::qWaitFor([] { return manualWindow->activations() > 0; }, 10000))
            qWarning("the manual window was never activated");
        QWidget* w = manualWindow->DBRichEdit1;
        QTest::mouseClick(manualWindow->DBRichEdit1->viewport(), Qt::LeftButton);
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget*) {
        manualWindow->close();
        delete manualWindow;
        manualWindow = nullptr;
    };
    i.stored = [](HostileRun& r) {
        return r.manualValue(QStringLiteral("select coalesce(TEXTO, '<null>') from TUTORIAL where ASSUNTO = '%1' "
                                            "and PAGINA = 1")
                                 .arg(kManualSubject));
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("TUTORIAL"), {kManualSubject, "1"}}}; };
    // Lines are stored with CR LF; a page holds at most 1000 characters.
    i.expect = [](const QString& in, const QString&) -> Outcome {
        return {QString(in).replace(u'\n', QStringLiteral("\r\n")).left(1000), {}};
    };
    return i;
}

// ---- The overlay panels' inputs, each on the registry after a login.

// Opens the cell's editor with F2 and empties it.
QWidget* cellEditor(QWidget* grid) {
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* w = QApplication::focusWidget();
    if (w == grid)
        qWarning("the cell's editor did not open");
    emptyLineEdit(w);
    return w;
}

// The search box: nothing is stored; Enter searches, and the box keeps the
// text normalised, with the message when nothing starts with it.
Input searchBox() {
    Input i;
    i.name = "search NomeComponente";
    i.focus = [](HostileRun& r) {
        r.login();
        QTest::mouseClick(FormCadCaps->BotPesqcomp, Qt::LeftButton);
        QWidget* w = FormCadCaps->PainelComponentes->findChild<TSearchPanel*>("Panel9")->NomeComponente;
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    i.stored = [](HostileRun&) {
        return FormCadCaps->PainelComponentes->findChild<TSearchPanel*>("Panel9")->NomeComponente->text();
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{}; };
    i.expect = [](const QString& in, const QString&) -> Outcome {
        if (in.isEmpty()) // Enter on an empty box closes it
            return {QString(), {}};
        const QString normal = NormalizeDescription(in);
        if (kQuotedComponent.startsWith(normal))
            return {normal, {}};
        return {normal, {notFound(normal)}};
    };
    return i;
}

// A synonym typed on the new row of Aspen, which has none; Enter stores it.
const QString kAspen = QStringLiteral("000002");

Input synonymCell() {
    Input i;
    i.name = "synonym cell GradeSinonimos";
    i.limit = 40;
    i.focus = [](HostileRun& r) {
        r.login();
        DM->Componentes.locate(QStringLiteral("CODIGO"), kAspen);
        QTest::mouseClick(FormCadCaps->botsinonimos, Qt::LeftButton);
        return cellEditor(FormCadCaps->PainelComponentes->PainelSinonimos->GradeSinonimos);
    };
    i.commit = [](HostileRun&, QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    i.stored = [](HostileRun& r) {
        return r.mainValue(QStringLiteral("select APELIDO from SINONIMO where CODIGO = '%1'").arg(kAspen));
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("SINONIMO"), {kAspen}}}; };
    i.expect = [](const QString& in, const QString& before) -> Outcome {
        const QString normal = NormalizeDescription(in);
        if (normal.trimmed().isEmpty()) // dropped without a word
            return {before, {}};
        if (normal == kQuotedComponent)
            return {before, {refusedSynonym(normal)}};
        return {normal, {}};
    };
    return i;
}

// A floral system typed on the row Insert opens in the list of systems
// (opened by an unknown "Sistema"); Enter stores it with the next ID and
// gives it to the component.
Input floralSystemCell() {
    Input i;
    i.name = "floral system cell DBGrid6";
    i.limit = 60;
    i.focus = [](HostileRun& r) {
        r.login();
        QTest::mouseClick(FormCadCaps->DBNavigator1->button(Button::Edit), Qt::LeftButton);
        QWidget* sistema = FormCadCaps->DBEdit14;
        QTest::mouseClick(sistema, Qt::LeftButton);
        emptyLineEdit(sistema);
        QTest::keyClicks(sistema, QStringLiteral("florais de java"));
        QTest::keyClick(sistema, Qt::Key_Return);
        QWidget* grid =
            FormCadCaps->PainelComponentes->findChild<TFloralSystemsPanel*>("Painel_Opcoes_de_Sistemas_Florais")
                ->DBGrid6;
        QTest::keyClick(grid, Qt::Key_Insert);
        return cellEditor(grid);
    };
    i.commit = [](HostileRun&, QWidget* w) { QTest::keyClick(w, Qt::Key_Return); };
    i.stored = [](HostileRun& r) {
        return r.mainValue(
            QStringLiteral("select coalesce(SISTEMAFLORAL, '<null>') from SISTEMASFLORAIS where ID = 7"));
    };
    i.written = [](HostileRun&) {
        return QList<StoredRow>{{QStringLiteral("SISTEMASFLORAIS"), {QStringLiteral("7")}},
                                {QStringLiteral("COMPONEN"), {componentCode()}}};
    };
    i.expect = [](const QString& in, const QString& before) -> Outcome {
        const QString name = CapitalizeName(in);
        if (name.isEmpty()) // a blank system is dropped
            return {before, {}};
        return {name, {}};
    };
    return i;
}

// The technical sheet of the current component; "Salvar" stores it.
Input techSheet() {
    Input i;
    i.name = "technical sheet DBFichaTec";
    i.multiLine = true;
    i.focus = [](HostileRun& r) {
        r.login();
        QTest::mouseClick(FormCadCaps->BotFichaTec, Qt::LeftButton);
        QWidget* w = FormCadCaps->PainelComponentes->PainelFichaTecnica->DBFichaTec;
        emptyLineEdit(w);
        return w;
    };
    i.commit = [](HostileRun&, QWidget*) {
        QTest::mouseClick(FormCadCaps->PainelComponentes->PainelFichaTecnica->BotFecharFT, Qt::LeftButton);
    };
    i.stored = [](HostileRun& r) {
        return r.mainValue(QStringLiteral("select coalesce(FICHATECNICA, '<null>') from COMPONEN where CODIGO = '%1'")
                               .arg(componentCode()));
    };
    i.written = [](HostileRun&) { return QList<StoredRow>{{QStringLiteral("COMPONEN"), {componentCode()}}}; };
    // Lines are stored with CR LF.
    i.expect = [](const QString& in, const QString&) -> Outcome {
        return {QString(in).replace(u'\n', QStringLiteral("\r\n")), {}};
    };
    return i;
}

const std::vector<Input>& inputs() {
    static const std::vector<Input> all = [] {
        std::vector<Input> v;
        v.push_back(componentField(
            "description DBEdit1", "COMPONENTE", 40, []() -> QWidget* { return FormCadCaps->DBEdit1; },
            [](const QString& in, const QString& before) -> Outcome {
                // Left empty, it asks for a description at Enter and again
                // when the navigator takes the focus to post, which stops the
                // post; a description of blanks alone is refused at post.
                // Either way the row stays as it was.
                if (in.isEmpty())
                    return {before, {kEmptyDescription, kEmptyDescription}};
                const QString normal = NormalizeDescription(in);
                if (normal.trimmed().isEmpty())
                    return {before, {kBlankDescription}};
                return {normal, {}};
            }));
        v.push_back(componentField(
            "Sistema DBEdit14", "GRUPOPRECO", 60, []() -> QWidget* { return FormCadCaps->DBEdit14; },
            [](const QString& in, const QString&) -> Outcome {
                // Leaving the field gives the name its capitals; an unknown
                // name opens the list of systems and stays as typed.
                return {CapitalizeName(in), {}};
            }));
        v.push_back(componentField(
            "unit DBEditUnid", "UNID", 4, []() -> QWidget* { return FormCadCaps->DBEditUnid; },
            [](const QString& in, const QString&) -> Outcome {
                return {platform::asciiLower(in), {}};
            }));
        // CHAR(1): an empty value is kept as one blank.
        v.push_back(componentField(
            "category DBCBGrupo", "GRUPOF", 1, []() -> QWidget* { return FormCadCaps->DBCBGrupo; },
            [](const QString& in, const QString&) -> Outcome {
                return {in.leftJustified(1), {}};
            }));
        v.push_back(loginName());
        v.push_back(loginPassword());
        v.push_back(manualPage());
        v.push_back(searchBox());
        v.push_back(synonymCell());
        v.push_back(floralSystemCell());
        v.push_back(techSheet());
        return v;
    }();
    return all;
}

} // namespace

Q_DECLARE_METATYPE(Way)

class TestHostileInput : public QObject {
    Q_OBJECT

private slots:
    void everyInputTakesHostileValues_data() {
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("value");
        QTest::addColumn<Way>("way");
        const QList<std::pair<const char*, QString>> values{
            {"quote in a name", QString::fromUtf8("Olho D'água")},
            {"two quotes", QStringLiteral("''")},
            {"statement", QStringLiteral("\"'; drop table COMPONEN; --\"")},
            {"percent and underscore", QStringLiteral("100% _x_ %")},
            {"200 characters", QStringLiteral("D'") + QString(96, u'a') + QStringLiteral("%_") + QString(100, u'b')},
            {"blanks at both ends", QStringLiteral("  rock water  ")},
            {"blanks alone", QStringLiteral("   ")},
            {"CJK", QString::fromUtf8("X花Y")},
            {"emoji", QString::fromUtf8("Flor 🌸 ção")},
            {"outside Windows-1252 alone", QString::fromUtf8("花🌸")},
            {"control characters", QStringLiteral("a\x01"
                                                  "b\x07"
                                                  "c\x1b"
                                                  "d\x7f"
                                                  "e")},
            {"lines and a tab", QStringLiteral("linha 1\r\nlinha\t2\rlinha 3\n")},
        };
        for (int i = 0; i < int(inputs().size()); ++i)
            for (const auto& [label, value] : values)
                for (Way way : {Way::Keys, Way::Paste})
                    QTest::addRow("%s | %s | %s", inputs()[i].name, label, way == Way::Keys ? "typed" : "pasted")
                        << i << value << way;
    }

    void everyInputTakesHostileValues() {
        QFETCH(int, input);
        QFETCH(QString, value);
        QFETCH(Way, way);
        const Input& in = inputs()[input];
        HostileRun r;
        QVERIFY(r.started);

        QWidget* w = in.focus(r);
        QCOMPARE(QApplication::focusWidget(), w);
        const QList<StoredRow> written = in.written(r);
        const QStringList others = r.otherRows(written);
        const QString before = in.stored(r);
        const qsizetype messagesBefore = r.run.recorder.texts().size();

        if (way == Way::Keys) {
            type(w, value);
        } else {
            QApplication::clipboard()->setText(value);
            QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        }
        const Outcome expected = in.expect(gotIn(value, way, in), before);
        in.commit(r, w);

        QCOMPARE(r.run.recorder.texts().mid(messagesBefore), expected.messages);
        QCOMPARE(in.stored(r), expected.stored);
        QCOMPARE(r.otherRows(written), others);
    }
};

QUINTARA_GUI_TEST_MAIN(TestHostileInput)
#include "tst_hostileinput.moc"
