#pragma once

#include "text/Number.h"

#include <vector>

/// A line of a recipe, with its price and holding on the current server.
struct MaterialLine {
    Number success;
    int order = 0;
    /// The name under which it is priced and held.
    QString name;
    Number amount;
    Number price;
    Number held;
    /// Reading the holding failed, so an empty `held` does not mean none.
    bool heldUnknown = false;
};

/// A recipe as its pages offer it: the lines of the lowest success rate, and those of all other rates.
struct RecipeBlocks {
    std::vector<MaterialLine> first;
    std::vector<MaterialLine> second;

    /// Sorts by rate, order and name. A line without an order counts as the tenth.
    static RecipeBlocks split(std::vector<MaterialLine> lines);
};
