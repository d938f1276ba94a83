#pragma once
// A one-line edit box bound to one field of a data source, with the classic
// event hooks (ControlEvents) and onClick.
//
// It shows the current row's value: formatted by the field's display format
// while the box is not focused, plain (a decimal comma for numbers) while it
// is. Typing, Backspace, Delete, cut or paste into a browsing data set first
// puts it into edit state (AutoEdit, when the data source allows it); if the
// before-edit event aborts, or the data set is closed, or the field cannot
// take a value, the key does nothing. The text is written into the field
// when the box loses the focus and when the data source asks (before a post
// or a move), only if it was changed; a text that does not convert shows
// its error and keeps the focus here. Another row, a cancel or a new value
// set by code shows the field again. Esc in a changed box brings the field's
// text back, unless the window's cancel button takes Esc first.
//
// Text set by code (setText, for instance a handler normalising the
// description on entry) is a change like typing. While the data set is
// editing it is written into the field at once, so a text set inside a
// before-post handler is the one posted; set while browsing, it is shown and
// written once an edit has begun (at the exit or before the post), or
// dropped when the row changes or the box is left still browsing. Call it
// through a DBEdit pointer: QLineEdit::setText would only show the text.
//
// setMaxLength and setReadOnly hide QLineEdit's. The maximum length limits
// what the user enters, never the value shown; without one, a text field's
// size limits it. Of a paste the first line is taken, cut to the room left,
// and characters the field cannot hold are left out with a beep; no control
// character ever reaches the field. The read-only option is the control's
// own; the box is also read-only, to the user, whenever the data set cannot
// take a change from it right now. Another row shows from the start of its
// text.

#include "ControlEvents.h"

#include <QLineEdit>

#include <memory>

namespace sqlclient {
class DataSource;
class Field;
} // namespace sqlclient

namespace dbcontrols {

class DataText;

class DBEdit : public QLineEdit, public ControlEvents {
    Q_OBJECT
public:
    explicit DBEdit(QWidget* parent = nullptr);
    ~DBEdit() override;

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    // The bound field while its data set is open; nullptr otherwise.
    sqlclient::Field* field() const;

    void setMaxLength(int length); // 0: the field's size, for a text field
    int maxLength() const;
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    void setText(const QString& text);
    // The text differs from the field's (changed by the user or by code).
    bool modified() const;
    // Shows the field again, dropping a change.
    void reset();
    // Writes a pending change into the field now (the data set editing).
    void updateRecord();

    void setColor(const QColor& color);
    QColor color() const;

    std::function<void()> onClick; // left click

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void controlEntered() override;
    bool controlExiting() override;
    void controlExited() override;

private:
    // Goes before the widget: nothing the data source says while the widget
    // is torn down reaches it.
    std::unique_ptr<DataText> text_;
};

} // namespace dbcontrols
