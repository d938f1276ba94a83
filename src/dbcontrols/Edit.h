#pragma once
// A plain one-line edit box with the classic event hooks (ControlEvents) and
// onClick, as the login panel uses it. It takes Windows-1252 characters only;
// setMaxLength is QLineEdit's own.

#include "ControlEvents.h"

#include <QLineEdit>

namespace dbcontrols {

class Edit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    std::function<void()> onClick; // left click

    void setColor(const QColor& color);
    QColor color() const;
    // Every character shows as c (QChar() shows the text as it is).
    void setPasswordChar(QChar c);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
};

} // namespace dbcontrols
