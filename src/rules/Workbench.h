#pragma once

// How the user's holdings change: by a typed addition, and by crafting and dismantling.

#include "text/Number.h"

#include <vector>

/// A whole number that is never below 0. Throws Overflow when the sum does not fit a holding.
int holdingAfter(double held, double addition);

/// A product, its recipe and what the user holds of both. A count of crafts may have a fraction, and a
/// material that the recipe lists twice is needed as often as both lines say.
struct Workbench {
    struct Line {
        QString name;
        /// For one craft.
        double need = 0;
        double held = 0;

        double needFor(double crafts) const { return need * crafts; }
    };
    struct Quantity {
        QString name;
        double count = 0;
    };

    QString product;
    double unitsPerCraft = 0;
    double held = 0;
    std::vector<Line> lines;

    bool yieldsUnits() const { return unitsPerCraft > 0; }
    double unitsFrom(double crafts) const { return yieldsUnits() ? crafts * unitsPerCraft : 0; }
    /// In units.
    qint64 craftable() const;
    bool allows(double crafts) const;
    /// The materials that fall short of that many crafts, each with what is missing.
    std::vector<Quantity> shortages(double crafts) const;
    /// The units that are missing to undo that many crafts; 0 when enough are held.
    double shortageToDismantle(double crafts) const;
    /// The new holding of every material and of the product. A negative count dismantles.
    std::vector<Quantity> holdingsAfter(double crafts) const;
};
