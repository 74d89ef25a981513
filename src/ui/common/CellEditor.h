#pragma once

#include "ui/controls/Grid.h"

#include <QComboBox>
#include <QLineEdit>

#include <string_view>

/// Lay the box over the grid's current cell, with its amount less the separators, or with its text as it is.
void GridEditOpenNumber(Grid* grid, QLineEdit* box);
void GridEditOpenText(Grid* grid, QLineEdit* box);
/// Lays a drop-down list over the current cell, on the entry that begins with the cell's text.
void GridEditOpenText(Grid* grid, QComboBox* list);

/// Esc and Enter write the box into the cell: as "#,### ", as "#,##0.00 " or unchanged. Enter then opens the
/// row below; Up and Down only move.
void GridEditKeyNumber(Grid* grid, QLineEdit* box, int key);
void GridEditKeyDecimal(Grid* grid, QLineEdit* box, int key);
void GridEditKeyText(Grid* grid, QLineEdit* box, int key);

struct Editing {
    enum Kind { Number, Decimal, Text };

    /// None means every data column.
    std::vector<int> columns;
    Kind kind = Number;
    /// When the box is left without Esc or Enter: the pattern, if not the kind's own...
    std::string_view patternOnLeave;
    /// ...and whether the text is read as an amount first, so that letters become 0.
    bool readsAmountOnLeave = false;
    /// A further condition on the cell, besides being a data cell of one of the columns.
    std::function<bool(int row, int column)> allows;
    /// Those of the columns that only Enter and Space open, not a double-click.
    std::vector<int> byKeyOnly;
};

/// The box in which a grid's cells are edited. It opens on a double-click, Enter or Space, and whatever
/// closes it, the typed text goes into the cell.
class CellEditor : public QLineEdit {
    Q_OBJECT

public:
    /// Makes a grid editable: `CellEditor::attach(fgrd, "txtData", {.columns = {Price}})`.
    static CellEditor* attach(Grid* grid, const QString& name, Editing rules = {});

    /// Writes the box back and closes it, if it is open.
    void leave();

signals:
    /// The typed text has gone into this cell.
    void committed(int row, int column);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    CellEditor(Grid* grid, Editing rules);
    bool mayEdit() const;
    bool open();

    Grid* m_grid;
    Editing m_rules;
};
