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
