#pragma once
// An editable combo box bound to one field of a data source: the user types
// any text or picks one of the items (addItem, addItems, setItems). It
// behaves as DBEdit does (AutoEdit, write-back at the exit and before a post,
// setText counted as a change, Esc bringing the field's text back) and has
// the classic event hooks; onClick runs when the user picks an item from the
// list. Opening the list, or changing the item with the arrow keys, is a
// change too: it starts the edit first, and does nothing when no edit can
// begin. The read-only option (setReadOnly) keeps the value as it is. What
// the user types or pastes is limited as in DBEdit (the field's size).

#include "ControlEvents.h"

#include <QComboBox>

#include <memory>

namespace sqlclient {
class DataSource;
class Field;
} // namespace sqlclient

namespace dbcontrols {

class DataText;

class DBComboBox : public QComboBox, public ControlEvents {
    Q_OBJECT
public:
    explicit DBComboBox(QWidget* parent = nullptr);
    ~DBComboBox() override;

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    sqlclient::Field* field() const;

    void setItems(const QStringList& items);
    void setReadOnly(bool readOnly);
    bool isReadOnly() const;

    QString text() const { return currentText(); }
    void setText(const QString& text);
    bool modified() const;
    void reset();
    void updateRecord();

    void setColor(const QColor& color);
    QColor color() const;

    std::function<void()> onClick; // an item picked from the list

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void controlEntered() override;
    bool controlExiting() override;
    void controlExited() override;

private:
    void showText(const QString& text);

    // Goes before the widget: nothing the data source says while the widget
    // is torn down reaches it.
    std::unique_ptr<DataText> text_;
};

} // namespace dbcontrols
