/*
 * Loads an item's recipe once and hands it to both the cost page and the holdings page. Each
 * stored line is joined with its price and holding, and the lines are then split into blocks. Each
 * page keeps its own copy of the blocks, so later changes to one page's lines do not reach the
 * other.
 */
#include "ui/recipes/RecipePages.h"

#include "data/PriceFile.h"
#include "data/Recipes.h"
#include "ui/common/Handlers.h"
#include "ui/recipes/CostPage.h"
#include "ui/recipes/HoldingsPage.h"

namespace recipes {

namespace {

/// A failure is reported, and loading goes on.
void readHolding(PriceFile& prices, MaterialLine& line)
{
    line.heldUnknown = !guarded(
        [&] {
            prices.CreateHoldingsTable();
            line.held = prices.holding(line.name);
        },
        [](const Error& error) { tell(error.text("")); });
}

RecipeBlocks LoadRecipeMaterials(const GameFile& game, int recipe, PriceFile& prices)
{
    std::vector<MaterialLine> lines;
    for (const RecipeLine& stored : recipeLines(game, recipe)) {
        lines.push_back({
            .success = stored.success,
            .order = stored.orders.whole(),
            .name = stored.storedName(),
            .amount = stored.amount,
            .price = prices.price(stored.storedName()),
        });
        // Passes the element inside the vector, so the holding and the unknown flag are set on the
        // line that split receives.
        readHolding(prices, lines.back());
    }
    return RecipeBlocks::split(std::move(lines));
}

} // namespace

RecipePages::RecipePages()
    : m_cost(new CostPage)
    , m_holdings(new HoldingsPage)
{
    clear();
}

QWidget* RecipePages::costPage() const
{
    return m_cost;
}

QWidget* RecipePages::holdingsPage() const
{
    return m_holdings;
}

void RecipePages::load(const GameFile& game, PriceFile& prices, const Item& item)
{
    // An item without a recipe gets empty blocks, which blank both grids.
    const RecipeBlocks blocks =
        item.hasRecipe() ? LoadRecipeMaterials(game, item.recipe, prices) : RecipeBlocks();
    m_cost->showRecipe(item, blocks);
    m_holdings->showRecipe(item, blocks);
    // Must follow showRecipe, which computes the total that this divides.
    m_cost->showCostPerCrystal();
    m_cost->enableBasket(true);
}

void RecipePages::clear()
{
    m_cost->clear();
    m_holdings->clear();
}

void RecipePages::disableBasket()
{
    m_cost->enableBasket(false);
}

} // namespace recipes
