#include "rules/Enchanting.h"

#include "rules/Grades.h"

#include <algorithm>
#include <array>

namespace {

/// Up to this level each step is the small one.
constexpr int LastSmallStep = 3;

struct WeaponSteps {
    int oneHanded;
    int twoHanded;
    int bow;
    int magic;
};

constexpr std::array<WeaponSteps, 5> SmallStepsByGrade{{
    {5, 6, 10, 3},
    {4, 5, 8, 3},
    {3, 4, 6, 3},
    {3, 4, 6, 3},
    {2, 2, 4, 2},
}};

/// How many small steps the level is worth when a large step counts `largeStep` of them.
qint64 smallSteps(qint64 level, int largeStep)
{
    return std::min<qint64>(level, LastSmallStep) + std::max<qint64>(level - LastSmallStep, 0) * largeStep;
}

} // namespace

WeaponBonus weaponEnchantBonus(int grade, int hands, bool isBow, int level)
{
    if (!isGraded(grade) || hands > 2)
        return {};
    const WeaponSteps& steps = SmallStepsByGrade.at(grade - GradeS);
    const int physical = hands < 2 ? steps.oneHanded : isBow ? steps.bow : steps.twoHanded;
    return {physical * smallSteps(level, 2), steps.magic * smallSteps(level, 2)};
}

qint64 defenceEnchantBonus(int grade, int level)
{
    return isGraded(grade) ? smallSteps(level, 3) : 0;
}
