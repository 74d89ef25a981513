#pragma once

// Whole families of weapons, in stored order.

#include "data/Items.h"

/// The dual swords as `Items` has them, whether or not a smith forges them.
std::vector<Item> dualSwordWeapons(const GameFile& game);

/// Unlike an `Item`, it tells a missing grade from grade 0.
struct SoulCrystalWeapon {
    QString name;
    Number grade;
    QString type1;
    Number stage;
    /// From a red, a green and a blue soul crystal.
    std::array<QString, 3> abilities;
};

std::vector<SoulCrystalWeapon> soulCrystalWeapons(const GameFile& game);
