#include "data/WeaponLists.h"

std::vector<Item> dualSwordWeapons(const GameFile& game)
{
    return game.query("SELECT * FROM Items WHERE Type = '무기' AND Type1 = '이도류' ORDER BY rowid")
        .map(readItem);
}

std::vector<SoulCrystalWeapon> soulCrystalWeapons(const GameFile& game)
{
    return game.query("SELECT * FROM Items WHERE SoulOre > 0 AND Type = '무기' ORDER BY rowid")
        .map([](const Record& row) {
            return SoulCrystalWeapon{
                .name = row.text("Name"),
                .grade = row.number("Grade"),
                .type1 = row.text("Type1"),
                .stage = row.number("SoulOre"),
                .abilities = {row.text("SoulOreR"), row.text("SoulOreG"), row.text("SoulOreB")},
            };
        });
}
