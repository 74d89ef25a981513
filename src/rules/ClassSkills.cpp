/*
 * Splits a skill list into runs of equal learn level and totals the skill points of each. Only
 * neighbours are compared, so levels 5, 5, 10, 5 give three sections; an empty list gives none.
 */
#include "rules/ClassSkills.h"

#include <algorithm>

std::vector<SkillSection> skillSections(std::span<const ClassSkill> skills)
{
    std::vector<SkillSection> sections;
    for (auto first = skills.begin(); first != skills.end();) {
        const auto end = std::find_if(first + 1, skills.end(), [&](const ClassSkill& skill) {
            return skill.learnLevel.value() != first->learnLevel.value();
        });
        SkillSection section{.skills = {first, end}};
        // The running sum is always whole.
        for (const ClassSkill& skill : section.skills)
            section.sp = ToInt64(static_cast<double>(section.sp) + skill.sp.value());
        sections.push_back(section);
        first = end;
    }
    return sections;
}
