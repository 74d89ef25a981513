#pragma once

#include <QtGlobal>

struct WeaponBonus {
    qint64 physical = 0;
    qint64 magic = 0;
};

/// What `level` enchantments add to a weapon. Nothing without a grade, or for more than two hands.
WeaponBonus weaponEnchantBonus(int grade, int hands, bool isBow, int level);

/// What `level` enchantments add to the defence of armour or the magic resistance of an accessory.
qint64 defenceEnchantBonus(int grade, int level);
