/*
 * Lays out a tree on the left and, on the right, an optional price panel above a grid of
 * information lines, all from one Guide value. Loading sets up the grids, fills the tree, selects
 * the remembered node and then loads prices. A node's key goes to the price panel, which looks up
 * the counts itself.
 */
#include "ui/guides/GuideWindow.h"

#include "ui/common/Handlers.h"
#include "ui/common/Trees.h"
#include "ui/guides/PricePanel.h"

namespace guides {

namespace {

constexpr int Width = 12285;
constexpr int Height = 6965;
constexpr int ContentHeight = 6675;
constexpr int RightSide = 4950;
constexpr int Gap = 45;

} // namespace

// The base class is built before m_guide, so it reads the name and caption before the guide is
// moved from.
GuideWindow::GuideWindow(Guide guide)
    : Window(guide.windowName, guide.caption, Sizable, Width, Height)
    , m_guide(std::move(guide))
{
    tvTree = add<Tree>(this, "tvTree", {0, 0, RightSide - Gap, ContentHeight});
    on(tvTree, &Tree::nodeClicked, [this](const QString& key) { tvTree_NodeClick(key); });

    // Without prices the information starts at the top. With a price grid of 2025 it starts at
    // 2070 and gets the remaining 4605.
    int top = 0;
    if (m_guide.prices) {
        m_prices = new PricePanel(this, RightSide, *m_guide.prices);
        top = m_guide.prices->height + Gap;
    }
    lblStatus = add<Grid>(this, "lblStatus", {RightSide, top, PricePanel::Width, ContentHeight - top});
    add<StatusBar>(this, "staBar");
}

void GuideWindow::Form_Load()
{
    placeOverMain(Width);
    SetGrid();
    FillTree();
    restoreNode();
    // Prices come last because loading them ends by adding up, which needs the counts that
    // restoreNode has put in the grid.
    if (m_prices)
        m_prices->loadPrices();
}

void GuideWindow::Form_Unload()
{
    if (m_guide.rememberedNode)
        rememberNode(tvTree, *m_guide.rememberedNode);
}

void GuideWindow::resizeEvent(QResizeEvent*)
{
    extendDownTo(tvTree, contentBottom());
    extendDownTo(lblStatus, contentBottom());
}

void GuideWindow::SetGrid()
{
    if (m_prices)
        m_prices->SetGrid();

    lblStatus->setFixed(0, 0);
    lblStatus->setColumns({{.width = 7000, .align = Align::LeftCentre}});
    lblStatus->setLineColour(Colour::White);
    lblStatus->setHighlight(Grid::Highlight::Never);
    for (const QString& line : m_guide.information)
        lblStatus->addRow({line});
}

void GuideWindow::FillTree()
{
    tvTree->setNodes(readGuideTree(m_guide.treeFile));
}

void GuideWindow::restoreNode()
{
    if (!m_guide.rememberedNode)
        return;
    // The click handler is called directly, so the panel shows the counts of the reselected node
    // as it would after a click.
    if (const auto key = selectRememberedNode(tvTree, *m_guide.rememberedNode))
        tvTree_NodeClick(*key);
}

void GuideWindow::tvTree_NodeClick(const QString& key)
{
    if (m_prices)
        m_prices->showNeedsOf(key);
}

} // namespace guides
