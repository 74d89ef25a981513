/*
 * Builds the list of names on the first call and returns that same list by reference from then on.
 */
#include "rules/Goods.h"

const QStringList& baseGoods()
{
    static const QStringList goods = [] {
        QStringList names{oreName(SoulshotOre), oreName(SpiritshotOre)};
        for (int grade = GradeS; grade <= GradeD; ++grade)
            names << crystalName(grade) << gemstoneName(grade);
        for (const char* colour : SoulCrystalColours) {
            // Three colours of 13 stages add 39 names.
            for (int stage = 1; stage <= SoulCrystalStages; ++stage)
                names << soulCrystalName(colour, stage);
        }
        return names;
    }();
    return goods;
}
