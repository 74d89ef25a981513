// How a grid shows its cells and takes the user's input. Grid.cpp holds its content.

#include "ui/controls/Grid.h"

#include <QAbstractItemDelegate>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <numeric>

namespace {

const auto SettleEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

/// Scrolls no further than it takes to bring a stretch of the viewport into its `room`.
void reveal(QScrollBar* bar, int start, int length, int room)
{
    // Both positions are relative to the viewport. A start of 90 with length 20 in a room of 100
    // scrolls on by 10, and a start of -15 scrolls back by 15. A stretch longer than the room is
    // aligned at its start.
    bar->setValue(bar->value() + std::min(start, std::max(0, start + length - room)));
}

} // namespace

/// Paints the model's fixed rows, which the body hides, so that they stay in view while it scrolls.
class Grid::Header : public QHeaderView {
public:
    explicit Header(Grid* grid)
        : QHeaderView(Qt::Horizontal, grid)
        , m_grid(grid)
    {
        setSectionResizeMode(Fixed);
        setMinimumSectionSize(0);
    }

    // The height is that of the fixed rows together, and the table view makes this much room above
    // the body.
    QSize sizeHint() const override { return {length(), topOf(rowCount())}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.fillRect(rect(), m_grid->m_model->cellBack);
        // Single cells come first and the merges are painted over them. The loop below may stop at
        // the first merge in the data, because merges are ordered by top row and none crosses out
        // of the fixed rows.
        for (int row = 0; row < rowCount(); ++row) {
            for (int column = 0; column < count(); ++column)
                paintSpan(painter, {column, row, 1, 1});
        }
        for (const QRect& span : m_grid->m_layout.merges) {
            if (span.top() >= rowCount())
                break;
            paintSpan(painter, span);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Qt's own handling is left out, so a press here selects no column. It only arms the
        // grid's flag, which makes the release emit `cellClicked` while the current cell stays as
        // it is.
        m_grid->m_pressed = event->button() == Qt::LeftButton;
    }
    void mouseReleaseEvent(QMouseEvent* event) override { m_grid->mouseReleaseEvent(event); }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            emit m_grid->cellDoubleClicked();
    }

private:
    // The layout holds no heights before it is first worked out, and may have fewer rows than the
    // grid has fixed rows. The smaller number keeps `topOf` inside the vector.
    int rowCount() const { return std::min<int>(m_grid->fixedRows(), m_grid->m_layout.rowHeights.size()); }

    int topOf(int row) const
    {
        const auto& heights = m_grid->m_layout.rowHeights;
        return std::accumulate(heights.begin(), heights.begin() + row, 0);
    }

    void paintSpan(QPainter& painter, const QRect& span) const
    {
        int width = 0;
        for (int column = span.left(); column <= span.right(); ++column)
            width += sectionSize(column);
        const int top = topOf(span.top());
        const QRect area(sectionViewportPosition(span.left()), top, width, topOf(span.bottom() + 1) - top);
        m_grid->paintCell(painter, area, span.top(), span.left());
    }

    Grid* m_grid;
};

// Sends the body's cells through the same `paintCell` as the header's, so both look alike. Its
// size hint is empty because `settle` sets the sizes from the layout.
class Grid::Delegate : public QAbstractItemDelegate {
public:
    explicit Delegate(Grid* grid)
        : QAbstractItemDelegate(grid)
        , m_grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        m_grid->paintCell(*painter, option.rect, index.row(), index.column());
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {}; }

private:
    Grid* m_grid;
};

