/*
 * Turns rows of `Items` into `Item` values and finds them by code, name, tier or recipe. The
 * lookups of a single item take the lowest rowid among duplicates. `searchItems` instead builds
 * its SQL from the parts of the filter that are set, and reads just the three columns of a
 * heading.
 */
#include "data/Items.h"

Item readItem(const Record& row)
{
    // Columns are found by name, so a query whose rows come here must select them all, as `SELECT
    // *` does.
    return {
        .codeNo = row.whole("CodeNo"),
        .name = row.text("Name"),
        .grade = row.whole("Grade"),
        .type = row.text("Type"),
        .type1 = row.text("Type1"),
        .type2 = row.text("Type2"),
        .hands = row.whole("Hands"),
        .recipe = row.whole("Recipe"),
        .mpRecipe = row.number("MP_Recipe"),
        .skillLevel = row.number("SkillLevel"),
        .produce = row.number("Produce"),
        .attackP = row.number("Attack_P"),
        .attackM = row.number("Attack_M"),
        .defence = row.number("Defence"),
        .mpDown = row.number("MP_Down"),
        .mpUp = row.number("MP_Up"),
        .soulshots = row.number("Soulshots"),
        .spiritshots = row.number("Spiritshots"),
        .crystal = row.number("Crystal"),
        .weight = row.number("Weight"),
        .price1 = row.number("Price1"),
        .unSeal = row.number("UnSeal"),
        .soulOre = row.whole("SoulOre"),
        .abilities = {row.text("SoulOreR"), row.text("SoulOreG"), row.text("SoulOreB")},
        .notes = row.text("Notes"),
    };
}

std::optional<Item> itemByCode(const GameFile& game, int codeNo)
{
    return game.query("SELECT * FROM Items WHERE CodeNo = ? ORDER BY rowid LIMIT 1", {codeNo})
        .mapFirst(readItem);
}

std::optional<Item> itemByName(const GameFile& game, const QString& name)
{
    return game.query("SELECT * FROM Items WHERE Name = ? ORDER BY rowid LIMIT 1", {name}).mapFirst(readItem);
}

std::vector<Item> weaponsOfTier(const GameFile& game, int grade, double crystal, bool dualSwords)
{
    // `ifnull` lets a crystal count of 0 also find weapons with Null there. `IS` yields 0 or 1
    // even for a Null `Type1`, where `=` would yield Null and lose the row from the weapons that
    // are not dual swords.
    return game
        .query("SELECT * FROM Items WHERE Type = '무기' AND Grade = ? AND ifnull(Crystal, 0) = ?"
               " AND (Type1 IS '이도류') = ? ORDER BY Name COLLATE NOCASE, rowid",
               {grade, crystal, int{dualSwords}})
        .map(readItem);
}

std::vector<Item> craftableItemsOfGrade(const GameFile& game, int grade)
{
    return game.query("SELECT * FROM Items WHERE Recipe > 0 AND Grade = ? ORDER BY rowid", {grade})
        .map(readItem);
}

std::vector<ItemHeading> searchItems(const GameFile& game, const ItemFilter& filter)
{
    QString sql = "SELECT CodeNo, Name, Type1 FROM Items WHERE Name NOT NULL";
    std::vector<Value> values;
    // Adds a condition with one mark together with its value, which keeps marks and values in the
    // same order. A typed text and grade 3 add `contains(Name, ?)` and `Grade = ?`, and two
    // values.
    const auto require = [&](const QString& condition, const Value& value) {
        sql += " AND " + condition;
        values.push_back(value);
    };

    if (!filter.typed.isEmpty())
        require("contains(Name, ?)", filter.typed);
    if (filter.craftableOnly)
        require("Recipe > ?", 0);
    if (filter.type)
        require("Type = ?", *filter.type);
    if (filter.dualSwords)
        require("(Type1 IS '이도류') = ?", int{*filter.dualSwords});
    if (filter.grade)
        require("Grade = ?", *filter.grade);
    if (!filter.categories.isEmpty()) {
        // These marks come last in the SQL, so their values are appended last too. Two categories
        // make `IN (?,?)`.
        sql += " AND Type1 IN (" + QStringList(filter.categories.size(), "?").join(u',') + ")";
        values.insert(values.end(), filter.categories.begin(), filter.categories.end());
    }

    return game.query(sql + " ORDER BY rowid", values).map([](const Record& row) {
        return ItemHeading{row.whole("CodeNo"), row.text("Name"), row.text("Type1")};
    });
}
