#pragma once

// What a list of materials costs, and how far the stock of them goes.

#include "text/Number.h"

#include <span>

/// How many units one craft yields of a material that `isMadeInBatches`.
inline constexpr int MaterialBatch = 20;

inline bool isMadeInBatches(const QString& name)
{
    return name == u"강화실" || name == u"금속섬유";
}

struct CostLine {
    double amount = 0;
    double price = 0;

    double subtotal() const { return amount * price; }
};

double totalCost(std::span<const CostLine> lines);
/// The sum of the subtotals as they are shown: each is rounded to a whole number first.
double totalOfRoundedSubtotals(std::span<const CostLine> lines);

/// What one of that many units or crystals costs; Null when there are none.
Number costOfOne(double cost, double count);

/// The sum of the amounts, each taken to the nearest whole adena, halves to even.
qint64 sumOfWholeAmounts(std::span<const double> amounts);

struct WholeCost {
    qint64 adena = 0;
    /// One of the lines came to 0.
    bool lacksPrice = false;
};

/// The `sumOfWholeAmounts` of the subtotals.
WholeCost wholeCost(std::span<const CostLine> lines);

/// One material: how many a craft needs and how many the user holds. The functions take both to the nearest
/// whole number.
struct StockLine {
    double need = 0;
    double held = 0;

    /// 0 when the holding covers the need.
    qint64 shortage() const;
    /// What one craft leaves; never below 0.
    qint64 leftAfterCraft() const;
};

/// How many units the stock allows, in whole crafts. A line that needs 0 takes no part, and without any other
/// line the count is 0.
qint64 craftableUnits(std::span<const StockLine> lines, double unitsPerCraft);
