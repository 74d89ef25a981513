#include "data/WeaponAbilities.h"

std::optional<WeaponAbility> abilityByName(const GameFile& game, const QString& name)
{
    return game.query("SELECT * FROM SoulOre WHERE Name = ? ORDER BY rowid LIMIT 1", {name})
        .mapFirst([](const Record& row) {
            return WeaponAbility{
                .name = row.text("Name"),
                .colour = row.text("orecolor"),
                .stage = row.number("soulorelv"),
                .gemstones = row.number("gemstone"),
                .notes = row.text("Notes"),
            };
        });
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