Grid::Grid(QWidget* parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    setHorizontalHeader(new Header(this));
    setItemDelegate(new Delegate(this));
    setModel(m_model);
    verticalHeader()->hide();
    // Lets a row be lower than the style's usual minimum.
    verticalHeader()->setMinimumSectionSize(0);
    setShowGrid(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setTabKeyNavigation(false);
    // `reveal` adds pixels to the scroll bars' values, which is right only while they count pixels
    // and not rows or columns.
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    // `fitWidths` turns the bar on when text lies beyond the right edge.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QRect Grid::cellRect(int row, int column)
{
    // Pending changes may still move the cell, so they are worked in before its place is read.
    settle();
    return visualRect(m_model->index(row, column));
}

QSize Grid::sizeHint() const
{
    // Adds up the designed widths straight from the model, so the hint needs no settled layout and
    // does not vary with the current text.
    const int columns =
        std::transform_reduce(m_model->columns.begin(), m_model->columns.end(), 0, std::plus(),
                              [](const GridColumn& column) { return px(column.width); });
    return {columns + 2 * frameWidth(), QTableView::sizeHint().height()};
}

/// However many cells change, the layout is worked out once, ahead of the next paint.
void Grid::layoutChanged()
{
    // Only the first change after a `settle` posts an event; later ones find the flag already
    // cleared. The high priority puts the event ahead of ordinary ones.
    if (std::exchange(m_settled, false))
        QCoreApplication::postEvent(this, new QEvent(SettleEvent), Qt::HighEventPriority);
}

void Grid::settle()
{
    // The flag is set before the work starts, so a call that comes back here from one of the steps
    // below returns at once.
    if (std::exchange(m_settled, true))
        return;
    m_layout = GridLayout(*m_model, {.font = font(), .usualRowHeight = m_usualHeight, .wraps = m_wraps});

    if (verticalHeader()->defaultSectionSize() != px(m_usualHeight))
        verticalHeader()->setDefaultSectionSize(px(m_usualHeight));
    for (int row = 0; row < rows(); ++row) {
        // Fixed rows count as height 0 and are hidden in the body, since the header paints them.
        // Rows are touched only where they differ from the layout, which spares Qt needless
        // resizing.
        const int height = row < fixedRows() ? 0 : m_layout.rowHeights[row];
        if (isRowHidden(row) != (height == 0))
            setRowHidden(row, height == 0);
        if (height > 0 && rowHeight(row) != height)
            setRowHeight(row, height);
    }
    // Old spans go first, as they may overlap the new ones. `setSpan` takes the row before the
    // column, while the rectangles hold columns as x.
    clearSpans();
    for (const QRect& span : m_layout.merges)
        setSpan(span.top(), span.left(), span.height(), span.width());

    // The rows and spans are in place by now. `updateGeometries` follows the widths, so that the
    // header's height and the scroll ranges come from the new sizes.
    fitWidths();
    updateGeometries();
    verticalScrollBar()->setSingleStep(px(m_usualHeight));
    horizontalHeader()->viewport()->update();
    viewport()->update();
}

void Grid::fitWidths()
{
    // The scroll bar's room is worked out here, because the viewport learns of it only later.
    const int height = std::reduce(m_layout.rowHeights.begin(), m_layout.rowHeights.end());
    // The heights include the fixed rows, so they are compared with the whole inside of the frame
    // and not with the viewport below the header.
    const bool scrolls = verticalScrollBarPolicy() == Qt::ScrollBarAsNeeded
                             ? height > contentsRect().height()
                             : verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
    const int available = contentsRect().width() - (scrolls ? verticalScrollBar()->sizeHint().width() : 0);

    int right = 0;
    bool textOutOfView = false;
    for (int column = 0; const int width : m_layout.widthsWithin(available)) {
        setColumnHidden(column, width == 0);
        setColumnWidth(column, width);
        right += width;
        // Only a column with needed width calls for the scroll bar. Widths 120, 60 and 50 in 200
        // pixels end at 230: the bar appears if the third column has such a need, and otherwise
        // that column just runs out of view.
        textOutOfView |= right > available && m_layout.neededWidths[column] > 0;
        ++column;
    }
    setHorizontalScrollBarPolicy(textOutOfView ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// Draws one cell or merge for the body and the header alike; for a merge, `row` and `column` are
// its first cell.
void Grid::paintCell(QPainter& painter, const QRect& area, int row, int column) const
{
    if (area.isEmpty() || !m_model->has(row, column))
        return;
    const bool inCurrentRow = row == m_row && row >= fixedRows();
    const bool isCurrent = inCurrentRow && column == m_column && column >= fixedCols();
    // The lit part of a row starts after the fixed columns, unless the current cell is itself in
    // one. With two fixed columns, current column 5 lights from column 2, and current column 0
    // lights from column 0.
    const bool inSelectedPart = inCurrentRow && column >= std::min(m_column, fixedCols());
    const bool wholeRow = m_rowHighlighted || selectionBehavior() == SelectRows;
    // With the usual setting a highlighted row stays lit when the focus leaves, but a single cell
    // does not. A merge over several rows is never lit, as it does not stand for one row.
    const bool staysLit = m_highlight == Highlight::Always || (m_highlight == Highlight::Usual && wholeRow);
    const bool lit = m_highlight != Highlight::Never && rowSpan(row, column) == 1
                     && (wholeRow ? inSelectedPart : isCurrent) && (staysLit || hasFocus());

    // Leaves the last pixel column and row to the grid lines, for which the layout has reserved a
    // pixel each way.
    const QRect inside = area.adjusted(0, 0, -1, -1);
    painter.fillRect(inside, lit ? m_selectionColour : m_model->backColour(row, column));
    painter.fillRect(area.left(), area.bottom(), area.width(), 1, m_lineColour);
    painter.fillRect(area.right(), area.top(), 1, area.height(), m_lineColour);
    if (isCurrent && !lit && hasFocus()) {
        // Half a pixel inwards puts the middle of the thin pen on the middle of the edge pixels,
        // so the outline stays inside the cell.
        painter.setPen(m_selectionColour);
        painter.drawRect(QRectF(inside).adjusted(0.5, 0.5, -0.5, -0.5));
    }

    const GridModel::Cell& cell = m_model->cell(row, column);
    if (cell.text.isEmpty())
        return;
    QFont face = font();
    if (cell.bold)
        face.setBold(true);
    painter.setFont(face);
    painter.setPen(lit ? Colour::White : m_model->textColour(row, column));

    // The text of a tall merge stays in the part of it that is in view.
    QRect room = inside.adjusted(GridLayout::Padding, 0, -GridLayout::Padding, 0);
    if (rowSpan(row, column) > 1 && row >= fixedRows() && !cell.text.contains(u'\n')) {
        // A merge from -50 to 149 in a viewport 100 high gets its text placed between 0 and 100.
        // That place changes with scrolling, which is why `scrollContentsBy` repaints everything
        // when there are merges.
        room.setTop(std::max(room.top(), 0));
        room.setBottom(std::min(room.bottom(), viewport()->height()));
    }
    // Must match the layout, which makes room for wrapped lines only in data rows and with the
    // same flags.
    const int breaking = m_wraps && row >= fixedRows() ? GridLayout::WrapFlags : Qt::TextSingleLine;
    painter.drawText(room, m_model->alignment(row, column).toInt() | breaking | Qt::TextIncludeTrailingSpaces,
                     cell.text);
}

bool Grid::event(QEvent* event)
{
    // Showing the grid settles it even if no event was posted. If nothing has changed since the
    // last time, `settle` returns at once.
    if (event->type() == SettleEvent || event->type() == QEvent::Show)
        settle();
    else if (event->type() == QEvent::FontChange)
        layoutChanged();
    return QTableView::event(event);
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    // A new size changes only how the columns share the width. An unsettled grid is left alone,
    // because `settle` will fit the widths anyway.
    if (m_settled)
        fitWidths();
}

void Grid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (!m_layout.merges.empty())
        viewport()->update();
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Whether the current cell is lit or outlined depends on the focus, so gaining or losing it
    // calls for a repaint.
    viewport()->update();
    emit gotFocus();
}

void Grid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}

void Grid::keyPressEvent(QKeyEvent* event)
{
    // The event starts out ignored, so a receiver of `keyPressed` claims the key by accepting it.
    // What nobody takes goes on to the parent widget.
    event->ignore();
    emit keyPressed(event);
    // Typed characters do not jump to a row, and Enter and Esc are the window's.
    const bool isEnterOrEsc =
        event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape;
    // Arrow keys carry no text and reach Qt's navigation, while a typed "a" does not. Copy is
    // named separately because Ctrl+C does carry a control character as text.
    if (!event->isAccepted() && !isEnterOrEsc
        && (event->text().isEmpty() || event->matches(QKeySequence::Copy)))
        QTableView::keyPressEvent(event);
}

void Grid::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    if (m_pressed)
        makeCurrentAt(event->pos());
}

// Dragging with the left button moves the current cell along, but only if the press began in the
// grid.
void Grid::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pressed && event->buttons().testFlag(Qt::LeftButton))
        makeCurrentAt(event->pos());
}

