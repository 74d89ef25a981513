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
    int selected = 1;
    for (int row = 2; row < m_grid->rows(); row += 2) {
        for (int column = m_grid->fixedCols(); column < m_grid->cols(); ++column)
            m_grid->setCellBack(row, column, Colour::Band);
        selected = row;
    }
    m_grid->setAutoScroll(false);
    m_grid->setCurrent(selected, 0);
    m_grid->highlightRow(selected);
    m_grid->setAutoScroll(true);
}

void TableWindow::resizeEvent(QResizeEvent*)
{
    m_grid->resize(width(), m_grid->height());
    extendDownTo(m_grid, height() - px(StatusBar::Height));
    if (const int spare = toTwips(width()) - m_stretch.rest; spare >= 0)
        m_grid->setWidth(m_stretch.column, spare);
}

} // namespace dualsword
