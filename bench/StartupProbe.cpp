// The start-up figure: the program's own entry, linked with this probe,
// which reports when the login panel is first painted and when the
// activation has read the components, counted from the moment the runner
// started the process (its monotonic clock reading, in
// QUINTARA_BENCH_START_NS), then ends the program.

#include "MonotonicClock.h"

#include "data/udm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>

namespace {

using bench::monotonicNs;

class StartupProbe : public QObject {
public:
    explicit StartupProbe(qint64 start) : QObject(QCoreApplication::instance()), start_(start) {
        QCoreApplication::instance()->installEventFilter(this);
        // Ticks only between events: the first after the activation is the
        // moment the login panel takes input.
        auto* ready = new QTimer(this);
        ready->setInterval(1);
        connect(ready, &QTimer::timeout, this, [this, ready] {
            if (!painted_ || !DM || !DM->Componentes.active())
                return;
            ready->stop();
            report("startup.ready");
            QCoreApplication::exit(0);
        });
        ready->start();
        // A program that never gets there ends the figure with a failure.
        QTimer::singleShot(60000, this, [] {
            std::fprintf(stderr, "the login panel was not ready within 60 s\n");
            QCoreApplication::exit(1);
        });
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted_ && watched->objectName() == QLatin1String("PainelLogin")) {
            painted_ = true;
            report("startup.paint");
        }
        return false;
    }
    void report(const char* label) const {
        std::printf("time %s %lld\n", label, (long long)(monotonicNs() - start_));
        std::fflush(stdout);
    }

    qint64 start_;
    bool painted_ = false;
};

void installProbe() {
    bool ok = false;
    const qint64 start = qgetenv("QUINTARA_BENCH_START_NS").toLongLong(&ok);
    new StartupProbe(ok ? start : monotonicNs());
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
