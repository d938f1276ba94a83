// One workstation of a pharmacy that shares its database with others: the
// real data module and record rules on the server named, inserting
// components one after the other as fast as it can.
//
//   workstation ADDRESS COUNT NAME
//
// Prints "stored N" (posts the rules wrote), then "message: TEXT" for every
// box the rules showed and "error: TEXT" for every error that reached it.

#include "config/SystemSettings.h"
#include "data/udm.h"
#include "platform/Abort.h"
#include "platform/MessageRecorder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    QTextStream out(stdout);
    platform::MessageRecorder recorder;
    ResetSystemSettings();
    SystemSettings.serverAddress = args[1];
    TDM dm;
    DM = &dm;
    int stored = 0;
    try {
        dm.DataModuleCreate();
        dm.Componentes.open();
        const int count = args[2].toInt();
        for (int i = 1; i <= count; ++i) {
            try {
                dm.Componentes.insert();
                dm.ComponentesCOMPONENTE->setAsString(QStringLiteral("%1 %2").arg(args[3]).arg(i));
                dm.Componentes.post();
                if (!dm.Componentes.editing() && dm.Componentes.changeCount() == 0)
                    ++stored;
                else
                    dm.Componentes.cancel();
            } catch (const platform::Abort&) {
            } catch (const std::exception& e) {
                out << "error: " << e.what() << '\n';
                if (dm.Componentes.editing())
                    dm.Componentes.cancel();
            }
        }
        dm.Componentes.close();
    } catch (const std::exception& e) {
        out << "error: " << e.what() << '\n';
    }
    out << "stored " << stored << '\n';
    for (const QString& text : recorder.texts())
        out << "message: " << text << '\n';
    return 0;
}
