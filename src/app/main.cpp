// Program entry: the start-up order, then the message loop until the main
// window closes.

#include "Signals.h"
#include "Startup.h"
#include "UCadMatP.h"
#include "platform/DesktopConventions.h"
#include "platform/ErrorReport.h"
#include "platform/MessageBoxes.h"

int main(int argc, char** argv) {
    platform::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Quintara"));
    platform::installDesktopConventions();
    platform::MessageBoxes boxes;
    platform::setMessages(&boxes);
    InstallTerminationSignals();
    if (!CreateApplicationObjects())
        return 0;
    // The engine's first attachment set up handlers of its own; the
    // program's come back on top of them.
    InstallTerminationSignals();
    FormCadCaps->show();
    const int code = app.exec();
    DestroyApplicationObjects();
    return code;
}
