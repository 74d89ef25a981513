/*
 * Reads character classes and their skills from the game file. The name is bound as a parameter,
 * and each row is turned into a plain struct, so callers need not know the column names.
 */
#include "data/Classes.h"

std::optional<CharacterClass> classByName(const GameFile& game, const QString& name)
{
    // Of several rows with the same name, the one with the lowest rowid counts.
    return game.query("SELECT * FROM Class WHERE Name = ? ORDER BY rowid LIMIT 1", {name})
        .mapFirst([](const Record& row) {
            return CharacterClass{row.text("Name"), row.text("NameE"), row.text("Class"), row.text("Type")};
        });
}

std::vector<ClassSkill> skillsOfClass(const GameFile& game, const QString& name)
{
    // The rowid comes last so that rows alike in level, name and skill level keep a fixed order.
    return game
        .query("SELECT * FROM Skill WHERE Class = ?"
               " ORDER BY ifnull(Levels, 0), Skills COLLATE NOCASE, SkillLevel, rowid",
               {name})
        .map([](const Record& row) {
            return ClassSkill{
                .name = row.text("Skills"),
                .learnLevel = row.number("Levels"),
                .skillLevel = row.number("SkillLevel"),
                .mp = row.number("mp"),
                .hp = row.number("hp"),
                .sp = row.number("sp"),
                .type = row.text("Type"),
                .description = row.text("skillcomments"),
            };
        });
}
