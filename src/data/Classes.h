#pragma once

#include "data/GameFile.h"
#include "rules/ClassSkills.h"

/// A row of `Class`: a character class or a race.
struct CharacterClass {
    QString name;
    QString englishName;
    QString description;
    QString battleType;
};

std::optional<CharacterClass> classByName(const GameFile& game, const QString& name);

/// By learn level, Null counting as 0, then by name and skill level.
std::vector<ClassSkill> skillsOfClass(const GameFile& game, const QString& name);
