#pragma once

#include "ui/controls/GridLayout.h"

#include <QTableView>

/// A table of texts with fixed rows and columns, colours and merged cells. Rows and columns are numbered from
/// 0, fixed ones included; lengths are in twips. Text that would be cut off widens its column by itself.
/// A cell outside the grid reads as empty, and writing to it does nothing.
class Grid : public QTableView {
    Q_OBJECT

public:
    /// Usually a selected row stays lit, and a single cell is lit only while the grid has the focus.
    enum class Highlight { Usual, WithFocus, Always, Never };

    explicit Grid(QWidget* parent = nullptr);

    // Layout. A new grid has one fixed row, no fixed column and no data row.
    void setFixed(int rows, int columns);
    /// Lays the columns out and writes their headers. Cells that still have a column keep their text.
    void setColumns(std::vector<GridColumn> columns);
    void setWidth(int column, int twips);
    /// 0 hides the row, which keeps its cells.
    void setHeight(int row, int twips);
    void setUsualHeight(int twips);
    /// Equal cells beside one another in this row show as one.
    void setRowMerges(int row);
    /// Long text in data cells breaks into lines and its row grows, instead of its column.
    void setWraps(bool wraps);
    int fixedRows() const { return m_model->fixedRows; }
    int fixedCols() const { return m_model->fixedColumns; }

    // Rows.
    int rows() const { return m_model->rowCount(); }
    int cols() const { return m_model->columnCount(); }
    /// Cuts rows off the end or adds empty ones.
    void setRows(int count);
    /// Returns the new row's number. For a long list, `setDataRows` is much faster.
    int addRow(const QStringList& texts);
    void removeRow(int row);
    /// Replaces everything below the fixed rows.
    void setDataRows(const std::vector<QStringList>& texts);
    /// As `setDataRows`, but an empty list is one blank row of height 0.
    void setList(const std::vector<QStringList>& texts);
    /// Sorts the data rows, colours and all, ascending by a range of columns. Equal rows keep their order.
    void sortRows(int firstColumn, int lastColumn, GridSort kind = GridSort::Generic);
    /// Writes 1, 2, 3 and so on into a column of the data rows.
    void numberRows(int column = 0);

    // Cells.
    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    /// Writes texts into a row from column 0 on.
    void setTexts(int row, const QStringList& texts);
    void setCellBack(int row, int column, const QColor& colour);
    void setCellFore(int row, int column, const QColor& colour);
    void setCellBold(int row, int column, bool bold = true);
    void setCellAlign(int row, int column, Align align);
    void paintRow(int row, const QColor& colour);
    /// Where a cell, or the merge it belongs to, lies in the viewport; in pixels.
    QRect cellRect(int row, int column);

    // Colours.
    /// Paints the header row and the second, fourth, sixth... data row, now and after every fill. The rows
    /// between are white, fixed columns included.
    void setBanded();
    /// Paints the second, fourth, sixth... data row once, and leaves the fixed cells as they are.
    void bandDataCells();
    void setFixedBack(const QColor& colour);
    /// Of data cells and of the area below the last row.
    void setBack(const QColor& colour);
    void setLineColour(const QColor& colour);
    void setSelectionColour(const QColor& colour);
    void setHighlight(Highlight when);

    // The current cell. The user keeps to data cells; code may put it anywhere. -1 in a grid without cells.
    int row() const { return m_row; }
    int col() const { return m_column; }
    void setCurrent(int row, int column);
    void setRow(int row) { setCurrent(row, m_column); }
    bool isOnDataCell() const;
    /// Makes the row current and highlights all of it. It is not a click.
    void highlightRow(int row);

    QSize sizeHint() const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    /// Also for fixed cells. A click on a fixed column has made its row current.
    void cellClicked();
    void cellDoubleClicked();
    /// A receiver that accepts the event keeps it from the grid and the window.
    void keyPressed(QKeyEvent* event);
    void gotFocus();
    /// The current cell is about to change, or its row to be replaced.
    void leavingCell();
    void cellChanged();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Header;
    class Delegate;

    void changeCell(int row, int column, const std::function<void(GridModel::Cell&)>& change);
    void changeRows(const std::function<void()>& change);
    void layoutChanged();
    void settle();
    void fitWidths();
    int firstDataColumn() const;
    int lastReachableColumn() const;
    void makeCurrentAt(const QPoint& position);
    void paintCell(QPainter& painter, const QRect& area, int row, int column) const;

    GridModel* m_model;
    GridLayout m_layout;
    bool m_settled = true;
    int m_usualHeight = 240;
    bool m_wraps = false;

    int m_row = -1;
    int m_column = -1;
    bool m_changingRows = false;
    bool m_rowHighlighted = false;
    bool m_pressed = false;

    Highlight m_highlight = Highlight::Usual;
    QColor m_lineColour = Colour::GridLine;
    QColor m_selectionColour = Colour::Selection;
};
