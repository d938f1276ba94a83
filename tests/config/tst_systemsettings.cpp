/*
 * Checks how LoadSystemSettings reads QUINTARA.INI into the global SystemSettings. init() gives
 * every test a fresh temporary folder, registered as the executable folder so the loader looks
 * there, plus a fresh MessageRecorder, and resets the settings; cleanup() undoes all three. The
 * data-driven load test writes raw Windows-1252 bytes and compares three things: the non-empty
 * text fields, gathered through config::iniTextSettings(); the screen colour; and the text of any
 * ConversionError. Further tests cover every known label at once, the case of the file name, a
 * file another user cannot read (checked in a forked child) and a missing file.
 */
#include "config/ConfigError.h"
#include "config/QuintaraIni.h"
#include "config/SystemSettings.h"
#include "platform/ExecutableFolder.h"
#include "platform/MessageRecorder.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using platform::MessageRecorder;

namespace {

// label -> value of every text setting that is not empty
using Texts = QMap<QString, QString>;

const QString Server = u"IP DO SERVIDOR CENTRAL.........................:"_qs;
const QString Station = u"IP DA ESTACAO DO USUARIO.......................:"_qs;
const QString BackupPath = u"CAMINHO DO BACKUP MANUAL DO BD DO SISTEMA......:"_qs;
const QString ActivityLog = u"LOG DE ATIVIDADES..............................:"_qs;
const QString Dosage = u"POSOLOGIA OBRIGATORIA..........................:"_qs;
const QString HealthPlan = u"NOME DO CONVENIO PADRAO........................:"_qs;
const QString Laboratory = u"LABORATORIO PADRAO.............................:"_qs;
const QString Color = u"COR DE FUNDO DAS TELAS.........................:"_qs;

// The text labels of QUINTARA.INI as the suite writes them.
// clang-format off
const char* const AllLabels[] = {
    "IP DO SERVIDOR CENTRAL.........................:",
    "IP DA ESTACAO DO USUARIO.......................:",
    "IP DO BACKUP DO BD LOCAL (BKPPED)..............:",
    "IP DO BACKUP DO BD CENTRAL.....................:",
    "CAMINHO DO BACKUP MANUAL DO BD DO SISTEMA......:",
    "LOG DE ATIVIDADES..............................:",
    "TIT.COL 4 F.FARMACEUTICA..(Preco Min./% Lucro).:",
    "PADRAO PRECO MINIMO............................:",
    "BOTAO MANIPULACAO EM ABERTO/EFETUADA...........:",
    "MODELO DA REQUISICAO...........................:",
    "USAR F.C. NO PRECO DE VENDA....................:",
    "ATENDENTE OBRIGATORIO..........................:",
    "MOSTRAR PRESCRICAO COMPLETA NA REQUISICAO......:",
    "MOSTRAR DESCONTO NA REQUISICAO.................:",
    "USAR PRECO PADRAO DAS FORMULAS PREDEFINIDAS....:",
    "LAGURA DA REQUISICAO (QDE TRACOS)..............:",
    "MOSTRAR CONVENIO NA REQUISICAO.................:",
    "SALTO FINAL APOS IMPRESSAO DA REQUISICAO.......:",
    "LOG ATIVADO....................................:",
    "USAR PRECO MINIMO POR FRASCO...................:",
    "ARREDONDAMENTO DO PRECO (1, 5, 10, 50, 100)....:",
    "MARGEM ESQUERDA DA REQUISICAO..................:",
    "MOSTRAR POSOLOGIA NA REQUISICAO................:",
    "LARGURA DA OM (QDE TRACOS).....................:",
    "MARGEM ESQUERDA DA OM..........................:",
    "EMBALAGEM OBRIGATORIA..........................:",
    "MOSTRAR VALIDADE NA REQUISICAO.................:",
    "FORMATA NOME DO CLIENTE........................:",
    "MOSTRAR ENDERECO NA REQUISICAO.................:",
    "REQUISICAO EM 1 OU 2 VIAS......................:",
    "ALERTAR QUANDO VALIDADE MENOR QUE N (DIAS).....:",
    "FORMA DE PAGAMENTO OBRIGATORIA.................:",
    "INCLUIR OBSERVACAO NA REQUISICAO...............:",
    "QDE DIAS PARA ENTREGA APOS SEXTA FEIRA.........:",
    "QDE DIAS PARA ENTREGA APOS SEG A QUI...........:",
    "USAR HOMEOPATIA E FLORAIS......................:",
    "QDE GOTAS POR ML DO CONTA-GOTAS................:",
    "CALCULAR PRECOS HOMEOPATIA PELA QDE DE GOTAS...:",
    "HABILITAR BOTAO \"REPETIR PEDIDO\"...............:",
    "PARA O PRODUTO MANIPULADO, USAR A VALIDADE.....:",
    "USAR NOME FORMULA PRE-DEFIN NA REQ E NO ROTULO.:",
    "UNID USADA P/ COMPRIM E GLOBULOS NA HOMEOPATIA.:",
    "MOSTRAR MATRICULA NA REQUISICAO................:",
    "FORMATO DA VALIDADE DA FORMULA.................:",
    "VALOR DA HORA DE MANIPULACAO...................:",
    "ROTULO DADO AO CAMPO DE CUSTO DA FORMULA.......:",
    "BLOQUEIO DA ALTERACAO DO PEDIDO APOS IMPRESSAO.:",
    "IMPRESSAO OBRIGATORIA DA REQUISICAO............:",
    "MODELO ALTERNATIVO DE REQUISICAO...............:",
    "IMPRIMIR NA REQ. CABECALHO PORTARIA 3492 ART.68:",
    "ATUALIZAR DATAS SE FOR ALTER. O TIPO DO PEDIDO.:",
    "TEXTO PADRAO DA POSOLOGIA......................:",
    "MOSTRAR CAMPO DE CODIGO DE ENTREGA.............:",
    "PERMITIR PRODUTO DE REVENDA NA FORMULA.........:",
    "MOSTRAR CAMPOS DO CAIXA NA TELA DE PEDIDOS.....:",
    "COR PADRAO DAS CAPSULAS........................:",
    "TEXTO DO CAMPO DE CONVENIO.....................:",
    "VISUALIZAR SITUACOES ESPECIAIS DOS COMPONENTES.:",
    "LABORATORIO PADRAO.............................:",
    "POSOLOGIA OBRIGATORIA..........................:",
    "NOME DO CONVENIO PADRAO........................:",
    "USAR FAT. DILUICAO NO CALC. DO PRECO DE VENDA..:",
    "OBRIGA ESPECIFICAR ROTA NAS ENTREGAS EM DOMIC..:",
    "INCLUIR DADOS CLIENTE NA REQ. (ENTR. DOMICILIO):",
    "PERMITE FORMULA HOM SEM ESTOQUE DINAM INFERIOR.:",
    "ATIVAR MODO DE IMPLANTACAO DO SISTEMA..........:",
    "IMPEDE DIGITACAO DO NOME DO ATENDENTE..........:",
    "TEMPO PARA LOGOFF AUTOMATICO...................:",
    "USAR REDUCAO FRASCOS PARA DOSE UNICA.(QDEDU)...:",
    "EXIBIR BOTAO PLACEBO NA TELA DE HOMEOPATIA.....:",
    "LIMITE DE REG MANTIDOS PARA QUIT AUTOMATICA....:",
    "UTILIZAR TABELA DE ACRESCIMOS DA HOMEOPATIA....:",
    "CALCULAR PRECOS FLORAIS COM BASE NA............:",
    "PRECOS HOM COM ASSOCIACOES COM BASE............:",
    "COR DAS MENSAGENS DOS COMPONENTES..............:",
    "COR USADA NAS MENSAGEM DE SITUACOES ESPECIAIS..:",
    "INCLUIR EXCIPIENTES E VEICULOS NOS ROTULOS.....:",
    "MOSTRAR PRECO NA OM E NA REQUISICAO............:",
    "INCLUIR TEXTO \"PEDIDO\" OU \"ORCAM\" NA REQUISICAO:",
    "MASCARA P/ FORMATACAO DO N.PEDIDO NA REQUISICAO:",
    "OCULTAR BOTAO \"INSERIR\" NA PESQUISA DE MEDICO..:",
    "REPETIR MESMA OBS DA FORMULA AO REPETIR PEDIDO.:",
    "IMPEDIR A REIMPRESSAO DA REQUISICAO............:",
    "FORMA DE INCLUSAO DA EMBALAGEM DA FORMULA......:",
    "PREENCHIMENTO OBRIGATORIO DOS DADOS DO SNGPC...:",
    "ECF UTILIZADO..................................:",
    "MOSTRAR OS EXCIPIENTES IDENTIFICADOS NA FORMULA:",
    "DEFINIR O EXCIPIENTE PELA DOSAGEM..............:",
    "VALOR DESC. P/ FLORAIS COM APENAS UMA ESSENCIA.:",
    "VAL DESC P/ FLORAIS C/ NO MAXIMO 20% DE BRANDY.:",
    "MOSTRAR CAMPO DE SINAL NA TELA DE PEDIDOS......:",
    "MOSTRAR NUM. DOCUMENTO DO CLIENTE NA REQUISICAO:",
    "OBRIGATORIO NOME/TELEFONE DO CLIENTE NO PEDIDO.:",
    "CONSERVANTE ADICION. NAS EMBALAGENS DE CAPSULAS:",
    "CAMINHO ARQ TEXTO PARA ECF CHART...............:",
    "CAMINHO ARQ TEXTO PARA ECF ATS.................:",
    "IP COMPUTADOR QUE GERA COD.SEQ. PARA ECF ATS...:",
    "IP COMPUT. QUE GERA COD.SEQ. P/ ECF SOFTPHARMA.:",
    "SUBST PR.TOT P/ PR.C/.DESC QDO DESC FOR NEGAT..:",
    "VERSAO DO ECF CHART............................:",
    "DAV/ECF ATIVO..................................:",
    "LIMITE DA QUANTIDADE DIARIA DE FORMULAS........:",
    "ORDENAR LIVRO RECEIT. PELO COD. LIVRO..........:",
    "QDE PADRAO DE DIAS PARA PESQUISA DE PEDIDOS....:",
    "TIPO DE IMPRESSORA DA REQUISICAO...............:",
    "DEFINIR EXCIPIENTE PELA PRIORIDADE.............:",
    "UTILIZA CREDIARIO..............................:",
    "INCLUIR TAXA ENTREGA NO DAV DA ATS.............:",
    "OBRIGATORIO INFORMAR PRAZO DURACAO DA FORMULA..:",
    "MOSTRAR OBS SOBRE DOSAGEM FORA DA FAIXA NO OM..:",
    "ALTURA DA PAGINA DA OM.........................:",
    "MARGEM SUPERIOR DA OM..........................:",
    "SALTO FINAL APOS IMPRESSAO DA OM...............:",
    "MODELO DA OM...................................:",
    "FECHAR CAIXA DE DIALOGO APOS IMPRESSAO DA OM...:",
    "EM CASO DE DESDOBR, QDE CAPS A INFORMA NA OM...:",
    "MOSTRAR NOME DA FORMULA PREDEFINIDA NA OM......:",
    "MOSTRAR FICHA TECNICA DO MEDICAMENTO NA OM.....:",
    "MOSTRAR O CONVENIO NA OM.......................:",
    "MOSTRAR INFORM. MEDICAS DO PACIENTE NA OM......:",
    "CONVERTER A UNIDADE ML PARA G NA OM............:",
    "MOSTRAR DENSIDADE DO COMPONENTE NA OM..........:",
    "DESTACA OBS NA OM..............................:",
    "GERA/MOSTRA NA OM LOTES P/ FORM FEITAS EM CONJ.:",
    "IMPRIME UM TRACO HORIZONTAL NO FINAL DA OM.....:",
    "DEIXA ESPACO P/ PREENCH MAN. DE EXCIP E VEICULO:",
    "UTILIZA PARAM DE CONTROLE DE QUALIDADE NA OM...:",
    "DETALHAR EXCIPIENTE DA FORMULA NA OM...........:",
    "TEXTO REFERENTE A QUANTIDADE REAL A SER PESADA.:",
    "VOLUME TOTAL DA FORMULA A SER MOSTRADO NA OM...:",
};
// clang-format on

// One line as the suite writes it: label, blank, value, CR LF.
QByteArray line(const QString& label, const QString& value, const QString& separator = u" "_qs) {
    // Encodes the line as Windows-1252 and ends it with CR LF, the form the suite writes. An empty
    // separator puts the value's first character straight after the label.
    return platform::toWin1252(label + separator + value) + "\r\n";
}

// Reads each text field of SystemSettings through its pointer to member and keys it by label.
// Empty fields are left out, so a value cleared by a later line and a value never set compare the
// same.
Texts storedTexts() {
    Texts texts;
    for (const config::IniTextSetting& setting : config::iniTextSettings()) {
        const QString& value = SystemSettings.*(setting.field);
        if (!value.isEmpty())
            texts.insert(QString::fromLatin1(setting.label), value);
    }
    return texts;
}

// Runs work in a child process under the user "nobody" and returns what it
// gave back. Tests run as root, whom file modes do not stop from reading.
QByteArray asAnotherUser(const std::function<QByteArray()>& work) {
    // The pipe carries the child's result to the parent. When the child exits, its write end
    // closes, which ends the parent's read loop.
    int fds[2];
    if (::pipe(fds) != 0)
        return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        // The child switches to uid and gid 65534 only when it runs as root. Group is set before
        // user, because once the user is dropped setgid is no longer allowed. If either call
        // fails, the child exits with code 2 and writes nothing, so the caller gets an empty
        // result.
        const uid_t nobody = 65534;
        if (::getuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        const QByteArray out = work();
        // _exit skips the test framework's exit handlers and object destructors, which belong to
        // the parent process.
        [[maybe_unused]] const ssize_t n = ::write(fds[1], out.constData(), size_t(out.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    // Reads in 512-byte chunks until end of file or an error, then reaps the child. The exit
    // status is collected but not checked.
    QByteArray out;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

} // namespace

// Tests reach the loader only through the global SystemSettings and the executable folder. Their
// order therefore matters only through init() and cleanup(), which reset both.
class TestSystemSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Records the messages the loader shows. Conversion and read errors are thrown rather than
    // recorded, so most tests expect this to stay empty.
    std::unique_ptr<MessageRecorder> recorder;

    // Writes the exact bytes given, with no encoding or line-end conversion, so each test controls
    // the file byte for byte.
    void writeIni(const QByteArray& content, const QString& name = u"QUINTARA.INI"_qs) {
        QFile file(folder->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

private slots:
    // The settings are reset before the folder is registered, so a test never sees values left by
    // an earlier one.
    void init() {
        ResetSystemSettings();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        platform::setExecutableFolderForTests(folder->path());
        recorder = std::make_unique<MessageRecorder>();
    }

    // Undoes init() in reverse. The global folder override is removed before the folder it points
    // to is deleted.
    void cleanup() {
        platform::setExecutableFolderForTests(std::nullopt);
        recorder.reset();
        folder.reset();
        ResetSystemSettings();
    }

    void load_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("error");

        const QString server = u"192.168.0.10"_qs;
        const QString noError;

        // An empty file is valid: no text settings, colour 0 and no error.
        QTest::newRow("empty file") << QByteArray() << Texts{} << 0 << noError;
        QTest::newRow("no colour line: black") << line(Server, server) << Texts{{Server, server}} << 0 << noError;
        // Labels are matched exactly, including case and every dot. A lower-case label or one with
        // a dot removed at index 30 is not recognised, and the line is skipped.
        QTest::newRow("label in lower case") << line(platform::asciiLower(Server), server) << Texts{} << 0 << noError;
        QTest::newRow("label with one dot fewer")
            << line(QString(Server).remove(30, 1), server) << Texts{} << 0 << noError;
        QTest::newRow("line shorter than a label")
            << QByteArray("IP DO SERVIDOR CENTRAL......\r\n") << Texts{} << 0 << noError;
        QTest::newRow("value from column 49")
            << line(Server, server, QString()) << Texts{{Server, u"92.168.0.10"_qs}} << 0 << noError;
        // Only spaces are trimmed from the ends. Tabs count as content, so " \tLab\t " keeps both
        // tabs.
        QTest::newRow("blanks trimmed, inner blanks and tabs kept")
            << line(Server, u"   servidor  central   "_qs) + line(Laboratory, u" \tLab\t "_qs)
            << Texts{{Server, u"servidor  central"_qs}, {Laboratory, u"\tLab\t"_qs}} << 0 << noError;
        QTest::newRow("value of blanks only") << line(Server, u"      "_qs) << Texts{} << 0 << noError;
        // Each field has its own length limit: 40 characters for the station address, 3 for the
        // activity log and 30 for the other settings shown. The read stops at index 109, so the
        // backup path keeps 60 characters (49 + 60).
        QTest::newRow("station address cut to 40")
            << line(Station, QString(40, u'1') + u"23456"_qs) << Texts{{Station, QString(40, u'1')}} << 0 << noError;
        QTest::newRow("activity log cut to 3")
            << line(ActivityLog, u"ATIVADO"_qs) << Texts{{ActivityLog, u"ATI"_qs}} << 0 << noError;
        QTest::newRow("other settings cut to 30") << line(Laboratory, QString(30, u'L') + u"MNOPQ"_qs)
                                                  << Texts{{Laboratory, QString(30, u'L')}} << 0 << noError;
        QTest::newRow("nothing read beyond column 109") << line(BackupPath, QString(60, u'p') + u"qrstu"_qs)
                                                        << Texts{{BackupPath, QString(60, u'p')}} << 0 << noError;
        // A repeated label overwrites the field. A bare label with no value clears it, leaving
        // nothing to store.
        QTest::newRow("last server line wins") << line(Server, u"10.0.0.1"_qs) + line(Server, u"10.0.0.2"_qs)
                                               << Texts{{Server, u"10.0.0.2"_qs}} << 0 << noError;
        QTest::newRow("a later bare label empties the value")
            << line(Server, server) + platform::toWin1252(Server) + "\r\n"
            << Texts{} << 0 << noError;
        // Dosage and health plan are separate fields, though both are short values read from
        // neighbouring lines.
        QTest::newRow("dosage and health plan are two settings")
            << line(Dosage, u"S"_qs) + line(HealthPlan, u"PARTICULAR"_qs)
            << Texts{{Dosage, u"S"_qs}, {HealthPlan, u"PARTICULAR"_qs}} << 0 << noError;
        // The bytes are decoded as Windows-1252, including 0x93 and 0x94, the curly quotation
        // marks that Latin-1 lacks.
        QTest::newRow("Windows-1252 text") << QByteArray(Laboratory.toLatin1() + " Laborat\xf3rio Jo\xe3o \x93"
                                                                                 "A\x94\r\n")
                                           << Texts{{Laboratory, u"Laboratório João “A”"_qs}} << 0 << noError;
        // Bare LF line ends, blank lines, short lines, lines with unknown labels and a last line
        // without a line end are all accepted. Only the known labels are stored.
        QTest::newRow("LF line ends, blank, short and unknown lines, no final line end")
            << QByteArray("\n\nQUINTARA\n") + platform::toWin1252(Server + u" 10.0.0.1\n"_qs) +
                   QByteArray("IP DO SERVIDOR DE IMPRESSAO....................: 10.9.9.9\n\r\n") +
                   platform::toWin1252(Station + u" 10.0.0.7"_qs)
            << Texts{{Server, u"10.0.0.1"_qs}, {Station, u"10.0.0.7"_qs}} << 0 << noError;

        // The screen colour between two other settings: a value that is not a
        // whole number stops the reading there.
        struct ColorCase {
            // The raw text written after the colour label.
            const char* value;
            // The colour expected when the value converts. It is 0 for refused values.
            int color;
            const char* named; // the text the error names; nullptr when the value converts
        };
        // Accepted forms: decimal with an optional sign and leading zeros, and hexadecimal after
        // '$', '0x' or '0X', optionally preceded by '-'. Hexadecimal wraps to 32 bits, so
        // $FFFFFFFF gives -1, but decimal values outside int and hex above 32 bits are refused.
        // Only spaces are trimmed, so " 12 34 " is reported as "12 34" while "\t12" keeps its tab.
        // An empty value is refused too.
        const ColorCase colors[] = {
            {"0", 0, nullptr},
            {"16711680", 16711680, nullptr},
            {"  12632256  ", 12632256, nullptr},
            {"-16777201", -16777201, nullptr},
            {"+15", 15, nullptr},
            {"007", 7, nullptr},
            {"2147483647", 2147483647, nullptr},
            {"-2147483648", int(0x80000000u), nullptr},
            {"$00ff8000", 0xFF8000, nullptr},
            {"$FF00000F", -16777201, nullptr},
            {"0xFF", 255, nullptr},
            {"0X80000005", int(0x80000005u), nullptr},
            {"$FFFFFFFF", -1, nullptr},
            {"-$10", -16, nullptr},
            {"", 0, ""},
            {"preto", 0, "preto"},
            {" 12 34 ", 0, "12 34"},
            {"1.5", 0, "1.5"},
            {"12a", 0, "12a"},
            {"1e3", 0, "1e3"},
            {"\t12", 0, "\t12"},
            {"-", 0, "-"},
            {"--5", 0, "--5"},
            {"$", 0, "$"},
            {"0x", 0, "0x"},
            {"x1F", 0, "x1F"},
            {"$FG", 0, "$FG"},
            {"0x-5", 0, "0x-5"},
            {"2147483648", 0, "2147483648"},
            {"-2147483649", 0, "-2147483649"},
            {"$100000000", 0, "$100000000"},
        };
        const QString station = u"10.0.0.7"_qs;
        // The colour line sits between the server and station lines. A refused value throws before
        // the station line is read, so only the server is stored.
        for (const ColorCase& c : colors) {
            const QByteArray ini =
                line(Server, server) + line(Color, QString::fromLatin1(c.value)) + line(Station, station);
            if (c.named)
                QTest::addRow("colour '%s' refused", c.value)
                    << ini << Texts{{Server, server}} << 0
                    << QStringLiteral("'%1' não é um valor inteiro válido").arg(QString::fromLatin1(c.named));
            else
                QTest::addRow("colour '%s'", c.value)
                    << ini << Texts{{Server, server}, {Station, station}} << c.color << noError;
        }
        // The accented text survives the Windows-1252 round trip and appears unchanged in the
        // error message.
        QTest::newRow("colour refused: accented value")
            << line(Color, u"ação"_qs) << Texts{} << 0 << u"'ação' não é um valor inteiro válido"_qs;
    }

    // A ConversionError is the only exception caught. Its what() must carry the same text as
    // message(), encoded as UTF-8. Whatever was read before the error stays in SystemSettings.
    void load() {
        QFETCH(QByteArray, ini);
        QFETCH(Texts, texts);
        QFETCH(int, color);
        QFETCH(QString, error);
        writeIni(ini);

        QString raised;
        try {
            LoadSystemSettings();
        } catch (const config::ConversionError& e) {
            raised = e.message();
            QCOMPARE(QString::fromUtf8(e.what()), raised);
        }
        QCOMPARE(raised, error);
        QCOMPARE(storedTexts(), texts);
        QCOMPARE(SystemSettings.screenColor, color);
        QVERIFY(recorder->entries().isEmpty());
    }

    // Every label of the suite's file lands in a field of its own.
    void everyLabel() {
        Texts expected;
        QByteArray ini;
        int n = 0;
        // Values are numbered 001 to 130 with three digits, which fits even the activity log's
        // 3-character limit. Every label therefore keeps its full, distinct value, and any two
        // labels sharing a field would show up as a mismatch.
        for (const char* label : AllLabels) {
            // three characters: the activity log holds no more
            const QString value = QString::number(++n).rightJustified(3, u'0');
            expected.insert(QString::fromLatin1(label), value);
            ini += line(QString::fromLatin1(label), value);
        }
        // Confirms that the table lists 130 labels, so a label dropped from it would fail here.
        QCOMPARE(n, 130);
        // $0000FF is 255 in the red byte of the 0x00BBGGRR order.
        ini += line(Color, u"$0000FF"_qs);
        writeIni(ini);

        LoadSystemSettings();
        QCOMPARE(storedTexts(), expected);
        QCOMPARE(SystemSettings.screenColor, 255);
    }

    // Windows ignores the case of file names, and the suite has written both.
    void fileNameCase_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("upper case") << u"QUINTARA.INI"_qs;
        QTest::newRow("lower case") << u"quintara.ini"_qs;
        QTest::newRow("mixed case") << u"Quintara.Ini"_qs;
    }

    void fileNameCase() {
        QFETCH(QString, name);
        // Each row writes only one spelling of the name, and the loader must still find it.
        writeIni(line(Server, u"10.0.0.1"_qs), name);
        LoadSystemSettings();
        QCOMPARE(SystemSettings.serverAddress, u"10.0.0.1"_qs);
        QVERIFY(recorder->entries().isEmpty());
    }

    // Present but not readable by this user: the input/output error leaves
    // the reading (the creation handler's report shows it and start-up goes
    // on), the fields keep their initial values and nothing else is said.
    void unreadableFile() {
        writeIni(line(Server, u"10.0.0.1"_qs));
        const QString path = folder->filePath(u"QUINTARA.INI"_qs);
        // The file gets no permissions. The folder stays readable and searchable by others, so the
        // other user reaches the file and is refused on opening it.
        QVERIFY(QFile::setPermissions(path, {}));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        // The child packs the exception text, the server field and the number of recorded messages
        // into one string separated by '|'. The expected result has an empty server and 0 entries.
        const QString outcome = QString::fromUtf8(asAnotherUser([this] {
            QString raised;
            try {
                LoadSystemSettings();
            } catch (const config::FileReadError& e) {
                raised = e.message();
            }
            return (raised + u'|' + SystemSettings.serverAddress + u'|' +
                    QString::number(recorder->entries().size()))
                .toUtf8();
        }));
        QCOMPARE(outcome, u"Erro de entrada/saída ao ler "_qs + QDir::toNativeSeparators(path) +
                              u": Permission denied||0"_qs);
    }

    void missingFile_data() {
        QTest::addColumn<QString>("otherFile");
        QTest::newRow("empty folder") << QString();
        QTest::newRow("another extension") << u"QUINTARA.INI.bak"_qs;
        QTest::newRow("a folder of that name") << u"QUINTARA.INI/"_qs;
    }

    void missingFile() {
        // A trailing '/' means a folder of that name is created. Any other non-empty name is
        // written as a file that the loader must not take for QUINTARA.INI.
        QFETCH(QString, otherFile);
        if (otherFile.endsWith(u'/'))
            QVERIFY(QDir(folder->path()).mkdir(otherFile.chopped(1)));
        else if (!otherFile.isEmpty())
            writeIni(line(Server, u"10.0.0.1"_qs), otherFile);

        LoadSystemSettings();
        // A missing file records an information message and a program end with code 0, and leaves
        // every setting, including the colour, at its initial value.
        const QList<MessageRecorder::Entry> expected = {
            {MessageRecorder::Kind::Information,
             u"Arquivo QUINTARA.INI não encontrado. Execute o programa Remoldex.exe para criá-lo."_qs},
            {MessageRecorder::Kind::EndProgram, QString(), 0},
        };
        QCOMPARE(recorder->entries(), expected);
        QCOMPARE(storedTexts(), Texts{});
        QCOMPARE(SystemSettings.screenColor, 0);
    }
};

QTEST_GUILESS_MAIN(TestSystemSettings)
#include "tst_systemsettings.moc"
