#pragma once

#include "ui/common/Window.h"

class Grid;

namespace dualsword {

/// A window over the main one that is filled by a read-only table. A double-click closes it.
class TableWindow : public Window {
protected:
    /// The column that takes the window's width, less `rest` twips.
    struct Stretch {
        int column;
        int rest;
    };

    TableWindow(const QString& name, const QString& caption, const QString& gridName, Stretch stretch);

    Grid* grid() const { return m_grid; }
    /// Bands the data cells, not the fixed ones, and selects the last banded row without scrolling to it.
    void bandRows();

private:
    void resizeEvent(QResizeEvent* event) override;

    Grid* m_grid;
    Stretch m_stretch;
};

} // namespace dualsword
