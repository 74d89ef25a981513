#pragma once

#include "text/Number.h"

#include <vector>

/// A dual sword's smith type, 1 to 4, decides who forges it and what is asked besides its two weapons.
/// Mammon's smith has the last to himself.
inline constexpr int MammonSmithType = 4;

struct Smith {
    int type;
    const char* village;
    /// Empty for Mammon's smith, whose title stands in place of a village.
    const char* name;
    /// The one of the `Castles` whose tax sets the fee; null where none is levied.
    const char* castle = nullptr;
};

/// By village; none for an unknown type.
std::vector<Smith> smithsOfType(int type);

// The names under which the smiths' own materials are priced.
inline constexpr auto PurifyingStone = "정화의돌";
inline constexpr auto DualSwordStamp = "이도류제작인지";
inline constexpr auto AncientAdena = "고대의아데나";

struct SmithMaterial {
    QString name;
    Number count;
};

/// The type's main material, then the stamps if it takes any; nothing for an unknown type.
std::vector<SmithMaterial> smithMaterials(int type, Number mainCount, Number stampCount);
