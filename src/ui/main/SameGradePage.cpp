/*
 * Lists the weapons that share an item's grade and crystal yield, one numbered row per weapon.
 * Anything else, be it no weapon or one without a grade, empties the page instead.
 */
#include "ui/main/SameGradePage.h"

#include "rules/Grades.h"
#include "text/Amount.h"

namespace hub {

SameGradePage::SameGradePage()
    : ListPage("fgrdEqual", {
                                {.width = 400, .align = Align::CentreBottom},
                                {.header = "아이템", .width = 3870, .align = Align::LeftBottom},
                                {.header = "종류", .width = 800, .align = Align::CentreBottom},
                                {.header = "공격력", .width = 800, .align = Align::RightBottom},
                                {.header = "마법력", .width = 800, .align = Align::RightBottom},
                                {.header = "정탄", .width = 600, .align = Align::RightBottom},
                                {.header = "마탄", .width = 600, .align = Align::RightBottom},
                                {.width = 250},
                            })
{
    grid()->setFixedBack(Colour::White);
}

void SameGradePage::ListSameGradeWeapons(const GameFile& game, const Item& item)
{
    if (!item.isWeapon() || !isGraded(item.grade)) {
        // Without this, the weapons of the previous item would stay on the page.
        clear();
        return;
    }
    const auto amount = [](Number number) { return FormatAmount(number.value(), "#,## "); };
    std::vector<QStringList> rows;
    // The number is the row count before the push plus one, so the first weapon gets 1. It follows
    // the order of the lookup, and sorting the list afterwards would scramble it.
    for (const Item& weapon : weaponsOfTier(game, item.grade, item.crystal.value(), item.isDualSword()))
        rows.push_back({QString::number(rows.size() + 1), " " + weapon.name, weapon.type1,
                        amount(weapon.attackP), amount(weapon.attackM), amount(weapon.soulshots),
                        amount(weapon.spiritshots)});
    grid()->setList(rows);
    grid()->highlightRow(grid()->row());
}

} // namespace hub
