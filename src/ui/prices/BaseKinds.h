#pragma once

#include "data/ListedGoods.h"

#include <array>

namespace prices {

struct BaseKind {
    const char* caption;
    MaterialListFilter materials;
    /// Made from other materials, by a recipe.
    bool combined = false;
};

/// Three kinds for dwarven crafting, which are those that the holdings window lists, and three for
/// everyone's.
inline constexpr std::array<BaseKind, 6> BaseKinds{{
    {"기본재료", {"기본재료", "1"}},
    {"조합재료", {.type = "기본재료", .type1 = "3", .byTier = true}, true},
    {"일반재료", {"기본재료", "기타"}},
    {"기본재료", {"일반재료", "일반재료"}},
    {"조합재료", {"일반재료", "조합재료"}, true},
    {"주재료", {"일반재료", "주재료"}},
}};
inline constexpr int KindsPerSet = 3;
/// The dwarves' combined materials.
inline constexpr int WorkshopKind = 1;

/// The header and the blank rows that a base-material list shows until it is first filled.
inline constexpr int BlankListRows = 22;

} // namespace prices