void Grid::mouseReleaseEvent(QMouseEvent*)
{
    if (std::exchange(m_pressed, false))
        emit cellClicked();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The release that follows a double click finds the flag cleared, so the second click does not
    // emit `cellClicked` again.
    m_pressed = false;
    makeCurrentAt(event->pos());
    emit cellDoubleClicked();
}

/// By row and column and not by index, so that a click inside a merge takes the row under the pointer.
void Grid::makeCurrentAt(const QPoint& position)
{
    const int column = columnAt(position.x());
    // To the right of the last column the current column is kept, and a click in a fixed column
    // goes to the first data column of that row.
    setCurrent(rowAt(position.y()), column < 0 ? m_column : std::max(column, firstDataColumn()));
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    settle();
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    if (action == MoveUp || action == MoveDown) {
        // Row by row, also inside a merge.
        const int step = action == MoveUp ? -1 : 1;
        int row = m_row + step;
        // Fixed rows are hidden in the body and so are passed over as well. Going up from row 1
        // below one fixed row ends at -1, which gives no valid index, and the cursor stays.
        while (m_model->has(row, m_column) && isRowHidden(row))
            row += step;
        next = m_model->index(row, m_column);
    }
    if (!next.isValid())
        return currentIndex();
    // The first data column is applied last, so it wins if the last reachable column lies before
    // it.
    return next.siblingAtColumn(std::max(std::min(next.column(), lastReachableColumn()), firstDataColumn()));
}

