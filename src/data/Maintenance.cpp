/*
 * Changes `Items`, `Monsters` and `MonsterLoc` with SQL put together from column names, while the
 * values are bound. An update or delete first looks up the rowid of the first matching item and
 * then writes to that rowid alone, so further rows with the same code or name stay as they are.
 * New rows in `Items` and `Monsters` take their key from `nextKey`.
 */
#include "data/Maintenance.h"

#include <QStringList>

namespace {

// Keys 3 and 7 give 8; a table without a key above 0 gives 1. The aggregate returns a row even
// then, so `first` does not throw.
Value nextKey(const GameFile& game, const QString& table, const QString& key)
{
    return game
        .query("SELECT coalesce(max(" + key + "), 0) + 1 AS next FROM " + table + " WHERE " + key + " > 0")
        .first()["next"];
}

Value firstItemRow(const GameFile& game, const QString& column, const Value& value)
{
    return game
        .query("SELECT rowid AS found FROM Items WHERE " + column + " = ? ORDER BY rowid LIMIT 1", {value})
        .first()["found"];
}

void updateItemRow(GameFile& game, const Value& row, const ItemValues& values)
{
    QStringList assignments;
    std::vector<Value> bound;
    for (const auto& [column, value] : values) {
        assignments.append(QString("[%1] = ?").arg(column));
        bound.push_back(value);
    }
    // The rowid belongs to the last ?, in the WHERE clause, so it must follow the values.
    bound.push_back(row);
    game.execute("UPDATE Items SET " + assignments.join(", ") + " WHERE rowid = ?", bound);
}

} // namespace

std::optional<Record> itemRecord(const GameFile& game, int codeNo)
{
    return game.query("SELECT * FROM Items WHERE CodeNo = ? ORDER BY rowid LIMIT 1", {codeNo})
        .mapFirst([](const Record& row) { return row; });
}

void addItem(GameFile& game, const ItemValues& values)
{
    QString columns = "CodeNo";
    std::vector<Value> bound{nextKey(game, "Items", "CodeNo")};
    for (const auto& [column, value] : values) {
        columns += QString(", [%1]").arg(column);
        bound.push_back(value);
    }
    // One ? stands for the key and one more for each value: three values give (?, ?, ?, ?).
    game.execute("INSERT INTO Items (" + columns + ") VALUES (?" + QString(", ?").repeated(std::ssize(values))
                     + ")",
                 bound);
}

void updateItem(GameFile& game, int codeNo, const ItemValues& values)
{
    updateItemRow(game, firstItemRow(game, "CodeNo", codeNo), values);
}

void updateItemNamed(GameFile& game, const QString& name, const ItemValues& values)
{
    updateItemRow(game, firstItemRow(game, "Name", name), values);
}

void deleteItem(GameFile& game, int codeNo)
{
    game.execute("DELETE FROM Items WHERE rowid = ?", {firstItemRow(game, "CodeNo", codeNo)});
}

void backFillMonsters(GameFile& game)
{
    // The NOT NULL on `MonsterLoc` matters: with a single Null in its list, NOT IN is never true
    // and no monster would be found.
    const Recordset unplaced = game.query(
        "SELECT Monsters, Levels FROM MonsterItem"
        " WHERE rowid IN (SELECT min(rowid) FROM MonsterItem WHERE Monsters NOT NULL GROUP BY Monsters)"
        " AND Monsters NOT IN (SELECT Monsters FROM MonsterLoc WHERE Monsters NOT NULL) ORDER BY rowid");
    for (const Record& drop : unplaced) {
        const Value& name = drop["Monsters"];
        const Value& level = drop["Levels"];
        game.execute("INSERT INTO MonsterLoc (Monsters, Level) VALUES (?, ?)", {name, level});
        // IS matches Null with Null, which = does not, so a drop without a level finds the row
        // that is already there. The key is looked up on each pass, after the insert of the pass
        // before.
        if (game.query("SELECT 1 FROM Monsters WHERE Monsters = ? AND Level IS ?", {name, level}).isEmpty())
            game.execute("INSERT INTO Monsters (ID, Monsters, Level) VALUES (?, ?, ?)",
                         {nextKey(game, "Monsters", "ID"), name, level});
    }
}
