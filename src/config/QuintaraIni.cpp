/*
 * Reads QUINTARA.INI into the global SystemSettings. LoadSystemSettings finds the file through
 * iniPath, opens it and hands it to readSettings. readSettings takes one byte line at a time,
 * strips the line end, decodes Windows-1252 and passes the text to readLine. readLine cuts out the
 * fixed label and value columns. It then either converts the screen colour with strictToInt, or
 * looks the label up in textSettings through a hash built on first use and stores the value cut to
 * the field's capacity. textSettings is the one table tying labels to fields, and iniTextSettings
 * exposes it read-only.
 */
#include "config/QuintaraIni.h"

#include "config/ConfigError.h"
#include "config/StrictInteger.h"
#include "platform/ExecutableFolder.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLatin1StringView>

namespace config {
namespace {

// Kept in upper case because iniPath matches directory entries against it after asciiUpper.
const QString FileName = QStringLiteral("QUINTARA.INI");

// The label is the first 48 characters, its ':' included. A shorter line carries no label and is
// skipped.
constexpr qsizetype LabelLength = 48;
// This is a 1-based column, so readLine starts at index 49 and the character in column 49 is never
// read.
constexpr qsizetype ValueColumn = 50;
// Starting at column 50, 60 characters reach column 109 and anything past it is dropped. A
// capacity of 0 therefore still yields at most 60.
constexpr qsizetype ValueLength = 60;

// Each label must be exactly LabelLength characters long, since readLine compares the first 48
// characters of a line with it whole; a label one dot short or long never matches. The third
// member is the length readLine cuts the value to, and 0 keeps the whole trimmed value. Order does
// not affect lookup, but if two entries shared a label the hash would keep the later one.
const IniTextSetting textSettings[] = {
    {"IP DO SERVIDOR CENTRAL.........................:", &TSystemSettings::serverAddress, 60},
    {"IP DA ESTACAO DO USUARIO.......................:", &TSystemSettings::stationAddress, 40},
    {"IP DO BACKUP DO BD LOCAL (BKPPED)..............:", &TSystemSettings::localBackupAddress, 40},
    {"IP DO BACKUP DO BD CENTRAL.....................:", &TSystemSettings::centralBackupAddress, 40},
    {"CAMINHO DO BACKUP MANUAL DO BD DO SISTEMA......:", &TSystemSettings::manualBackupPath, 0},
    {"LOG DE ATIVIDADES..............................:", &TSystemSettings::activityLog, 3},
    {"TIT.COL 4 F.FARMACEUTICA..(Preco Min./% Lucro).:", &TSystemSettings::pharmaFormColumn4Title, 30},
    {"PADRAO PRECO MINIMO............................:", &TSystemSettings::minimumPriceStandard, 30},
    {"BOTAO MANIPULACAO EM ABERTO/EFETUADA...........:", &TSystemSettings::compoundingOpenDoneButton, 30},
    {"MODELO DA REQUISICAO...........................:", &TSystemSettings::requisitionModel, 30},
    {"USAR F.C. NO PRECO DE VENDA....................:", &TSystemSettings::useCorrectionFactorInSalePrice, 30},
    {"ATENDENTE OBRIGATORIO..........................:", &TSystemSettings::attendantRequired, 30},
    {"MOSTRAR PRESCRICAO COMPLETA NA REQUISICAO......:", &TSystemSettings::showFullPrescriptionOnRequisition, 30},
    {"MOSTRAR DESCONTO NA REQUISICAO.................:", &TSystemSettings::showDiscountOnRequisition, 30},
    {"USAR PRECO PADRAO DAS FORMULAS PREDEFINIDAS....:", &TSystemSettings::usePredefinedFormulaStandardPrice, 30},
    {"LAGURA DA REQUISICAO (QDE TRACOS)..............:", &TSystemSettings::requisitionWidthInDashes, 30},
    {"MOSTRAR CONVENIO NA REQUISICAO.................:", &TSystemSettings::showHealthPlanOnRequisition, 30},
    {"SALTO FINAL APOS IMPRESSAO DA REQUISICAO.......:", &TSystemSettings::requisitionFinalFeed, 30},
    {"LOG ATIVADO....................................:", &TSystemSettings::logEnabled, 30},
    {"USAR PRECO MINIMO POR FRASCO...................:", &TSystemSettings::useMinimumPricePerBottle, 30},
    {"ARREDONDAMENTO DO PRECO (1, 5, 10, 50, 100)....:", &TSystemSettings::priceRounding, 30},
    {"MARGEM ESQUERDA DA REQUISICAO..................:", &TSystemSettings::requisitionLeftMargin, 30},
    {"MOSTRAR POSOLOGIA NA REQUISICAO................:", &TSystemSettings::showDosageOnRequisition, 30},
    {"LARGURA DA OM (QDE TRACOS).....................:", &TSystemSettings::compoundingOrderWidthInDashes, 30},
    {"MARGEM ESQUERDA DA OM..........................:", &TSystemSettings::compoundingOrderLeftMargin, 30},
    {"EMBALAGEM OBRIGATORIA..........................:", &TSystemSettings::packagingRequired, 30},
    {"MOSTRAR VALIDADE NA REQUISICAO.................:", &TSystemSettings::showExpiryOnRequisition, 30},
    {"FORMATA NOME DO CLIENTE........................:", &TSystemSettings::formatCustomerName, 30},
    {"MOSTRAR ENDERECO NA REQUISICAO.................:", &TSystemSettings::showAddressOnRequisition, 30},
    {"REQUISICAO EM 1 OU 2 VIAS......................:", &TSystemSettings::requisitionCopies, 30},
    {"ALERTAR QUANDO VALIDADE MENOR QUE N (DIAS).....:", &TSystemSettings::expiryAlertDays, 30},
    {"FORMA DE PAGAMENTO OBRIGATORIA.................:", &TSystemSettings::paymentMethodRequired, 30},
    {"INCLUIR OBSERVACAO NA REQUISICAO...............:", &TSystemSettings::includeNoteOnRequisition, 30},
    {"QDE DIAS PARA ENTREGA APOS SEXTA FEIRA.........:", &TSystemSettings::deliveryDaysAfterFriday, 30},
    {"QDE DIAS PARA ENTREGA APOS SEG A QUI...........:", &TSystemSettings::deliveryDaysMondayToThursday, 30},
    {"USAR HOMEOPATIA E FLORAIS......................:", &TSystemSettings::useHomeopathyAndFlorals, 30},
    {"QDE GOTAS POR ML DO CONTA-GOTAS................:", &TSystemSettings::dropperDropsPerMl, 30},
    {"CALCULAR PRECOS HOMEOPATIA PELA QDE DE GOTAS...:", &TSystemSettings::homeopathyPricesByDrops, 30},
    {"HABILITAR BOTAO \"REPETIR PEDIDO\"...............:", &TSystemSettings::enableRepeatOrderButton, 30},
    {"PARA O PRODUTO MANIPULADO, USAR A VALIDADE.....:", &TSystemSettings::compoundedProductExpiry, 30},
    {"USAR NOME FORMULA PRE-DEFIN NA REQ E NO ROTULO.:", &TSystemSettings::predefinedFormulaNameOnRequisitionAndLabel,
     30},
    {"UNID USADA P/ COMPRIM E GLOBULOS NA HOMEOPATIA.:", &TSystemSettings::homeopathyTabletAndGlobuleUnit, 30},
    {"MOSTRAR MATRICULA NA REQUISICAO................:", &TSystemSettings::showMemberNumberOnRequisition, 30},
    {"FORMATO DA VALIDADE DA FORMULA.................:", &TSystemSettings::formulaExpiryFormat, 30},
    {"VALOR DA HORA DE MANIPULACAO...................:", &TSystemSettings::compoundingHourlyRate, 30},
    {"ROTULO DADO AO CAMPO DE CUSTO DA FORMULA.......:", &TSystemSettings::formulaCostFieldCaption, 30},
    {"BLOQUEIO DA ALTERACAO DO PEDIDO APOS IMPRESSAO.:", &TSystemSettings::lockOrderAfterPrinting, 30},
    {"IMPRESSAO OBRIGATORIA DA REQUISICAO............:", &TSystemSettings::requisitionPrintingRequired, 30},
    {"MODELO ALTERNATIVO DE REQUISICAO...............:", &TSystemSettings::alternativeRequisitionModel, 30},
    {"IMPRIMIR NA REQ. CABECALHO PORTARIA 3492 ART.68:", &TSystemSettings::printOrdinance3492HeaderOnRequisition, 30},
    {"ATUALIZAR DATAS SE FOR ALTER. O TIPO DO PEDIDO.:", &TSystemSettings::updateDatesOnOrderTypeChange, 30},
    {"TEXTO PADRAO DA POSOLOGIA......................:", &TSystemSettings::defaultDosageText, 30},
    {"MOSTRAR CAMPO DE CODIGO DE ENTREGA.............:", &TSystemSettings::showDeliveryCodeField, 30},
    {"PERMITIR PRODUTO DE REVENDA NA FORMULA.........:", &TSystemSettings::allowResaleProductInFormula, 30},
    {"MOSTRAR CAMPOS DO CAIXA NA TELA DE PEDIDOS.....:", &TSystemSettings::showCashierFieldsOnOrderScreen, 30},
    {"COR PADRAO DAS CAPSULAS........................:", &TSystemSettings::defaultCapsuleColor, 30},
    {"TEXTO DO CAMPO DE CONVENIO.....................:", &TSystemSettings::healthPlanFieldText, 30},
    {"VISUALIZAR SITUACOES ESPECIAIS DOS COMPONENTES.:", &TSystemSettings::showComponentSpecialConditions, 30},
    {"LABORATORIO PADRAO.............................:", &TSystemSettings::defaultLaboratory, 30},
    {"POSOLOGIA OBRIGATORIA..........................:", &TSystemSettings::dosageRequired, 30},
    {"NOME DO CONVENIO PADRAO........................:", &TSystemSettings::defaultHealthPlanName, 30},
    {"USAR FAT. DILUICAO NO CALC. DO PRECO DE VENDA..:", &TSystemSettings::useDilutionFactorInSalePrice, 30},
    {"OBRIGA ESPECIFICAR ROTA NAS ENTREGAS EM DOMIC..:", &TSystemSettings::homeDeliveryRouteRequired, 30},
    {"INCLUIR DADOS CLIENTE NA REQ. (ENTR. DOMICILIO):", &TSystemSettings::customerDataOnHomeDeliveryRequisition, 30},
    {"PERMITE FORMULA HOM SEM ESTOQUE DINAM INFERIOR.:", &TSystemSettings::allowHomeopathyWithoutLowerPotencyStock, 30},
    {"ATIVAR MODO DE IMPLANTACAO DO SISTEMA..........:", &TSystemSettings::deploymentModeEnabled, 30},
    {"IMPEDE DIGITACAO DO NOME DO ATENDENTE..........:", &TSystemSettings::blockAttendantNameTyping, 30},
    {"TEMPO PARA LOGOFF AUTOMATICO...................:", &TSystemSettings::autoLogoffTime, 30},
    {"USAR REDUCAO FRASCOS PARA DOSE UNICA.(QDEDU)...:", &TSystemSettings::useSingleDoseBottleReduction, 30},
    {"EXIBIR BOTAO PLACEBO NA TELA DE HOMEOPATIA.....:", &TSystemSettings::showPlaceboButtonOnHomeopathyScreen, 30},
    {"LIMITE DE REG MANTIDOS PARA QUIT AUTOMATICA....:", &TSystemSettings::autoSettlementRecordLimit, 30},
    {"UTILIZAR TABELA DE ACRESCIMOS DA HOMEOPATIA....:", &TSystemSettings::useHomeopathySurchargeTable, 30},
    {"CALCULAR PRECOS FLORAIS COM BASE NA............:", &TSystemSettings::floralPriceBasis, 30},
    {"PRECOS HOM COM ASSOCIACOES COM BASE............:", &TSystemSettings::homeopathyAssociationPriceBasis, 30},
    {"COR DAS MENSAGENS DOS COMPONENTES..............:", &TSystemSettings::componentMessageColor, 30},
    {"COR USADA NAS MENSAGEM DE SITUACOES ESPECIAIS..:", &TSystemSettings::specialConditionMessageColor, 30},
    {"INCLUIR EXCIPIENTES E VEICULOS NOS ROTULOS.....:", &TSystemSettings::excipientsAndVehiclesOnLabels, 30},
    {"MOSTRAR PRECO NA OM E NA REQUISICAO............:", &TSystemSettings::showPriceOnCompoundingOrderAndRequisition,
     30},
    {"INCLUIR TEXTO \"PEDIDO\" OU \"ORCAM\" NA REQUISICAO:", &TSystemSettings::orderOrQuoteTextOnRequisition, 30},
    {"MASCARA P/ FORMATACAO DO N.PEDIDO NA REQUISICAO:", &TSystemSettings::orderNumberMaskOnRequisition, 30},
    {"OCULTAR BOTAO \"INSERIR\" NA PESQUISA DE MEDICO..:", &TSystemSettings::hideInsertButtonInPrescriberSearch, 30},
    {"REPETIR MESMA OBS DA FORMULA AO REPETIR PEDIDO.:", &TSystemSettings::repeatFormulaNoteOnRepeatOrder, 30},
    {"IMPEDIR A REIMPRESSAO DA REQUISICAO............:", &TSystemSettings::blockRequisitionReprint, 30},
    {"FORMA DE INCLUSAO DA EMBALAGEM DA FORMULA......:", &TSystemSettings::formulaPackagingInclusion, 30},
    {"PREENCHIMENTO OBRIGATORIO DOS DADOS DO SNGPC...:", &TSystemSettings::sngpcDataRequired, 30},
    {"ECF UTILIZADO..................................:", &TSystemSettings::fiscalPrinterInUse, 30},
    {"MOSTRAR OS EXCIPIENTES IDENTIFICADOS NA FORMULA:", &TSystemSettings::showIdentifiedExcipientsInFormula, 30},
    {"DEFINIR O EXCIPIENTE PELA DOSAGEM..............:", &TSystemSettings::excipientByDosage, 30},
    {"VALOR DESC. P/ FLORAIS COM APENAS UMA ESSENCIA.:", &TSystemSettings::singleEssenceFloralDiscount, 30},
    {"VAL DESC P/ FLORAIS C/ NO MAXIMO 20% DE BRANDY.:", &TSystemSettings::lowBrandyFloralDiscount, 30},
    {"MOSTRAR CAMPO DE SINAL NA TELA DE PEDIDOS......:", &TSystemSettings::showDepositFieldOnOrderScreen, 30},
    {"MOSTRAR NUM. DOCUMENTO DO CLIENTE NA REQUISICAO:", &TSystemSettings::showCustomerDocumentOnRequisition, 30},
    {"OBRIGATORIO NOME/TELEFONE DO CLIENTE NO PEDIDO.:", &TSystemSettings::customerNameAndPhoneRequired, 30},
    {"CONSERVANTE ADICION. NAS EMBALAGENS DE CAPSULAS:", &TSystemSettings::capsulePackagingPreservative, 30},
    {"CAMINHO ARQ TEXTO PARA ECF CHART...............:", &TSystemSettings::chartFiscalPrinterTextFilePath, 30},
    {"CAMINHO ARQ TEXTO PARA ECF ATS.................:", &TSystemSettings::atsFiscalPrinterTextFilePath, 30},
    {"IP COMPUTADOR QUE GERA COD.SEQ. PARA ECF ATS...:", &TSystemSettings::atsSequenceGeneratorAddress, 30},
    {"IP COMPUT. QUE GERA COD.SEQ. P/ ECF SOFTPHARMA.:", &TSystemSettings::softpharmaSequenceGeneratorAddress, 30},
    {"SUBST PR.TOT P/ PR.C/.DESC QDO DESC FOR NEGAT..:", &TSystemSettings::discountedPriceForNegativeDiscount, 30},
    {"VERSAO DO ECF CHART............................:", &TSystemSettings::chartFiscalPrinterVersion, 30},
    {"DAV/ECF ATIVO..................................:", &TSystemSettings::davFiscalPrinterActive, 30},
    {"LIMITE DA QUANTIDADE DIARIA DE FORMULAS........:", &TSystemSettings::dailyFormulaLimit, 30},
    {"ORDENAR LIVRO RECEIT. PELO COD. LIVRO..........:", &TSystemSettings::prescriptionBookByBookCode, 30},
    {"QDE PADRAO DE DIAS PARA PESQUISA DE PEDIDOS....:", &TSystemSettings::defaultOrderSearchDays, 30},
    {"TIPO DE IMPRESSORA DA REQUISICAO...............:", &TSystemSettings::requisitionPrinterType, 30},
    {"DEFINIR EXCIPIENTE PELA PRIORIDADE.............:", &TSystemSettings::excipientByPriority, 30},
    {"UTILIZA CREDIARIO..............................:", &TSystemSettings::storeCreditEnabled, 30},
    {"INCLUIR TAXA ENTREGA NO DAV DA ATS.............:", &TSystemSettings::deliveryFeeOnAtsDav, 30},
    {"OBRIGATORIO INFORMAR PRAZO DURACAO DA FORMULA..:", &TSystemSettings::formulaDurationRequired, 30},
    {"MOSTRAR OBS SOBRE DOSAGEM FORA DA FAIXA NO OM..:", &TSystemSettings::showOutOfRangeDosageNoteOnCompoundingOrder,
     30},
    {"ALTURA DA PAGINA DA OM.........................:", &TSystemSettings::compoundingOrderPageHeight, 30},
    {"MARGEM SUPERIOR DA OM..........................:", &TSystemSettings::compoundingOrderTopMargin, 30},
    {"SALTO FINAL APOS IMPRESSAO DA OM...............:", &TSystemSettings::compoundingOrderFinalFeed, 30},
    {"MODELO DA OM...................................:", &TSystemSettings::compoundingOrderModel, 30},
    {"FECHAR CAIXA DE DIALOGO APOS IMPRESSAO DA OM...:", &TSystemSettings::closeDialogAfterCompoundingOrderPrint, 30},
    {"EM CASO DE DESDOBR, QDE CAPS A INFORMA NA OM...:", &TSystemSettings::splitCapsuleCountOnCompoundingOrder, 30},
    {"MOSTRAR NOME DA FORMULA PREDEFINIDA NA OM......:", &TSystemSettings::showPredefinedFormulaNameOnCompoundingOrder,
     30},
    {"MOSTRAR FICHA TECNICA DO MEDICAMENTO NA OM.....:", &TSystemSettings::showTechnicalSheetOnCompoundingOrder, 30},
    {"MOSTRAR O CONVENIO NA OM.......................:", &TSystemSettings::showHealthPlanOnCompoundingOrder, 30},
    {"MOSTRAR INFORM. MEDICAS DO PACIENTE NA OM......:", &TSystemSettings::showPatientMedicalInfoOnCompoundingOrder,
     30},
    {"CONVERTER A UNIDADE ML PARA G NA OM............:", &TSystemSettings::convertMlToGramsOnCompoundingOrder, 30},
    {"MOSTRAR DENSIDADE DO COMPONENTE NA OM..........:", &TSystemSettings::showComponentDensityOnCompoundingOrder, 30},
    {"DESTACA OBS NA OM..............................:", &TSystemSettings::highlightNoteOnCompoundingOrder, 30},
    {"GERA/MOSTRA NA OM LOTES P/ FORM FEITAS EM CONJ.:", &TSystemSettings::batchLotsOnCompoundingOrder, 30},
    {"IMPRIME UM TRACO HORIZONTAL NO FINAL DA OM.....:", &TSystemSettings::compoundingOrderFinalRule, 30},
    {"DEIXA ESPACO P/ PREENCH MAN. DE EXCIP E VEICULO:", &TSystemSettings::manualExcipientAndVehicleSpace, 30},
    {"UTILIZA PARAM DE CONTROLE DE QUALIDADE NA OM...:", &TSystemSettings::qualityControlOnCompoundingOrder, 30},
    {"DETALHAR EXCIPIENTE DA FORMULA NA OM...........:", &TSystemSettings::detailExcipientOnCompoundingOrder, 30},
    {"TEXTO REFERENTE A QUANTIDADE REAL A SER PESADA.:", &TSystemSettings::actualWeighedQuantityText, 30},
    {"VOLUME TOTAL DA FORMULA A SER MOSTRADO NA OM...:", &TSystemSettings::formulaTotalVolumeOnCompoundingOrder, 30},
};

const IniTextSetting* findTextSetting(const QString& label) {
    // Built on the first call only. As a function-local static it is initialised once even if two
    // threads arrive together. Its pointers stay valid because textSettings has static storage.
    static const QHash<QString, const IniTextSetting*> byLabel = [] {
        QHash<QString, const IniTextSetting*> map;
        // The labels are plain ASCII, so reading them as Latin-1 gives the same text a decoded
        // line holds.
        for (const IniTextSetting& setting : textSettings)
            map.insert(QLatin1StringView(setting.label), &setting);
        return map;
    }();
    // An unknown label, such as a stray line or a label with changed spacing, gives nullptr, and
    // readLine then leaves every field alone.
    return byLabel.value(label, nullptr);
}

// The program's folder + QUINTARA.INI. Windows ignores the case of file
// names and the suite has written the name both ways, so elsewhere a name
// that differs only in case is the file too.
QString iniPath() {
    const QString folder = platform::executableFolder();
    QString path = QDir(folder).filePath(FileName);
#ifndef Q_OS_WIN
    // The folder is scanned only when the exact upper-case name is not a regular file. A directory
    // of that name does not count as the file.
    if (!QFileInfo(path).isFile()) {
        // Hidden and system files are listed too, and the list is sorted by name, so when several
        // case variants exist the first in that order is taken.
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        for (const QString& name : names) {
            // Each entry is matched against the upper-case FileName after asciiUpper.
            if (platform::asciiUpper(name) == FileName)
                return QDir(folder).filePath(name);
        }
    }
#endif
    // With no match the exact-case path comes back, and LoadSystemSettings then reports the file
    // as missing.
    return path;
}

// line must already lack its line end, because a CR left at the end would land in the value.
void readLine(const QString& line) {
    // A line of exactly 48 characters has a label but an empty value. A text field is then set to
    // empty, and the screen colour throws because strictToInt refuses empty text.
    if (line.size() < LabelLength)
        return;
    // The label is compared whole, so case and the number of dots must match the table exactly.
    const QString label = line.left(LabelLength);
    // Only blanks are trimmed. Example: columns 50-58 holding "  SIM    " give "SIM", while a tab
    // would stay in the value.
    const QString value = TrimSpaces(line.mid(ValueColumn - 1, ValueLength));
    // The screen colour is the one number and is not in the text table, so it is checked first.
    if (label == QLatin1StringView(ScreenColorLabel)) {
        // A value that is not a strict integer throws ConversionError, which leaves readSettings.
        // The lines after it stay unread, and earlier lines keep what they set.
        SystemSettings.screenColor = strictToInt(value);
    } else if (const IniTextSetting* setting = findTextSetting(label)) {
        // Assigns through the member pointer and overwrites any earlier line with the same label,
        // so the last one wins. Example: activityLog has capacity 3, so "SIMPLES" is stored as
        // "SIM"; manualBackupPath has 0 and keeps up to 60 characters.
        SystemSettings.*(setting->field) = setting->capacity > 0 ? value.left(setting->capacity) : value;
    }
}

} // namespace

// The span views the static table, so it stays valid for the whole run. It carries labels, fields
// and capacities, never the values read.
std::span<const IniTextSetting> iniTextSettings() {
    return textSettings;
}

} // namespace config

