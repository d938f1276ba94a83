/*
 * Creates the main window, the first data module, the manual window and the second data module in
 * that order, runs each creation handler through platform::runReported, and checks
 * platform::programEnding after the window and at the end.
 */
#include "Startup.h"

#include "UCadMatP.h"
#include "data/UDM2.h"
#include "data/udm.h"
#include "manual/UnitDOC.h"
#include "platform/ErrorReport.h"
#include "platform/Messages.h"

bool CreateApplicationObjects() {
    FormCadCaps = new TFormCadCaps;
    platform::runReported([] { FormCadCaps->FormCreate(); });
    if (platform::programEnding())
        return false;

    DM = new TDM;
    // The panel is bound to the data source before the module's creation handler runs.
    FormCadCaps->PainelComponentes->bind(&DM->DS_Componentes);
    platform::runReported([] { DM->DataModuleCreate(); });

    Form2 = new TForm2(FormCadCaps);
    Form2->hide();

    DM2 = new TDM2;
    platform::runReported([] { DM2->DataModuleCreate(); });
    return !platform::programEnding();
}

void DestroyApplicationObjects() {
    delete FormCadCaps; // Form2 goes with it
    delete DM2;
    delete DM;
}
