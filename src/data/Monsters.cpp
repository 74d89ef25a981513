/*
 * Looks monsters up by ID, by name and level, by part of a name, or by the places where they are
 * found. Single lookups take the first stored row when several match. The search by place runs in
 * two steps: it selects the rows of `MonsterLoc` that pass the filter, then joins them in memory
 * to the IDs from `idsByFoldedName`, with the folded name as the key on both sides.
 */
#include "data/Monsters.h"

#include <QHash>

namespace {

MonsterStats readStats(const Record& row)
{
    return {
        .name = row.text("Monsters"),
        .level = row.number("Level"),
        .hp = row.number("hp"),
        .mp = row.number("mp"),
        .aggressiveness = row.text("Type1"),
        .kind = row.text("Type2"),
        .attribute = row.text("Type3"),
    };
}

/// SQLite's lower() folds exactly as its comparison of names does.
QHash<QString, QList<int>> idsByFoldedName(const GameFile& game, const std::optional<QString>& kind)
{
    // A name that occurs at several levels collects all its IDs, in stored order.
    QHash<QString, QList<int>> ids;
    for (const Record& row :
         game.query("SELECT ID, lower(Monsters) AS Folded FROM Monsters"
                    " WHERE Monsters NOT NULL AND (?1 IS NULL OR Type2 = ?1) ORDER BY rowid",
                    {kind}))
        ids[row.text("Folded")].append(row.whole("ID"));
    return ids;
}

} // namespace

MonsterStats monsterById(const GameFile& game, int id)
{
    return readStats(game.query("SELECT * FROM Monsters WHERE ID = ? ORDER BY rowid LIMIT 1", {id}).first());
}

std::optional<MonsterStats> monsterAtLevel(const GameFile& game, const QString& name, int level)
{
    return game
        .query("SELECT * FROM Monsters WHERE Monsters = ? AND Level = ? ORDER BY rowid LIMIT 1",
               {name, level})
        .mapFirst(readStats);
}

QStringList areasOfMonster(const GameFile& game, const QString& name, Number level)
{
    // A Null level switches the level condition off, so the default argument gives the places of
    // every level. A place with several matching rows is listed once for each.
    QStringList areas;
    for (const Record& row : game.query("SELECT Locations FROM MonsterLoc"
                                        " WHERE Monsters = ?1 AND (?2 IS NULL OR Level = ?2) ORDER BY rowid",
                                        {name, level}))
        areas.append(row.text("Locations"));
    return areas;
}

std::vector<MonsterHeading> monstersContaining(const GameFile& game, const QString& typed)
{
    return game.query("SELECT ID, Monsters FROM Monsters WHERE contains(Monsters, ?) ORDER BY rowid", {typed})
        .map([](const Record& row) {
            return MonsterHeading{row.whole("ID"), row.text("Monsters")};
        });
}

std::optional<std::vector<MonsterHeading>> monstersLocated(const GameFile& game, const MonsterFilter& filter)
{
    // Both bounds are exclusive: above 20 and below 30 keeps 21 to 29. The lower one applies even
    // at its default of 0, so rows whose level is Null or 0 do not pass.
    const Recordset locations =
        game.query("SELECT Monsters, lower(Monsters) AS Folded FROM MonsterLoc"
                   " WHERE Level > ?1 AND (?2 IS NULL OR Level < ?2) AND (?3 IS NULL OR Type2 = ?3)"
                   " AND (?4 IS NULL OR Region = ?4) AND (?5 IS NULL OR Locations = ?5) ORDER BY rowid",
                   {filter.levelAbove, filter.levelBelow, filter.kind, filter.region, filter.area});
    // This is the only way to get nothing. When locations pass but none of them names a monster of
    // the kind, the result is an empty list.
    if (locations.isEmpty())
        return std::nullopt;

    // Joined here, because in a file without indexes SQLite would scan all monsters for each name.
    auto unlisted = idsByFoldedName(game, filter.kind);
    std::vector<MonsterHeading> monsters;
    for (const Record& row : locations) {
        // Taking the entry out lists each monster once, at its first location. With locations A,
        // B, A and the IDs 4 and 9 for A, the first A gives 4 and 9 and the second finds an empty
        // list, as does a name without a monster of the kind. The heading spells the name as the
        // location does.
        for (const int id : unlisted.take(row.text("Folded")))
            monsters.push_back({id, row.text("Monsters")});
    }
    return monsters;
}
