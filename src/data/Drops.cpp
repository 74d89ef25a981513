/*
 * Reads monster drops from `MonsterItem`, by item or by monster, and types each row through
 * `readDrop`.
 */
#include "data/Drops.h"

#include "text/SearchPattern.h"

namespace {

Drop readDrop(const Record& row)
{
    return {
        .monster = row.text("Monsters"),
        .level = row.number("Levels"),
        .kind = row.number("Type"),
        .item = row.text("Items"),
    };
}

} // namespace

std::vector<Drop> dropsNamed(const GameFile& game, const QStringList& names)
{
    // One mark for each name, so three names give `?,?,?`. An empty list gives `IN ()`, which
    // SQLite accepts and which matches no row.
    const QString marks = QStringList(names.size(), "?").join(u',');
    return game
        .query("SELECT * FROM MonsterItem WHERE Items IN (" + marks + ") ORDER BY rowid",
               std::vector<Value>(names.begin(), names.end()))
        .map(readDrop);
}

std::vector<Drop> dropsContaining(const GameFile& game, const QString& text)
{
    // This runs over the largest table on most clicks, so the inner query scans the narrow index alone.
    return game
        .query("SELECT * FROM MonsterItem WHERE rowid IN"
               " (SELECT rowid FROM MonsterItem WHERE contains(Items, ?)) ORDER BY rowid",
               {SearchPattern::escaped(text)})
        .map(readDrop);
}

std::vector<Drop> dropsOfMonster(const GameFile& game, const QString& name, Number level)
{
    // The numbered marks let `level` be bound once and tested twice. A Null level makes the first
    // test true, so rows of any level pass.
    return game
        .query("SELECT * FROM MonsterItem WHERE Monsters = ?1 AND (?2 IS NULL OR Levels = ?2) ORDER BY rowid",
               {name, level})
        .map(readDrop);
}