// Only U+0020 is stripped from each end. Example: "  a b  " gives "a b". A text of blanks alone
// gives empty, since the first loop reaches end and the second has nothing left.
QString TrimSpaces(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

void LoadSystemSettings() {
    const QString path = config::iniPath();
    // isFile is false both for a missing path and for a directory of that name. Both get the
    // message and endProgram(0), and the return keeps the file from being read should that call
    // come back.
    if (!QFileInfo(path).isFile()) {
        platform::showMessage(
            QStringLiteral("Arquivo QUINTARA.INI não encontrado. Execute o programa Remoldex.exe para criá-lo."));
        platform::endProgram(0);
        return;
    }

    QFile file(path);
    // The file is opened without text mode, so line ends reach readSettings untouched and are
    // stripped there. A file that exists but cannot be opened raises FileReadError with Qt's
    // reason.
    if (!file.open(QIODevice::ReadOnly))
        throw config::FileReadError(path, file.errorString());
    // SystemSettings is not reset first, so a field with no line in this file keeps whatever it
    // already held.
    config::readSettings(file, path);
}

namespace config {

void readSettings(QIODevice& file, const QString& path) {
    // Line by line, so that a failure part-way leaves the settings of the
    // lines already read in place and the rest at their initial values.
    const auto* disk = qobject_cast<const QFileDevice*>(&file);
    while (!file.atEnd()) {
        // Each call returns one line with its '\n', though the last line of a file may have none.
        QByteArray bytes = file.readLine();
        // Checked after every read, so a failure part-way throws with the earlier lines already
        // applied.
        if (disk && disk->error() != QFileDevice::NoError)
            throw FileReadError(path, file.errorString());
        // LF is chopped before CR so that CR LF loses both; in the other order the CR would stay
        // and end up in the value. A CR inside the line is kept.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        // Decoded before slicing. Windows-1252 gives one character per byte, so the file's byte
        // columns and readLine's character columns agree.
        readLine(platform::fromWin1252(bytes));
    }
}

} // namespace config
