/*
 * Reads the materials and the recipe scrolls with one statement each, whose optional conditions
 * drop out when their parameter is Null or 0, so that one SQL text serves every filter.
 */
#include "data/ListedGoods.h"

std::vector<ListedMaterial> listedMaterials(const GameFile& game, const MaterialListFilter& filter)
{
    const QString sql = "SELECT * FROM MaterialsList WHERE Name NOT NULL AND Type = ?1"
                        " AND (?2 IS NULL OR Type1 = ?2) ORDER BY ";
    // A sort order cannot be bound as a parameter, so one of two fixed texts is appended. The
    // closing rowid keeps rows of equal tier and name in stored order.
    const char* order = filter.byTier ? "Type2, Name COLLATE NOCASE, rowid" : "rowid";
    return game.query(sql + order, {filter.type, filter.type1}).map([](const Record& row) {
        return ListedMaterial{row.text("Name").trimmed(), row.text("Type1"), row.number("price")};
    });
}

std::vector<ListedRecipe> listedRecipes(const GameFile& game, const RecipeListFilter& filter)
{
    const QString sql = "SELECT * FROM RecipeList WHERE Name NOT NULL AND (?1 IS NULL OR Type = ?1)"
                        " AND (?2 IS NULL OR Grade = ?2) AND (?3 = 0 OR Levels = ?3) ORDER BY rowid";
    return game.query(sql, {filter.type, filter.grade, filter.level}).map([](const Record& row) {
        return ListedRecipe{row.text("Name").trimmed(), row.text("Type"), row.text("Grade"),
                            row.number("Levels"), row.number("price")};
    });
}
