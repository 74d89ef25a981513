/*
 * Prices a recipe: each line's quantity and price give a subtotal, and the footer shows the total
 * or, for recipes that yield several units, the cost of one. The base page fills the grid and then
 * calls recompute, which works from the cells, so typed quantities and prices count. From the same
 * cells the page can save prices or pass the lines to the basket window.
 */
#include "ui/recipes/CostPage.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/common/Subtotals.h"
#include "ui/controls/Layouts.h"
#include "ui/recipes/frmRecipe.h"

namespace recipes {

CostPage::CostPage()
    : RecipePage({
        .index = 0,
        .panelName = "picPrice",
        .gridName = "fgrdPrice",
        .valueHeader = "시세",
        .resultHeader = "소계",
        .value = &MaterialLine::price,
    })
{
    CellEditor::attach(m_grid, "txtData", {.columns = {Amount, Value}});
    auto* cmdSave = add<QPushButton>(this, "cmdSave", "시세저장");
    cmdSets = add<QPushButton>(this, "cmdSets");
    cmdSets->setMinimumWidth(px(1200));
    cmdRecipe = add<QPushButton>(this, "cmdRecipe", "레시피묶기");
    auto* cmdCalc = add<QPushButton>(this, "cmdCalc", "합계");
    txtTotal = add<QLineEdit>(this, "txtTotal");
    txtTotal->setAlignment(Qt::AlignRight);
    txtTotal->setFixedWidth(px(2085));
    setFooter(Layout::row({cmdSave, cmdSets, cmdRecipe, Layout::stretch(), cmdCalc, txtTotal}));

    onClick(cmdSave, [this] { cmdSave_Click(); });
    onClick(cmdRecipe, [this] { cmdRecipe_Click(); });
    onClick(cmdCalc, [this] { recompute(); });
}

void CostPage::clear()
{
    // The base version redraws the empty grid without calling recompute, so the page's own figures
    // have to be emptied here.
    RecipePage::clear();
    txtTotal->clear();
    cmdSets->setText({});
    enableBasket(false);
}

void CostPage::showCostPerCrystal()
{
    // Reads the total back from its text box, so it must run after recompute. For a recipe that
    // yields two or more units, that text is already the cost of one unit.
    const Number perCrystal = costOfOne(ReadAmount(txtTotal->text()), item().crystal.whole());
    cmdSets->setText(FormatAmount(perCrystal, "#,##0.##"));
}

void CostPage::enableBasket(bool enabled)
{
    cmdRecipe->setEnabled(enabled);
}

void CostPage::recompute()
{
    // An overflow must not leave the previous total standing.
    txtTotal->clear();
    const double total = writeSubtotals(m_grid, Amount);
    const int units = ToInt32(unitsPerCraft());
    // A yield of 0 or 1 shows the total undivided. A yield of 5 shows the result of
    // costOfOne(total, 5), with decimals.
    txtTotal->setText(units < 2 ? FormatAmount(total, "#,### ")
                                : FormatAmount(costOfOne(total, units), "#,##0.#0 "));
}

void CostPage::cmdSave_Click()
{
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (const int row : namedRows())
            prices.savePrice(nameAt(row), amountAt(row, Value));
    });
}

void CostPage::cmdRecipe_Click()
{
    if (nameAt(1).isEmpty())
        inform("레시피정보가있는것만 추가 가능합니다.");
    else
        AddToBasket();
}

void CostPage::AddToBasket()
{
    std::vector<Basket::Line> lines;
    // Row 0 is the header. Lines fill the grid from row 1, so the first blank name marks the end
    // of the recipe.
    for (int row = 1; !nameAt(row).isEmpty(); ++row) {
        lines.push_back({
            .order = ToInt32(amountAt(row, Order)),
            .name = nameAt(row),
            .amount = RequireFinite(amountAt(row, Amount)),
            .price = m_grid->text(row, Value).trimmed(),
        });
    }
    showWindow<frmRecipe>()->addEntry(item().name, successText(), lines);
}

} // namespace recipes
