/*
 * Sets up a page that holds a single named grid, with its columns and coloured header band, and
 * starts it empty.
 */
#include "ui/main/ListPage.h"

#include "ui/controls/Controls.h"
#include "ui/controls/Layouts.h"

namespace hub {

ListPage::ListPage(const QString& gridName, std::vector<GridColumn> columns)
    : m_grid(add<Grid>(this, gridName))
{
    layOut(this, Layout::column({m_grid}), 60);
    m_grid->setColumns(std::move(columns));
    m_grid->paintRow(0, Colour::Band);
    clear();
}

} // namespace hub
