/*
 * Selects the items and teleports behind the services of smiths and gatekeepers, each with one
 * query whose rows are turned into typed values in the order the query gives them.
 */
#include "data/NpcServices.h"

#include "rules/Grades.h"

// BETWEEN includes both ends, so equal bounds select a single stage, and a lowest above the
// highest selects nothing.
std::vector<Item> weaponsOfStages(const GameFile& game, int lowest, int highest)
{
    return game
        .query("SELECT * FROM Items WHERE Type = '무기' AND SoulOre BETWEEN ? AND ? ORDER BY rowid",
               {lowest, highest})
        .map(readItem);
}

std::vector<Item> exchangeableWeapons(const GameFile& game)
{
    return game
        .query("SELECT * FROM Items WHERE Type = '무기' AND Grade IN (?, ?) ORDER BY rowid",
               {int{GradeC}, int{GradeD}})
        .map(readItem);
}

std::vector<Item> sealedItems(const GameFile& game)
{
    // The comparison also drops rows where `UnSeal` is Null; rowid settles the order of equal
    // names.
    return game.query("SELECT * FROM Items WHERE UnSeal > 0 ORDER BY Grade, Name COLLATE NOCASE, rowid")
        .map(readItem);
}

std::vector<Teleport> teleportsOf(const GameFile& game, const QString& gatekeeper, TeleportKind kind)
{
    return game
        .query("SELECT * FROM Teleport WHERE Name = ? AND Type = ? ORDER BY rowid", {gatekeeper, int{kind}})
        .map([](const Record& row) {
            return Teleport{row.text("location"), row.number("price")};
        });
}
