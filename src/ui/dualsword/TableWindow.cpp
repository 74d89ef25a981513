/*
 * Fills a window with one grid and lets a single column absorb the width that the others leave.
 */
#include "ui/dualsword/TableWindow.h"

#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

namespace dualsword {

TableWindow::TableWindow(const QString& name, const QString& caption, const QString& gridName,
                         Stretch stretch)
    : Window(name, caption, Sizable, 12000, 9000)
    , m_grid(add<Grid>(this, gridName))
    , m_stretch(stretch)
{
    add<StatusBar>(this, "StatusBar1");
    m_grid->setSelectionColour(bgr(0xFF0000));
    on(m_grid, &Grid::cellDoubleClicked, [this] { close(); });
}

void TableWindow::bandRows()
{
    m_grid->bandDataCells();
    const int lastRow = m_grid->rows() - 1;
    // Rounds down to an even row: 7 gives 6, and 6 stays. With one data row the result would be
    // the header, so 1 is the least.
    const int selected = std::max(1, lastRow - lastRow % 2);
    m_grid->setAutoScroll(false);
    m_grid->setCurrent(selected, 0);
    m_grid->highlightRow(selected);
    m_grid->setAutoScroll(true);
}

void TableWindow::resizeEvent(QResizeEvent*)
{
    m_grid->resize(width(), m_grid->height());
    extendDownTo(m_grid, height() - px(StatusBar::Height));
    // A window of 12000 twips with a `rest` of 5000 gives the column 7000. One narrower than
    // `rest` leaves the column's width alone.
    if (const int spare = toTwips(width()) - m_stretch.rest; spare >= 0)
        m_grid->setWidth(m_stretch.column, spare);
}

} // namespace dualsword
