#pragma once
// One button of a DBNavigator: a flat glyph button that never takes the
// keyboard focus itself. A click first brings the focus to the navigator,
// as a classic navigator does, so the control being left writes its text
// before the button acts; when that control keeps the focus (a value it
// could not store), the click does nothing. The navigator's keyboard cursor
// is drawn as a focus frame on the button it rests on.

#include <QToolButton>

namespace dbcontrols {

class NavigatorButton : public QToolButton {
    Q_OBJECT
public:
    explicit NavigatorButton(QWidget* navigator);

    void setKeyboardCursor(bool on);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool cursor_ = false;
};

} // namespace dbcontrols
