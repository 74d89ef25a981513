/*
 * Reads forging recipes from `DualSword` and the finished weapons from `Items`, the latter typed
 * by the same `readItem` as the item queries.
 */
#include "data/DualSwords.h"

namespace {

DualSword readDualSword(const Record& row)
{
    return {
        .name = row.text("Name"),
        .smithType = row.whole("Type"),
        .weapons = {row.text("Name1"), row.text("Name2")},
        .mainCount = row.number("Data1"),
        .stampCount = row.number("Data2"),
        .feeRate = row.number("Fee"),
        .note = row.text("Note"),
    };
}

} // namespace

std::optional<DualSword> dualSwordByName(const GameFile& game, const QString& name)
{
    // Where a name occurs twice the lowest rowid wins; an unknown name gives an empty optional.
    return game.query("SELECT * FROM DualSword WHERE Name = ? ORDER BY rowid LIMIT 1", {name})
        .mapFirst(readDualSword);
}

std::vector<DualSword> dualSwordsOfType(const GameFile& game, int smithType)
{
    return game.query("SELECT * FROM DualSword WHERE Type = ? ORDER BY rowid", {smithType})
        .map(readDualSword);
}

std::vector<Item> dualSwordWeapons(const GameFile& game)
{
    return game.query("SELECT * FROM Items WHERE Type = '무기' AND Type1 = '이도류' ORDER BY rowid")
        .map(readItem);
}
