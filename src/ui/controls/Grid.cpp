// A grid's content. GridView.cpp shows it and takes the user's input.

#include "ui/controls/Grid.h"

#include <QScopedValueRollback>

// Edits the grid's model and keeps the current cell valid while rows and columns come and go.
// Changes to the set or order of rows and columns run through `changeRows`, and changes to one
// cell through `changeCell`, which ignores cells outside the grid; both end in `layoutChanged`.
// `m_row` and `m_column` hold the current cell. Ordinary moves update them in `currentChanged`,
// which `m_changingRows` silences while `changeRows` works them out itself.
void Grid::setFixed(int rows, int columns)
{
    changeRows([&] {
        // Reads the old number of fixed rows, so it must come before the assignment. A grid with
        // nothing below its fixed rows is emptied; one with data rows loses none.
        m_model->remove(0, this->rows() <= fixedRows() ? this->rows() : 0);
        m_model->fixedRows = rows;
        m_model->fixedColumns = columns;
    });
}

void Grid::setColumns(std::vector<GridColumn> columns)
{
    changeRows([&] { m_model->setColumns(std::move(columns)); });
}

void Grid::setWidth(int column, int twips)
{
    m_model->columns.at(column).width = twips;
    layoutChanged();
}

void Grid::setHeight(int row, int twips)
{
    // The row must exist: unlike the cell setters, this doesn't ask the model first.
    m_model->rows.at(row).height = twips;
    layoutChanged();
}

void Grid::setUsualHeight(int twips)
{
    m_usualHeight = twips;
    layoutChanged();
}

void Grid::setRowMerges(int row)
{
    m_model->rows.at(row).merges = true;
    layoutChanged();
}

void Grid::setWraps(bool wraps)
{
    m_wraps = wraps;
    layoutChanged();
}

void Grid::setRows(int count)
{
    changeRows([&] {
        // Only one of the two calls has work to do. Going from 5 rows to 3 removes 2 from row 3
        // on, and `rows()` then gives 3, so nothing is appended. Going from 3 to 5 passes a count
        // of -2 here, which must remove nothing, and appends 2.
        m_model->remove(count, rows() - count);
        m_model->append(std::vector<QStringList>(count - rows()));
    });
}

int Grid::addRow(const QStringList& texts)
{
    changeRows([&] { m_model->append({texts}); });
    return rows() - 1;
}

void Grid::removeRow(int row)
{
    if (row >= 0 && row < rows())
        changeRows([&] { m_model->remove(row, 1); });
}

void Grid::setDataRows(const std::vector<QStringList>& texts)
{
    // Cutting back to the fixed rows also resets the current row. With one fixed row it falls to
    // 0, and the append below lifts it to 1, the first data row. `leavingCell` is emitted for both
    // steps.
    setRows(fixedRows());
    changeRows([&] { m_model->append(texts); });
    scrollToTop();
}

void Grid::setList(const std::vector<QStringList>& texts)
{
    setDataRows(texts);
    // The blank row gives the current cell a place below the header, while `isOnDataCell` still
    // answers false because the height is 0.
    if (texts.empty())
        setHeight(addRow({}), 0);
}

void Grid::sortRows(int firstColumn, int lastColumn, GridSort kind)
{
    // The current cell keeps its row number, so it may hold a different record after the sort.
    changeRows([&] { m_model->sortDataRows(firstColumn, lastColumn, kind); });
}

void Grid::numberRows(int column)
{
    // Counts from the first data row: with 2 fixed rows, row 2 gets 1 and row 3 gets 2.
    for (int row = fixedRows(); row < rows(); ++row)
        setText(row, column, QString::number(row - fixedRows() + 1));
}

QString Grid::text(int row, int column) const
{
    return m_model->has(row, column) ? m_model->cell(row, column).text : QString();
}

void Grid::setText(int row, int column, const QString& text)
{
    changeCell(row, column, [&](GridModel::Cell& cell) { cell.text = text; });
}

void Grid::setTexts(int row, const QStringList& texts)
{
    for (int column = 0; column < texts.size(); ++column)
        setText(row, column, texts[column]);
}

void Grid::setCellBack(int row, int column, const QColor& colour)
{
    changeCell(row, column, [&](GridModel::Cell& cell) { cell.back = colour.rgb(); });
}

