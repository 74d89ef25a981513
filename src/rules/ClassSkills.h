#pragma once

#include "text/Number.h"

#include <span>
#include <vector>

/// One level of a skill, as a class learns it.
struct ClassSkill {
    QString name;
    Number learnLevel;
    Number skillLevel;
    Number mp;
    Number hp;
    Number sp;
    QString type;
    QString description;
};

/// The skills that are learnt at one level, and the skill points they cost together.
struct SkillSection {
    std::span<const ClassSkill> skills;
    qint64 sp = 0;
};

/// Cuts a list wherever the learn level changes. The sections point into the list.
std::vector<SkillSection> skillSections(std::span<const ClassSkill> skills);
