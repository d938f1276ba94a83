#pragma once
// The main of a screen test: the program's own application object, so that
// an error no handler catches reaches the standard error report (and the
// message recorder) exactly as in the program, with the program's desktop
// conventions (Portuguese toolkit texts, fonts, Enter on buttons, colours).

#include "platform/DesktopConventions.h"
#include "platform/ErrorReport.h"

#include <QTest>

#define QUINTARA_GUI_TEST_MAIN(TestObject)                                                                             \
    int main(int argc, char** argv) {                                                                                  \
        platform::Application app(argc, argv);                                                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        platform::installDesktopConventions();                                                                         \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
