#pragma once

#include "ui/controls/Grid.h"

namespace hub {

/// A page of the item sheet that is one read-only list.
class ListPage : public QWidget {
public:
    void clear() { m_grid->setList({}); }

protected:
    ListPage(const QString& gridName, std::vector<GridColumn> columns);

    Grid* grid() const { return m_grid; }

private:
    Grid* m_grid;
};

} // namespace hub
