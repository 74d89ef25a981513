#pragma once

#include "data/GameFile.h"
#include "data/Items.h"
#include "rules/Smiths.h"

#include <array>

/// A row of `DualSword`: how one is forged.
struct DualSword {
    QString name;
    int smithType = 0;
    std::array<QString, 2> weapons;
    Number mainCount;
    Number stampCount;
    /// Adena for each percent of castle tax.
    Number feeRate;
    /// The ability from enchant +4 on, or "없음".
    QString note;

    std::vector<SmithMaterial> materials() const { return smithMaterials(smithType, mainCount, stampCount); }
};

std::optional<DualSword> dualSwordByName(const GameFile& game, const QString& name);

/// In stored order.
std::vector<DualSword> dualSwordsOfType(const GameFile& game, int smithType);

/// The dual swords as `Items` has them, whether or not a smith forges them; in stored order.
std::vector<Item> dualSwordWeapons(const GameFile& game);
