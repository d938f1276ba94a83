/*
 * Is a QLineEdit that first passes keys and context menus through the ControlEvents hooks. It
 * beeps at typed characters outside Windows-1252, and the EntryValidator added at construction
 * filters text arriving any other way. The password character comes from a proxy of the
 * application's style.
 */
#include "Edit.h"

#include "Colors.h"
#include "EntryValidator.h"
#include "platform/Beep.h"
#include "platform/Win1252.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QStyleFactory>

namespace dbcontrols {

namespace {

// The style of the application with another password character.
class PasswordStyle : public QProxyStyle {
public:
    // The proxy wraps a fresh instance of the application's style, found by name. Parenting it to
    // the edit deletes it along with the edit.
    PasswordStyle(QChar c, QObject* parent) : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), c_(c) {
        setParent(parent);
    }
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_LineEdit_PasswordCharacter)
            return c_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

private:
    QChar c_;
};

} // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // Parented to the edit, the validator installs itself, so no pointer is kept.
    new EntryValidator(this);
}

void Edit::setColor(const QColor& color) {
    setBackgroundColor(this, color);
}

QColor Edit::color() const {
    return backgroundColor(this);
}

void Edit::setPasswordChar(QChar c) {
    if (c.isNull()) {
        setEchoMode(Normal);
        setStyle(nullptr);
        return;
    }
    setStyle(new PasswordStyle(c, this));
    setEchoMode(Password);
}

void Edit::keyPressEvent(QKeyEvent* e) {
    Key key;
    // A key that dispatchKey stops goes no further. Otherwise key.event is handed to QLineEdit,
    // and its acceptance is copied back onto e.
    if (!dispatchKey(e, key))
        return;
    // Characters below 32 are not checked here and reach QLineEdit.
    if (!key.typed.isNull() && key.typed.unicode() >= 32 && !platform::isWin1252(QString(key.typed))) {
        platform::beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(key.event);
    e->setAccepted(key.event->isAccepted());
}

void Edit::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    // A click counts only when the left button is released inside the box.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        run(onClick);
}

void Edit::contextMenuEvent(QContextMenuEvent* e) {
    if (!dispatchContextMenu(e))
        QLineEdit::contextMenuEvent(e);
}

} // namespace dbcontrols
