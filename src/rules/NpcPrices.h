#pragma once

// What NPCs ask for the goods whose price is in neither file.

#include "rules/Crafting.h"
#include "text/Number.h"

#include <array>
#include <vector>

/// An item and a count of whatever its NPC deals in.
struct BarterRate {
    const char* item;
    int count;
};

/// In dimension diamonds, at any gatekeeper.
inline constexpr auto ReturnItems = std::to_array<BarterRate>({
    {"귀환-말하는섬마을", 5},
    {"귀환-엘프마을", 5},
    {"귀환-다크엘프마을", 5},
    {"귀환-오크마을", 5},
    {"귀환-드워프마을", 8},
    {"귀환-글루딘마을", 8},
    {"귀환-글루디오성마을", 8},
    {"귀환-디온성마을", 8},
    {"귀환-플로란마을", 8},
    {"귀환-기란성마을", 8},
    {"귀환-하딘의사숙", 8},
    {"귀환-수상도시하이네스", 8},
    {"귀환-오렌성마을", 8},
    {"귀환-상아탑", 8},
    {"귀환-사냥꾼마을", 8},
    {"귀환-아덴성마을", 8},
    {"귀환-고다드성마을", 8},
    {"귀환-루운성마을", 8},
});

/// In Noblesse gate passes.
inline constexpr auto OlympiadGoods = std::to_array<BarterRate>({
    {"축복받은무기강화주문서-S그레이드", 300'000},
    {"축복받은무기강화주문서-A그레이드", 150'000},
    {"축복받은무기강화주문서-B그레이드", 70'000},
    {"축복받은무기강화주문서-C그레이드", 30'000},
    {"축복받은무기강화주문서-D그레이드", 9'000},
    {"축복받은갑옷강화주문서-S그레이드", 45'000},
    {"축복받은갑옷강화주문서-A그레이드", 18'000},
    {"축복받은갑옷강화주문서-B그레이드", 7'500},
    {"축복받은갑옷강화주문서-C그레이드", 3'500},
    {"축복받은갑옷강화주문서-D그레이드", 1'000},
    {"무기강화주문서-S그레이드", 50'000},
    {"무기강화주문서-A그레이드", 18'000},
    {"무기강화주문서-B그레이드", 5'000},
    {"무기강화주문서-C그레이드", 1'000},
    {"무기강화주문서-D그레이드", 500},
    {"갑옷강화주문서-S그레이드", 5'000},
    {"갑옷강화주문서-A그레이드", 2'400},
    {"갑옷강화주문서-B그레이드", 800},
    {"갑옷강화주문서-C그레이드", 150},
    {"갑옷강화주문서-D그레이드", 60},
    {"하거인의비전서", 5'000},
});

/// The fishing tokens that one unit earns.
inline constexpr auto FishingTokenRates = std::to_array<BarterRate>({
    {"물고기기름", 1},
    {"중급물고기기름", 5},
    {"상급물고기기름", 25},
    {"물고기비늘", 4},
    {"반짝이는물고기비늘", 6},
    {"물고기보석", 10},
    {"반짝이는물고기보석", 20},
    {"가는물고기가시", 6},
    {"굵은물고기가시", 9},
});

struct ExpandSkillLevel {
    /// Both count from 1.
    int skillNumber;
    int level;
    const char* skill;
    int tokens;
    /// For this level and all below it.
    int tokensSoFar;
};

/// Every level of the skills that the fishing guild teaches, skill by skill.
std::vector<ExpandSkillLevel> expandSkillLevels();

/// The C-grade and then the D-grade crystals that a luxury merchant asks for the item, each at the given
/// price. Nothing for an item without a known price.
std::optional<std::array<CostLine, 2>> luxuryCost(const QString& item, int priceOfC, int priceOfD);

/// The adena that a smith asks for a dual sword. Unlike `dualSwordFee`, it rounds the product and not the
/// rate.
qint64 forgingFee(Number feeRate, int castleTax);

/// The adena that a priest in a taxed domain asks: that of a 5 % tax, whatever the castle has set.
Number sevenSignsFee(Number feeRate);
