/*
 * Answers what certain NPCs charge, from fixed tables and short fee formulas. The luxury table
 * stores only the count of C-grade crystals, and the D-grade count is derived from it. The levels
 * of the fishing skills are flattened into one list with running totals.
 */
#include "rules/NpcPrices.h"

#include <algorithm>

namespace {

/// In C-grade crystals.
constexpr auto LuxuryGoods = std::to_array<BarterRate>({
    {"다크스크리머", 1075},
    {"미혹의검", 1075},
    {"아카트장궁", 1075},
    {"워액스", 1075},
    {"폴액스", 1075},
    {"피스트블레이드", 1075},
    {"현자의지팡이", 1075},
    {"스톰브링거", 573},
    {"얼음결정의활", 573},
    {"오키쉬글레이브", 573},
    {"워피크", 573},
    {"저주받은단검", 573},
    {"차크람", 573},
    {"크리스탈지팡이", 573},
    {"플랑베르주", 573},
    {"컴포짓아머", 360},
    {"강화미스릴셔츠", 95},
    {"강화미스릴각반", 59},
    {"씨커레더메일", 207},
    {"씨커가죽각반", 129},
    {"악마의튜닉", 184},
    {"악마의호즈", 115},
    {"체인메일셔츠", 127},
    {"체인각반", 79},
    {"카르미안튜닉", 95},
    {"카르미안호즈", 59},
    {"타워쉴드", 65},
    {"미스릴건틀렛", 62},
    {"컴포짓부츠", 62},
    {"엘다라크", 34},
    {"강화미스릴장갑", 32},
    {"체인부츠", 32},
    {"인어의눈물", 99},
    {"봉인의귀걸이", 74},
    {"아쿠아스톤네크리스", 52},
    {"영생의반지", 49},
    {"문스톤이어링", 39},
    {"아쿠아스톤링", 26},
});

} // namespace

std::vector<ExpandSkillLevel> expandSkillLevels()
{
    // The position of a skill gives its number and the position of a cost its level, so reordering
    // either renumbers the result.
    const std::vector<std::pair<const char*, std::vector<int>>> tokensByLevel{
        {"익스팬드 스토리지", {4'000, 8'000, 20'000, 20'000, 60'000, 60'000, 100'000}},
        {"익스팬드 인벤토리", {4'000, 8'000, 20'000, 20'000, 60'000, 60'000, 100'000}},
        {"익스팬드 커먼 크래프트", {2'000, 4'000, 6'000, 10'000, 10'000, 10'000, 20'000}},
        {"익스팬드 드워븐 크래프트", {2'000, 4'000, 6'000, 10'000, 10'000, 10'000, 20'000, 20'000}},
        {"익스팬드 트레이드", {10'000, 20'000, 40'000}},
    };
    std::vector<ExpandSkillLevel> levels;
    for (int number = 1; const auto& [skill, costs] : tokensByLevel) {
        // Level and running total start afresh for each skill: costs of 4,000, 8,000 and 20,000
        // give totals of 4,000, 12,000 and 32,000.
        for (int level = 1, soFar = 0; const int tokens : costs) {
            soFar += tokens;
            // The row keeps a pointer to a string literal, which outlives the local table.
            levels.push_back({number, level++, skill, tokens, soFar});
        }
        ++number;
    }
    return levels;
}

std::optional<std::array<CostLine, 2>> luxuryCost(const QString& item, int priceOfC, int priceOfD)
{
    constexpr int DCrystalsPerC = 5;
    // The name must match exactly, without regard to part names or variants.
    const auto good = std::ranges::find_if(LuxuryGoods, [&](BarterRate rate) { return item == rate.item; });
    if (good == LuxuryGoods.end())
        return std::nullopt;
    const double count = good->count;
    // An item at 360 C-grade crystals also takes 1,800 D-grade ones, each kind at its own price.
    return std::array{CostLine{count, static_cast<double>(priceOfC)},
                      CostLine{DCrystalsPerC * count, static_cast<double>(priceOfD)}};
}

qint64 forgingFee(Number feeRate, int castleTax)
{
    return ToInt64(feeRate.value() * castleTax);
}

Number sevenSignsFee(Number feeRate)
{
    // An unknown rate stays null and does not turn into a fee of 0.
    return feeRate.isNull() ? feeRate : 5 * feeRate.value();
}
