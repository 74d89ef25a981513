/*
 * Reads the lines of a recipe, for all its variants or for one success rate, and prices them.
 * `recipeCostLines` builds on the other two steps: it takes the lines of one variant and looks
 * each up in the price file under its `storedName`.
 */
#include "data/Recipes.h"

#include "rules/Goods.h"

namespace {

RecipeLine readLine(const Record& row)
{
    return {
        .id = row.number("ID"),
        .codeNo = row.whole("CodeNo"),
        .success = row.number("Success"),
        .name = row.text("Name"),
        .orders = row.number("Orders"),
        .amount = row.number("amount"),
    };
}

} // namespace

QString RecipeLine::storedName() const
{
    // Only a line whose `Orders` is 1 is a scroll; every other material goes by its plain name.
    return isScroll() ? scrollName(name, success) : name;
}

std::vector<RecipeLine> recipeLines(const GameFile& game, int recipe)
{
    return game.query("SELECT * FROM Recipes WHERE CodeNo = ? ORDER BY rowid", {recipe}).map(readLine);
}

std::vector<RecipeLine> recipeLines(const GameFile& game, int recipe, int success)
{
    return game
        .query("SELECT * FROM Recipes WHERE CodeNo = ? AND Success = ? ORDER BY rowid", {recipe, success})
        .map(readLine);
}

std::vector<CostLine> recipeCostLines(const GameFile& game, const PriceFile& prices, int recipe, int success)
{
    std::vector<CostLine> lines;
    // Each line gives one cost line in the same order, and a line without a price stays in with a
    // price of 0 instead of being dropped.
    for (const RecipeLine& line : recipeLines(game, recipe, success))
        lines.push_back({line.amount.value(), prices.price(line.storedName()).value()});
    return lines;
}
