/*
 * Looks up the terms for moving a weapon up one tier in a fixed table. Plain and dual weapons have
 * separate ladders, because one tier can stand in both on different terms: a plain C 1148 takes a
 * C 916 and 696,000 ancient adena, a dual one a C 988 and 480,000.
 */
#include "rules/ExchangeLadder.h"

#include "rules/Grades.h"

#include <algorithm>
#include <array>

namespace {

constexpr bool Plain = false;
constexpr bool Dual = true;

struct Rung {
    bool isDualSword;
    WeaponTier wanted;
    ExchangeStep step;
};

// Within each ladder, what one rung gives is what the next rung wants, so repeated lookups walk
// down to the lowest tier. A changed tier must be changed in both rungs.
constexpr auto Ladder = std::to_array<Rung>({
    {Plain, {GradeC, 2452}, {{GradeC, 1720}, 2'196'000}},
    {Plain, {GradeC, 1720}, {{GradeC, 1148}, 1'716'000}},
    {Plain, {GradeC, 1148}, {{GradeC, 916}, 696'000}},
    {Plain, {GradeC, 916}, {{GradeD, 3272}, 588'000}},
    {Plain, {GradeD, 3272}, {{GradeD, 2545}, 480'000}},
    {Plain, {GradeD, 2545}, {{GradeD, 1758}, 519'000}},
    {Plain, {GradeD, 1758}, {{GradeD, 1170}, 387'000}},
    {Plain, {GradeD, 1170}, {{GradeD, 743}, 282'000}},
    {Dual, {GradeC, 2452}, {{GradeC, 2112}, 1'020'000}},
    {Dual, {GradeC, 2112}, {{GradeC, 1912}, 600'000}},
    {Dual, {GradeC, 1912}, {{GradeC, 1528}, 1'152'000}},
    {Dual, {GradeC, 1528}, {{GradeC, 1336}, 576'000}},
    {Dual, {GradeC, 1336}, {{GradeC, 1148}, 564'000}},
    {Dual, {GradeC, 1148}, {{GradeC, 988}, 480'000}},
    {Dual, {GradeC, 988}, {{GradeC, 916}, 216'000}},
    {Dual, {GradeC, 916}, {{GradeC, 848}, 204'000}},
    {Dual, {GradeC, 848}, {{GradeC, 784}, 192'000}},
    {Dual, {GradeC, 784}, {{GradeD, 3018}, 360'000}},
    {Dual, {GradeD, 3018}, {{GradeD, 2545}, 312'000}},
    {Dual, {GradeD, 2545}, {{GradeD, 1972}, 408'000}},
    {Dual, {GradeD, 1972}, {{GradeD, 1594}, 219'600}},
});

} // namespace

std::optional<ExchangeStep> exchangeUpTo(WeaponTier wanted, bool isDualSword)
{
    for (const Rung& rung : Ladder) {
        if (rung.isDualSword == isDualSword && rung.wanted == wanted)
            return rung.step;
    }
    return std::nullopt;
}

bool exchangesWithinTier(WeaponTier tier)
{
    // Compared by crystals alone, whatever the grade.
    constexpr std::array Excluded{1301, 1912, 2763};
    return std::ranges::count(Excluded, tier.crystals) == 0;
}
