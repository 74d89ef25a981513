#pragma once

#include "ui/common/Window.h"
#include "ui/guides/Guide.h"

class Grid;

namespace guides {

class PricePanel;

/// A built-in tree, and beside it what the clicked node costs and some lines of information.
class GuideWindow : public Window {
protected:
    explicit GuideWindow(Guide guide);

    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetGrid();
    void FillTree();
    void restoreNode();
    void tvTree_NodeClick(const QString& key);

    const Guide m_guide;
    Tree* tvTree;
    /// Null in a guide without a price grid.
    PricePanel* m_prices = nullptr;
    Grid* lblStatus;
};

} // namespace guides
