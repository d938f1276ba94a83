#pragma once
// The application object that puts the standard error report (Reported.h)
// around every event; start-up calls it around each creation handler itself.

#include "Reported.h"

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
