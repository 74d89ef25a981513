/*
 * Expands a recipe depth first into a tree of materials. Each node turns its own counts into the
 * number of crafts per ancestor, and its children multiply those by their amounts.
 */
#include "rules/MaterialTree.h"

#include "rules/Crafting.h"

#include <algorithm>

namespace {

// Levels count from 0, so nodes on level 5 are the sixth and stay without children.
constexpr size_t LastLevel = 5;
constexpr size_t LastBatchLevel = 2;

double batchesFor(double units)
{
    const qint64 whole = ToInt64(units);
    // Rounds up: one unit beyond a full batch takes another whole batch.
    const qint64 batches = whole / MaterialBatch + (whole % MaterialBatch > 0 ? 1 : 0);
    return static_cast<double>(batches);
}

size_t levelOf(const MaterialNode& node)
{
    return node.accumulated.size();
}

/// How often the node's material is crafted for one craft of each ancestor, from the item down to the parent.
std::vector<double> craftsOf(const MaterialNode& node)
{
    // If the item takes 3 A, an A takes 2 B and a B takes 4 C, all made singly, B accumulates {6}
    // and passes on {6, 2}. C then accumulates {24, 8}: 24 for the item and 8 for one A.
    std::vector<double> crafts = node.accumulated;
    crafts.push_back(node.ingredient.amount.value());
    // Each ancestor's count is rounded up to batches on its own, since each answers for a separate
    // craft.
    if (levelOf(node) <= LastBatchLevel && isMadeInBatches(node.ingredient.name))
        std::ranges::transform(crafts, crafts.begin(), batchesFor);
    return crafts;
}

/// The amount per craft of the grandparent, the last one, is a whole number.
std::vector<double> accumulate(double amount, std::vector<double> crafts)
{
    for (double& count : crafts)
        count *= amount;
    if (!crafts.empty())
        crafts.back() = static_cast<double>(ToInt64(crafts.back()));
    return crafts;
}

std::vector<MaterialNode> expand(const std::vector<Ingredient>& recipe, const std::vector<double>& crafts,
                                 const IngredientLookup& ingredientsOf)
{
    std::vector<MaterialNode> nodes;
    for (const Ingredient& line : recipe) {
        if (std::ranges::any_of(nodes, [&](const auto& node) { return node.ingredient.name == line.name; }))
            continue;
        MaterialNode node{.ingredient = line, .accumulated = accumulate(line.amount.value(), crafts)};
        if (levelOf(node) < LastLevel)
            node.children = expand(ingredientsOf(line.name), craftsOf(node), ingredientsOf);
        nodes.push_back(std::move(node));
    }
    return nodes;
}

} // namespace

std::vector<MaterialNode> expandRecipe(const std::vector<Ingredient>& recipe,
                                       const IngredientLookup& ingredientsOf)
{
    return expand(recipe, {}, ingredientsOf);
}
