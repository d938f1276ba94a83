#pragma once
// The record navigator: ten buttons across its width, first, prior, next,
// last, insert, delete, edit, post, cancel and refresh, acting on the data
// set of its data source. The buttons never take the focus; the navigator
// takes it as one control (a tab stop, focus policy Qt::StrongFocus), with
// the classic event hooks. Under the focus, Left and Right move a keyboard
// cursor over the buttons and Space presses the one it rests on.
//
// Enabled buttons, as the classic navigator has them: all disabled while
// there is no open data set, the data source is disabled or the navigator
// itself is; first and prior disabled on the first row, next and last on the
// last (the row shown, whether the data set reached it by a move or not; a
// pending insert enables them all); insert, edit and refresh only while
// browsing; post and cancel only while editing or inserting; delete disabled
// on an empty data set.
//
// A press runs beforeAction, the operation and then onClick, each with the
// button. Delete first asks "Excluir registro?" (unless confirmDelete is
// false) and does nothing on No. An operation stopped by platform::Abort
// ends quietly; any other failure goes on to the application's error report.

#include "ControlEvents.h"

#include <QPointer>
#include <QWidget>

#include <array>

class QAbstractButton;

namespace sqlclient {
class ClientDataSet;
class DataSource;
} // namespace sqlclient

namespace dbcontrols {

class NavigatorButton;

class DBNavigator : public QWidget, public ControlEvents {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
    static constexpr int ButtonCount = 10;

    explicit DBNavigator(QWidget* parent = nullptr);

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const { return source_; }

    // The button's widget; its objectName is "first", "prior", "next",
    // "last", "insert", "delete", "edit", "post", "cancel" or "refresh".
    QAbstractButton* button(Button b) const;
    // Presses b by code, as a click does (whether enabled or not).
    void btnClick(Button b);

    bool confirmDelete = true;
    std::function<void(Button)> beforeAction; // may throw platform::Abort to skip the operation
    std::function<void(Button)> onClick;      // after the operation

    void setColor(const QColor& color);
    QColor color() const;

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    sqlclient::ClientDataSet* dataSet() const;
    void updateButtons();
    void moveCursor(int step);
    void showCursor();

    QPointer<sqlclient::DataSource> source_;
    QList<QMetaObject::Connection> links_;
    std::array<NavigatorButton*, ButtonCount> buttons_{};
    int cursor_ = 0; // the button the keyboard cursor rests on
};

} // namespace dbcontrols
