/*
 * Sets the user's stock against a recipe's needs, shows what is short and how many units can be
 * made, and starts the crafting. Figures are worked out from the grid's cells, while the blocks in
 * fg keep the holdings last read. Saving writes the cells to the database, reads the holdings back
 * into fg and recomputes; a successful craft also reads them back, but then redraws the grid from
 * fg.
 */
#include "ui/recipes/HoldingsPage.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/CraftFromStock.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Layouts.h"

namespace recipes {

HoldingsPage::HoldingsPage()
    : RecipePage({
        .index = 1,
        .suffix = "2",
        .panelName = "picMyItem",
        .gridName = "fgrdMyItem",
        .valueHeader = "보유량",
        .resultHeader = "부족량",
        .value = &MaterialLine::held,
    })
{
    CellEditor::attach(m_grid, "txtMyItem", {.columns = {Amount, Value}, .byKeyOnly = {Amount}});
    auto* cmdSaveM = add<QPushButton>(this, "cmdSaveM", "보유량저장");
    cmdMake = add<QPushButton>(this, "cmdMake", "제작");
    // Saving is the one step that enables this button, when the count is above 0. A shortage found
    // while crafting disables it again.
    cmdMake->setEnabled(false);
    auto* cmdMyItem = add<QPushButton>(this, "cmdMyItem", "계산");
    auto* picMyItem2 = add<Panel>(this, "picMyItem2");
    picMyItem2->setMinimumWidth(px(3075));
    lblMyItem = add<Label>(picMyItem2, "lblMyItem");
    lblMyItem->setAlignment(Qt::AlignCenter);
    layOut(picMyItem2, Layout::row({lblMyItem}), 30);
    setFooter(Layout::row({cmdSaveM, cmdMake, Layout::stretch(), cmdMyItem, picMyItem2}));

    onClick(cmdSaveM, [this] { cmdSaveM_Click(); });
    onClick(cmdMake, [this] { cmdMake_Click(); });
    onClick(cmdMyItem, [this] { recompute(); });
}

void HoldingsPage::clear()
{
    RecipePage::clear();
    lblMyItem->clear();
}

void HoldingsPage::recompute()
{
    // An overflow must not leave the previous count standing.
    lblMyItem->clear();
    for (const int row : namedRows())
        m_grid->setText(row, Result, shortageText({amountAt(row, Amount), amountAt(row, Value)}));
    const qint64 count = craftableCount();
    lblMyItem->setText(count > 0 ? FormatAmount(count, "#,##0") + "개 제작 가능합니다."
                                 : "재료가 부족합니다.");
}

qint64 HoldingsPage::craftableCount() const
{
    std::vector<StockLine> lines;
    for (const int row : namedRows())
        lines.push_back({amountAt(row, Amount), amountAt(row, Value)});
    return craftableUnits(lines, unitsPerCraft());
}

void HoldingsPage::cmdSaveM_Click()
{
    const bool saved = withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (int row = 1; row < m_grid->rows(); ++row) {
            // Skipped so that an unknown holding is not stored as if it had been read.
            if (holdsNoFigure(row))
                continue;
            // The cell is rewritten first and read back for saving, so the stored holding is the
            // figure on display.
            m_grid->setText(row, Value, FormatAmount(amountAt(row, Value), "#,## "));
            if (!nameAt(row).isEmpty())
                prices.saveHolding(nameAt(row), amountAt(row, Value));
        }
    });
    // Recomputing without a redraw keeps the quantities the user typed. cmdMake_Click calls
    // showBlock instead, which replaces them with the recipe's own.
    if (saved && withDatabase([this] { RefreshHoldings(); })) {
        recompute();
        cmdMake->setEnabled(craftableCount() > 0);
    }
}

/// A holding that could not be read and was not typed is unknown, not 0.
bool HoldingsPage::holdsNoFigure(int row) const
{
    // Grid row 1 shows element 0 of the block. With three lines, row 3 reads element 2, while row
    // 4 is padding and fails the size test before the index is used.
    return row <= std::ssize(chosenBlock()) && chosenBlock()[row - 1].heldUnknown
           && m_grid->text(row, Value).isEmpty();
}

void HoldingsPage::cmdMake_Click()
{
    std::vector<MaterialNeed> needs;
    for (const int row : namedRows())
        needs.push_back({nameAt(row), amountAt(row, Amount)});

    const CraftOutcome outcome = craftFromStock(item().name, needs);
    if (outcome == CraftOutcome::ShortOfMaterials)
        cmdMake->setEnabled(false);
    else if (outcome == CraftOutcome::Crafted && withDatabase([this] { RefreshHoldings(); }))
        showBlock();
}

void HoldingsPage::RefreshHoldings()
{
    const PriceDb prices;
    // Both blocks are updated, so switching variants shows the new stock too. A name with no
    // stored holding keeps the figure it had.
    for (auto* block : {&fg.first, &fg.second}) {
        for (MaterialLine& line : *block)
            line.held = prices.findHolding(line.name.trimmed()).value_or(line.held);
    }
}

} // namespace recipes
