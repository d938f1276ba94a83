#include "NavigatorButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace dbcontrols {

NavigatorButton::NavigatorButton(QWidget* navigator) : QToolButton(navigator) {
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(16, 16));
}

void NavigatorButton::setKeyboardCursor(bool on) {
    if (cursor_ == on)
        return;
    cursor_ = on;
    update();
}

void NavigatorButton::mousePressEvent(QMouseEvent* e) {
    QWidget* navigator = parentWidget();
    if (e->button() == Qt::LeftButton && (navigator->focusPolicy() & Qt::ClickFocus) && window()->isActiveWindow()) {
        // The toolkit gave the navigator the focus before this press; if
        // the control left took it back, the press goes nowhere (asking
        // again would run that control's exit handler a second time).
        if (!navigator->hasFocus()) {
            e->accept();
            return;
        }
    }
    QToolButton::mousePressEvent(e);
}

void NavigatorButton::paintEvent(QPaintEvent* e) {
    QToolButton::paintEvent(e);
    if (!cursor_)
        return;
    QStylePainter p(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    frame.rect = rect().adjusted(3, 3, -3, -3);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
}

} // namespace dbcontrols
