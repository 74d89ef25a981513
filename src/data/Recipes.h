#pragma once

#include "data/GameFile.h"
#include "data/PriceFile.h"
#include "rules/Crafting.h"

/// A row of `Recipes`: one material of one success-rate variant.
struct RecipeLine {
    Number id;
    int codeNo = 0;
    Number success;
    QString name;
    Number orders;
    Number amount;

    bool isScroll() const { return orders.value() == 1; }
    /// The name under which the line is priced and held: the scroll's carries its success rate.
    QString storedName() const;
};

/// The lines of every variant of a recipe, in stored order.
std::vector<RecipeLine> recipeLines(const GameFile& game, int recipe);
/// The lines of one variant, in stored order.
std::vector<RecipeLine> recipeLines(const GameFile& game, int recipe, int success);

/// The same at the user's prices, where a missing one counts as 0.
std::vector<CostLine> recipeCostLines(const GameFile& game, const PriceFile& prices, int recipe, int success);