/// Empty columns that lie out of view are no place for the cursor.
int Grid::lastReachableColumn() const
{
    int column = cols() - 1;
    // A clipping column has a needed width of 0 even when it holds text, hence its exception.
    // `sectionPosition` ignores scrolling, so this asks what shows when the grid is scrolled fully
    // to the left. The layout must be settled first, as it is in `moveCursor`.
    while (column > 0 && m_layout.neededWidths[column] == 0 && !m_model->columns[column].clips
           && (isColumnHidden(column) || horizontalHeader()->sectionPosition(column) >= viewport()->width()))
        --column;
    return column;
}

/// By row and column: Qt would scroll to a whole merge, away from the row under the pointer. The fixed
/// columns come back into view whenever the cell leaves room for them.
void Grid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int row = index.row();
    const int column = index.column();
    if (!m_model->has(row, column))
        return;
    settle();
    if (hint != EnsureVisible)
        QTableView::scrollTo(index, hint);
    else if (!isRowHidden(row))
        reveal(verticalScrollBar(), rowViewportPosition(row), rowHeight(row), viewport()->height());

    // Going back to the left edge first makes the position below count from there. In a room of
    // 300, a cell at 250 with width 80 scrolls by 30, and one at 100 leaves the fixed columns in
    // view.
    horizontalScrollBar()->setValue(0);
    // Without a scroll bar the view stays at the left. A clipping column is the exception, since
    // its text does not turn the bar on.
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || m_model->columns[column].clips)
        reveal(horizontalScrollBar(), columnViewportPosition(column), columnWidth(column),
               viewport()->width());
}
