#pragma once
// A multi-line text editor bound to one text field of a data source, with the
// classic event hooks (ControlEvents) and onChange, linked to its field the
// way DBEdit is (FieldLink).
//
// The field holds Windows text: lines are separated by carriage return and
// line feed. The editor shows it as plain text and writes it back in the
// same form, so text() and its length are what the field will hold (a line
// break counts two characters); a text longer than the field's width is cut
// to the width when it is written. Pasted text arrives as plain text, with
// its lines and tabs; other control characters are left out, and so are,
// with a beep, characters the field cannot hold (typed ones too).
//
// Typing, Enter, Backspace, Delete, cut or paste into a browsing data set
// first puts it into edit state (AutoEdit, when the data source allows it);
// if that cannot happen the key does nothing. The text is written into the
// field when the editor loses the focus and when the data source asks
// (before a post or a move), only if it was changed. Another row, a cancel
// or a value set by code shows the field again.
//
// onChange runs after every change of the text shown, whoever made it: the
// user, code, or the field shown again on another row.

#include "ControlEvents.h"

#include <QTextEdit>

namespace sqlclient {
class DataSource;
class Field;
} // namespace sqlclient

namespace dbcontrols {

class FieldLink;

class DBRichEdit : public QTextEdit, public ControlEvents {
    Q_OBJECT
    Q_PROPERTY(Qt::Alignment textAlignment READ textAlignment WRITE setTextAlignment)
public:
    explicit DBRichEdit(QWidget* parent = nullptr);
    ~DBRichEdit() override;

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const;
    void setDataField(const QString& name);
    QString dataField() const;
    // The bound field while its data set is open; nullptr otherwise.
    sqlclient::Field* field() const;

    // The text as the field holds it: lines joined by CR LF.
    QString text() const;
    // Shows text (CR LF, LF or CR line breaks); a change like typing.
    void setText(const QString& text);

    // The alignment of every paragraph, whatever row is shown.
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // The text differs from the field's (changed by the user or by code).
    bool modified() const;
    // Writes a pending change into the field now (the data set editing).
    void updateRecord();

    std::function<void()> onChange;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
    bool controlExiting() override;

private:
    void showField();
    void updateReadOnly();

    FieldLink* link_;
    bool readOnly_ = false;
    bool loading_ = false;
};

} // namespace dbcontrols
