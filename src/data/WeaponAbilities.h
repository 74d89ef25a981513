#pragma once

#include "data/GameFile.h"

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
