#include "Colors.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace dbcontrols {

QColor tooltipColor() {
    return QGuiApplication::palette().color(QPalette::ToolTipBase);
}

QColor tooltipTextColor() {
    return QGuiApplication::palette().color(QPalette::ToolTipText);
}

QColor windowColor() {
    return QGuiApplication::palette().color(QPalette::Base);
}

QColor buttonFaceColor() {
    return QGuiApplication::palette().color(QPalette::Button);
}

namespace {
// Edit boxes paint their text area with Base; other widgets fill Window.
bool hasEditArea(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}
} // namespace

void setBackgroundColor(QWidget* w, const QColor& color) {
    QPalette p = w->palette();
    // setColor(role, colour) sets every colour group, so focus, activation
    // and the disabled state leave the colour alone.
    if (hasEditArea(w)) {
        p.setColor(QPalette::Base, color);
    } else {
        p.setColor(QPalette::Window, color);
        w->setAutoFillBackground(true);
    }
    w->setPalette(p);
}

QColor backgroundColor(const QWidget* w) {
    return w->palette().color(hasEditArea(w) ? QPalette::Base : QPalette::Window);
}

} // namespace dbcontrols
