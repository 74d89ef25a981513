#pragma once

#include "data/GameFile.h"

#include <array>

/// A row of `SoulOre`: the ability that one colour of soul crystal gives one weapon.
struct WeaponAbility {
    QString name;
    QString colour;
    Number stage;
    Number gemstones;
    QString notes;
};

/// The name is the one that `withAbility` forms.
std::optional<WeaponAbility> abilityByName(const GameFile& game, const QString& name);

/// Unlike an `Item`, it tells a missing grade from grade 0.
struct SoulCrystalWeapon {
    QString name;
    Number grade;
    QString type1;
    Number stage;
    /// From a red, a green and a blue soul crystal.
    std::array<QString, 3> abilities;
};

/// In stored order.
std::vector<SoulCrystalWeapon> soulCrystalWeapons(const GameFile& game);
