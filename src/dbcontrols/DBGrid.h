#pragma once
// A data grid over a data source, as the classic data grids: one row per
// row of the client data set (plus the pending row while inserting), the
// columns the screen names (field, title, width) or every field, the data
// set's current row followed both ways. Editing a cell edits the row;
// leaving the row posts it (the grid model's rules). Read-only and
// whole-row selection are options of the grid, as in the forms.
//
// Unless read-only, the grid edits rows as the classic grids do: the Insert
// key inserts a row, Down from the last row appends one, typing into an
// empty grid types into a new row, and Delete (or Ctrl+Delete) deletes the
// current row after the question "Excluir registro?". A hook that swallows
// the key keeps it for itself. The
// keys typed into a cell's editor reach the grid's hooks first, as the
// classic in-place editors hand them on; Enter writes the cell into its
// field before the hooks see it, so a handler reads what was typed.
//
// onDrawColumnCell runs for every cell painted, with the cell's record
// number in the data set (1 for the first row) and whether it is
// selected, so that a screen can choose the cell's colours. The event
// hooks of ControlEvents (keys, entry, exit, context pop-up) work as on
// every other control of this library; keys typed in a cell editor
// reach them first, Enter once the editor has written its text into the
// row.

#include "ControlEvents.h"

#include <QStyleOptionViewItem>
#include <QTableView>

#include <functional>

namespace sqlclient {
class ClientDataSetModel;
class DataSource;
} // namespace sqlclient

namespace dbcontrols {

class DBGrid : public QTableView, public ControlEvents {
    Q_OBJECT
public:
    struct Column {
        QString field;
        QString title;  // empty: the field's name
        int width = -1; // -1: the grid's default
    };

    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(sqlclient::DataSource* source);
    sqlclient::DataSource* dataSource() const { return source_; }
    sqlclient::ClientDataSetModel* dataModel() const { return model_; }

    // The columns shown, in order; none given shows every field.
    void setColumns(const QList<Column>& columns);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // Whole-row selection (the classic dgRowSelect).
    void setRowSelect(bool rowSelect);

    struct Cell {
        int recNo;                    // 1 for the data set's first row
        int column;                   // the grid's column
        bool selected;                // the cell belongs to the current row
        QStyleOptionViewItem& option; // its palette and font may be changed
    };
    std::function<void(Cell& cell)> onDrawColumnCell;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    class Delegate;
    // A key pressed in a cell's editor; true when a hook swallowed it.
    bool editorKeyPress(QWidget* editor, QKeyEvent* e);
    // The keys that insert and delete rows; true when the grid took the key.
    bool rowKey(QKeyEvent* e);
    void rebuild();
    void applyWidths();

    sqlclient::DataSource* source_ = nullptr;
    sqlclient::ClientDataSetModel* model_ = nullptr;
    QList<Column> columns_;
    bool readOnly_ = false;
    bool forwarding_ = false; // an editor's replaced key is on its way back
};

} // namespace dbcontrols
