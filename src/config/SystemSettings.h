#pragma once
// SystemSettings: every value of the suite's QUINTARA.INI, read once while the
// main window is created (LoadSystemSettings) and only read afterwards. The
// program itself steers by serverAddress (the host of the main database) and
// screenColor (the background of the main window); the other values are the
// suite's shared settings, kept as read. Each text holds at most the number
// of characters noted; longer values are cut when read, never refused.

#include <QString>

struct TSystemSettings {
    QString serverAddress;        // 60 characters
    QString stationAddress;       // 40
    QString localBackupAddress;   // 40
    QString centralBackupAddress; // 40
    QString manualBackupPath;     // no limit of its own; the file gives at most 60
    // The toolkit's colour value: 0x00BBGGRR, or a system colour with high byte 0xFF.
    // 0 (black) when the file has no line for it.
    int screenColor = 0;
    QString activityLog; // 3

    // The suite's other settings, at most 30 characters each.
    QString pharmaFormColumn4Title;
    QString minimumPriceStandard;
    QString compoundingOpenDoneButton;
    QString requisitionModel;
    QString useCorrectionFactorInSalePrice;
    QString attendantRequired;
    QString showFullPrescriptionOnRequisition;
    QString showDiscountOnRequisition;
    QString usePredefinedFormulaStandardPrice;
    QString requisitionWidthInDashes;
    QString showHealthPlanOnRequisition;
    QString requisitionFinalFeed;
    QString logEnabled;
    QString useMinimumPricePerBottle;
    QString priceRounding;
    QString requisitionLeftMargin;
    QString showDosageOnRequisition;
    QString compoundingOrderWidthInDashes;
    QString compoundingOrderLeftMargin;
    QString packagingRequired;
    QString showExpiryOnRequisition;
    QString formatCustomerName;
    QString showAddressOnRequisition;
    QString requisitionCopies;
    QString expiryAlertDays;
    QString paymentMethodRequired;
    QString includeNoteOnRequisition;
    QString deliveryDaysAfterFriday;
    QString deliveryDaysMondayToThursday;
    QString useHomeopathyAndFlorals;
    QString dropperDropsPerMl;
    QString homeopathyPricesByDrops;
    QString enableRepeatOrderButton;
    QString compoundedProductExpiry;
    QString predefinedFormulaNameOnRequisitionAndLabel;
    QString homeopathyTabletAndGlobuleUnit;
    QString showMemberNumberOnRequisition;
    QString formulaExpiryFormat;
    QString compoundingHourlyRate;
    QString formulaCostFieldCaption;
    QString lockOrderAfterPrinting;
    QString requisitionPrintingRequired;
    QString alternativeRequisitionModel;
    QString printOrdinance3492HeaderOnRequisition;
    QString updateDatesOnOrderTypeChange;
    QString defaultDosageText;
    QString showDeliveryCodeField;
    QString allowResaleProductInFormula;
    QString showCashierFieldsOnOrderScreen;
    QString defaultCapsuleColor;
    QString healthPlanFieldText;
    QString showComponentSpecialConditions;
    QString defaultLaboratory;
    QString dosageRequired;
    QString defaultHealthPlanName;
    QString useDilutionFactorInSalePrice;
    QString homeDeliveryRouteRequired;
    QString customerDataOnHomeDeliveryRequisition;
    QString allowHomeopathyWithoutLowerPotencyStock;
    QString deploymentModeEnabled;
    QString blockAttendantNameTyping;
    QString autoLogoffTime;
    QString useSingleDoseBottleReduction;
    QString showPlaceboButtonOnHomeopathyScreen;
    QString autoSettlementRecordLimit;
    QString useHomeopathySurchargeTable;
    QString floralPriceBasis;
    QString homeopathyAssociationPriceBasis;
    QString componentMessageColor;
    QString specialConditionMessageColor;
    QString excipientsAndVehiclesOnLabels;
    QString showPriceOnCompoundingOrderAndRequisition;
    QString orderOrQuoteTextOnRequisition;
    QString orderNumberMaskOnRequisition;
    QString hideInsertButtonInPrescriberSearch;
    QString repeatFormulaNoteOnRepeatOrder;
    QString blockRequisitionReprint;
    QString formulaPackagingInclusion;
    QString sngpcDataRequired;
    QString fiscalPrinterInUse;
    QString showIdentifiedExcipientsInFormula;
    QString excipientByDosage;
    QString singleEssenceFloralDiscount;
    QString lowBrandyFloralDiscount;
    QString showDepositFieldOnOrderScreen;
    QString showCustomerDocumentOnRequisition;
    QString customerNameAndPhoneRequired;
    QString capsulePackagingPreservative;
    QString chartFiscalPrinterTextFilePath;
    QString atsFiscalPrinterTextFilePath;
    QString atsSequenceGeneratorAddress;
    QString softpharmaSequenceGeneratorAddress;
    QString discountedPriceForNegativeDiscount;
    QString chartFiscalPrinterVersion;
    QString davFiscalPrinterActive;
    QString dailyFormulaLimit;
    QString prescriptionBookByBookCode;
    QString defaultOrderSearchDays;
    QString requisitionPrinterType;
    QString excipientByPriority;
    QString storeCreditEnabled;
    QString deliveryFeeOnAtsDav;
    QString formulaDurationRequired;
    QString showOutOfRangeDosageNoteOnCompoundingOrder;
    QString compoundingOrderPageHeight;
    QString compoundingOrderTopMargin;
    QString compoundingOrderFinalFeed;
    QString compoundingOrderModel;
    QString closeDialogAfterCompoundingOrderPrint;
    QString splitCapsuleCountOnCompoundingOrder;
    QString showPredefinedFormulaNameOnCompoundingOrder;
    QString showTechnicalSheetOnCompoundingOrder;
    QString showHealthPlanOnCompoundingOrder;
    QString showPatientMedicalInfoOnCompoundingOrder;
    QString convertMlToGramsOnCompoundingOrder;
    QString showComponentDensityOnCompoundingOrder;
    QString highlightNoteOnCompoundingOrder;
    QString batchLotsOnCompoundingOrder;
    QString compoundingOrderFinalRule;
    QString manualExcipientAndVehicleSpace;
    QString qualityControlOnCompoundingOrder;
    QString detailExcipientOnCompoundingOrder;
    QString actualWeighedQuantityText;
    QString formulaTotalVolumeOnCompoundingOrder;
};

extern TSystemSettings SystemSettings;

// Back to the state before LoadSystemSettings: empty texts, colour 0. For tests.
void ResetSystemSettings();
