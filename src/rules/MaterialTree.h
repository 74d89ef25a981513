#pragma once

// Everything that goes into one craft: its materials, their materials, and so on.

#include "text/Number.h"

#include <functional>
#include <vector>

/// One line of a recipe, with the user's stock of it.
struct Ingredient {
    QString name;
    /// Per craft of the recipe that lists it.
    Number amount;
    int held = 0;
};

struct MaterialNode {
    Ingredient ingredient;
    /// How many one craft of each ancestor above the parent takes, from the crafted item down to the
    /// grandparent. Empty for the item's own materials.
    std::vector<double> accumulated;
    std::vector<MaterialNode> children;
};

/// What the named material is made of; nothing for one that is not crafted.
using IngredientLookup = std::function<std::vector<Ingredient>(const QString& name)>;

/// Expands a recipe to at most six levels, which also ends a recipe that contains itself. Of a material that
/// one recipe lists twice, the first line counts. On the top three levels, a material that is made in batches
/// passes its number of whole batches on to its children.
std::vector<MaterialNode> expandRecipe(const std::vector<Ingredient>& recipe,
                                       const IngredientLookup& ingredientsOf);
