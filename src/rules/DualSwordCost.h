#pragma once

// What a dual sword costs: its two component weapons, the smith's materials and the smith's fee.

#include "rules/Crafting.h"
#include "text/Number.h"

#include <array>
#include <functional>
#include <vector>

/// The ways of getting a component weapon.
enum ComponentWay { CraftAt60, CraftAt100, BuyInStore, BuyElsewhere, ComponentWayCount };

struct ComponentWeapon {
    QString name;
    int grade = 0;
    bool hasRecipe = false;
    Number storePrice;
    /// The priced lines of the recipe's variant with that success rate; none when there is no such variant.
    std::function<std::vector<CostLine>(int success)> recipeAt;
};

/// What the weapons' prices depend on, besides their materials.
struct ComponentMarket {
    double giranTax = 0;
    int crystalD = 0;
    int crystalC = 0;
};

/// What each way costs and which may be chosen. Whatever is left open stays as the previous weapon had it.
struct ComponentOffer {
    /// Null where the way has no price.
    std::array<Number, ComponentWayCount> amounts;
    std::array<std::optional<bool>, ComponentWayCount> allowed;
    std::optional<ComponentWay> preferred;
    /// A crafting cost counts one of its materials as 0.
    bool lacksPrice = false;
};

ComponentOffer componentOffer(const ComponentWeapon& weapon, const ComponentMarket& market);

/// The rate is in adena for each percent of tax, and counts as a whole number.
double dualSwordFee(Number feeRate, Number castleTax);
