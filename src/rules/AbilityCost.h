#pragma once

#include "rules/Goods.h"

#include <optional>

/// The lowest stage whose crystal gives a weapon an ability.
inline constexpr int FirstAbilityStage = 5;
/// Up to this stage the town smiths do the work, for a fee; above it Mammon's smith does, for none.
inline constexpr int LastTownStage = 10;

/// What an ability takes besides the weapon and the soul crystal.
struct AbilityCost {
    int gemstoneGrade;
    /// The usual count. The game data has one of its own for each ability.
    int gemstones;
    /// Adena for each percent of castle tax.
    int feeRate;

    constexpr qint64 fee(int castleTax) const { return qint64{feeRate} * castleTax; }
};

/// Nothing for a stage that gives no ability.
constexpr std::optional<AbilityCost> abilityCost(int stage)
{
    constexpr std::array<AbilityCost, SoulCrystalStages - FirstAbilityStage + 1> ByStage{{
        {GradeC, 97, 2'910},   // 5
        {GradeC, 238, 7'140},  // 6
        {GradeC, 306, 9'180},  // 7
        {GradeC, 555, 16'850}, // 8
        {GradeB, 222, 22'200}, // 9
        {GradeB, 339, 33'900}, // 10
        {GradeA, 157, 0},      // 11
        {GradeA, 140, 0},      // 12
        {GradeS, 82, 0},       // 13
    }};
    if (stage < FirstAbilityStage || stage > SoulCrystalStages)
        return std::nullopt;
    return ByStage[stage - FirstAbilityStage];
}

/// What the goods for one ability cost at market prices, without the weapon and the smith's fee.
constexpr double abilityGoodsCost(double crystalPrice, double gemstonesCost)
{
    return crystalPrice + gemstonesCost;
}

/// The name of a weapon that has the ability.
inline QString withAbility(const QString& weapon, const QString& ability)
{
    return weapon + "-" + ability;
}
