/*
 * Breaks a combined material down into its recipe lines and adds up what they cost. showMaterial()
 * loads the lines and starts the first calculation; after that the user may correct prices in the
 * grid and calculate again. The cells themselves are the working data: cmdCalc_Click() reads
 * amounts and prices from them and writes them back formatted. The total can be handed to the
 * owner through takeTotal, which has to be set before the button is pressed.
 */
#include "ui/prices/CostFrame.h"

#include "app/Databases.h"
#include "data/Recipes.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/prices/EntryList.h"

namespace prices {

namespace {

// Counting starts at 1 because column 0 has no width and holds only a filler.
enum Column { Name = 1, Amount, Price, Subtotal };
constexpr size_t LeastLines = 7;

std::vector<QStringList> pricedLines(int recipe)
{
    const GameDb game;
    const PriceDb prices;
    std::vector<QStringList> texts;
    for (const RecipeLine& line : recipeLines(game, recipe))
        texts.push_back({" ", " " + line.name, line.amount.text(), prices.price(line.name).text()});
    return texts;
}

} // namespace

CostFrame::CostFrame(QWidget* parent)
    : QGroupBox(parent)
{
    using enum Align;
    fgrdPrice = add<Grid>(this, "fgrdPrice", {0, 285, 4785, 1830});
    fgrdPrice->setColumns({
        {.width = 0, .align = LeftBottom},
        {"재료 리스트", 2000, LeftBottom},
        {"수량", 800, RightBottom},
        {"시세", 1000, RightBottom},
        {"소계", 1000, RightBottom},
    });
    fgrdPrice->setUsualHeight(230);
    fgrdPrice->setBanded();
    CellEditor::attach(fgrdPrice, "txtData2", {.columns = {Price}});

    cmdSetCurrency = add<QPushButton>(this, "cmdSetCurrency", "<=  시세로지정", {120, 2175, 1575, 345});
    auto* cmdCalc = add<QPushButton>(this, "cmdCalc", "합계", {2250, 2175, 795, 345});
    txtTotal = add<TotalBox>(this, "txtTotal", {3105, 2175, 1605, 345});

    onClick(cmdCalc, [this] { cmdCalc_Click(); });
    // The figure is read from the box, so the price taken is the total as shown, with its
    // rounding.
    onClick(cmdSetCurrency, [this] { takeTotal(ReadAmount(txtTotal->text())); });
}

void CostFrame::showMaterial(const QString& name, int recipe, bool offersTotal)
{
    std::vector<QStringList> lines;
    // No recipe counts as loaded. A failed read leaves the lines empty and disables the button, so
    // that the resulting total cannot be taken as a price.
    const bool loaded = recipe <= 0 || withDatabase([&] { lines = pricedLines(recipe); });
    lines.resize(std::max(lines.size(), LeastLines));

    // The title has to be set before the calculation, which uses it as the material's name to
    // recognise one made in batches.
    setTitle(name);
    cmdSetCurrency->setEnabled(offersTotal && loaded);
    fgrdPrice->setDataRows(lines);
    cmdCalc_Click();
}

void CostFrame::cmdCalc_Click()
{
    // An overflow must not leave the previous total standing.
    txtTotal->clear();
    std::vector<CostLine> lines;
    for (int row = 1; row < fgrdPrice->rows(); ++row) {
        // Skips the blank rows that fill the grid up to seven lines.
        if (fgrdPrice->text(row, Name).trimmed().isEmpty())
            continue;
        const CostLine line{ReadAmount(fgrdPrice->text(row, Amount)),
                            ReadAmount(fgrdPrice->text(row, Price))};
        fgrdPrice->setText(row, Amount, cellText(line.amount));
        fgrdPrice->setText(row, Price, cellText(line.price));
        fgrdPrice->setText(row, Subtotal, cellText(line.subtotal()));
        lines.push_back(line);
    }
    const double total = totalCost(lines);
    txtTotal->setText(isMadeInBatches(title()) ? FormatAmount(costOfOne(total, MaterialBatch), "#,##0.#0 ")
                                               : cellText(total));
}

} // namespace prices
