#pragma once

// What one craft of an item costs, to set against the crystals that the item yields.

#include "rules/Crafting.h"
#include "text/Number.h"

#include <optional>
#include <vector>

/// The success rates, in percent, at which an item of that grade and kind (`Type1`) is crafted, lowest first.
std::vector<int> craftingRates(int grade, const QString& kind);

struct PrimeCost {
    /// Nothing for a recipe without lines, or one whose cost is beyond counting.
    std::optional<qint64> adena;
    /// The cost leaves something out: it is unknown, or a line came to 0.
    bool incomplete = true;

    /// Each line counts in whole adena, halves going to the even neighbour.
    static PrimeCost of(std::span<const CostLine> lines);

    /// Null without a cost or without crystals.
    Number perCrystal(double crystals) const;
};