void Grid::setCellFore(int row, int column, const QColor& colour)
{
    changeCell(row, column, [&](GridModel::Cell& cell) { cell.fore = colour.rgb(); });
}

void Grid::setCellBold(int row, int column, bool bold)
{
    changeCell(row, column, [&](GridModel::Cell& cell) { cell.bold = bold; });
}

void Grid::setCellAlign(int row, int column, Align align)
{
    changeCell(row, column, [&](GridModel::Cell& cell) { cell.align = align; });
}

void Grid::paintRow(int row, const QColor& colour)
{
    for (int column = 0; column < cols(); ++column)
        setCellBack(row, column, colour);
}

void Grid::setBanded()
{
    m_model->banded = true;
    setFixedBack(Colour::White);
}

void Grid::bandDataCells()
{
    // Starts at the second data row: with one fixed row, it paints rows 2, 4, 6 and so on. The
    // colour belongs to the cells, so a later sort moves it along with them.
    for (int row = fixedRows() + 1; row < rows(); row += 2) {
        for (int column = fixedCols(); column < cols(); ++column)
            setCellBack(row, column, Colour::Band);
    }
}

void Grid::setFixedBack(const QColor& colour)
{
    m_model->fixedBack = colour;
    layoutChanged();
}

void Grid::setBack(const QColor& colour)
{
    m_model->cellBack = colour;
    setBackColour(viewport(), colour);
}

void Grid::setLineColour(const QColor& colour)
{
    m_lineColour = colour;
}

void Grid::setSelectionColour(const QColor& colour)
{
    m_selectionColour = colour;
}

void Grid::setHighlight(Highlight when)
{
    m_highlight = when;
    viewport()->update();
}

void Grid::setCurrent(int row, int column)
{
    // `m_row` and `m_column` are not set here; they follow in `currentChanged`, which Qt calls
    // only if the cell really changes.
    if (m_model->has(row, column))
        setCurrentIndex(m_model->index(row, column));
}

bool Grid::isOnDataCell() const
{
    // `has` comes first because the position is -1 in a grid without cells, which must not be used
    // as an index.
    return m_model->has(m_row, m_column) && !m_model->isFixed(m_row, m_column)
           && m_model->rows[m_row].height != 0;
}

void Grid::highlightRow(int row)
{
    // Has to come before the flag is set, because `currentChanged` clears it.
    setRow(row);
    m_rowHighlighted = true;
    viewport()->update();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (m_changingRows)
        return;
    // Emitted before the position is updated, so receivers still read the cell being left from
    // `row()` and `col()`. `cellChanged` comes last, when they give the new one.
    emit leavingCell();
    m_row = current.row();
    m_column = current.column();
    m_rowHighlighted = false;
    settle();
    QTableView::currentChanged(current, previous);
    viewport()->update();
    emit cellChanged();
}

void Grid::changeCell(int row, int column, const std::function<void(GridModel::Cell&)>& change)
{
    if (!m_model->has(row, column))
        return;
    change(m_model->rows[row].cells[column]);
    layoutChanged();
}

/// The current cell keeps its numbers where it can, and else falls back to the nearest data cell.
void Grid::changeRows(const std::function<void()>& change)
{
    emit leavingCell();
    // Stays set until the function returns, also if `change` throws. Index changes caused by the
    // model or by the call below therefore emit no `cellChanged`.
    const QScopedValueRollback changing(m_changingRows, true);
    clearSpans();
    change();

    const bool hasCells = rows() > 0 && cols() > 0;
    // With one fixed row and row 4 current, cutting the grid to 3 rows gives 2, the last row. If
    // only the fixed row is left, the result is 0, on the header.
    m_row = hasCells ? std::min(std::max(m_row, fixedRows()), rows() - 1) : -1;
    m_column = hasCells ? std::min(m_column < 0 ? firstDataColumn() : m_column, cols() - 1) : -1;
    m_rowHighlighted = false;
    selectionModel()->setCurrentIndex(m_model->index(m_row, m_column), QItemSelectionModel::Clear);
    layoutChanged();
}

int Grid::firstDataColumn() const
{
    int column = fixedCols();
    // Skips columns hidden by a width of 0, but stops at the last column even if that is hidden
    // too.
    while (column + 1 < cols() && m_model->columns[column].width == 0)
        ++column;
    return column;
}
