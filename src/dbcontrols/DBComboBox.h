#pragma once
// An editable combo box bound to one field of a data source: the user types
// any text or picks one of the items (addItem, addItems, setItems). It
// behaves as DBEdit does (AutoEdit, write-back at the exit and before a post,
// setText counted as a change, Esc bringing the field's text back) and has
// the classic event hooks; onClick runs when the user picks an item from the
// list. Opening the list, or changing the item with the arrow keys, is a
// change too: it starts the edit first, and does nothing when no edit can
// begin. The read-only option (setReadOnly) keeps the value as it is.

#include "ControlEvents.h"

#include <QComboBox>

namespace sqlclient {
class DataSource;
class Field;
} // namespace sqlclient

namespace dbcontrols {

class EntryValidator;
class FieldLink;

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
    bool isReadOnly() const { return readOnly_; }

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
    void showField();
    void showText(const QString& text);
    void updateReadOnly();

    FieldLink* link_;
    EntryValidator* validator_;
    bool readOnly_ = false;
    bool loading_ = false;
};

} // namespace dbcontrols
