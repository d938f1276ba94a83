/*
 * Shows each message as a modal box parented to the active window, or unparented when no window is
 * active.
 */
#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

const QString kTitle = QStringLiteral("Quintara");

QWidget* owner() {
    return QApplication::activeWindow();
}

} // namespace

void MessageBoxes::information(const QString& text) {
    QMessageBox::information(owner(), kTitle, text, QMessageBox::Ok);
}

void MessageBoxes::error(const QString& text) {
    QMessageBox::critical(owner(), kTitle, text, QMessageBox::Ok);
}

bool MessageBoxes::confirm(const QString& text) {
    // Any answer other than Yes, Esc included, gives false.
    return QMessageBox::question(owner(), kTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

void MessageBoxes::endProgram(int exitCode) {
    // Flushes every open output stream before the process leaves.
    std::fflush(nullptr);
    std::exit(exitCode);
}

} // namespace platform
