/*
 * Fills a grid with the weapons found in the game database, one row for each, then sorts, numbers
 * and bands them. Each row begins with three zero-width columns, so that sorting can use values
 * the user does not see. Form_Load places the window and calls ListWeapons; a failed read or an
 * empty result leaves the grid as the constructor set it up.
 */
#include "ui/dualsword/frmSoulCrysList.h"

#include "app/Databases.h"
#include "data/WeaponAbilities.h"
#include "rules/Goods.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Grid.h"

namespace {

// The three keys and the number lie together at the left, because the fixed part of the grid ends
// at Position. rowOf must list its cells in this order.
enum Column { GradeKey, StageKey, TypeKey, Position, Grade, Name };

QStringList rowOf(const SoulCrystalWeapon& weapon)
{
    const double grade = weapon.grade.value();
    // A grade outside S to C has no letter here, so its stored text is shown instead.
    const bool hasLetter = grade >= +GradeS && grade <= +GradeC;
    // The second cell turns the stage round so that an ascending sort puts high stages first:
    // stage 13 gives 87, stage 10 gives 90.
    return {weapon.grade.text(),
            PlainNumber(100 - weapon.stage.value()),
            weapon.type1,
            {},
            hasLetter ? gradeLetter(weapon.grade.whole()) : weapon.grade.text(),
            " " + weapon.name,
            weapon.type1,
            weapon.stage.text(),
            " " + weapon.abilities[0],
            " " + weapon.abilities[1],
            " " + weapon.abilities[2]};
}

} // namespace

frmSoulCrysList::frmSoulCrysList()
    : TableWindow("frmSoulCrysList", "집혼 가능 무기 리스트", "fgrd", {.column = Name, .rest = 7940})
{
    using enum Align;
    grid()->setFixed(1, Position + 1);
    grid()->setColumns({
        {.width = 0},
        {.width = 0},
        {.width = 0},
        {.header = "번호", .width = 500, .align = CentreBottom},
        {.header = "등급", .width = 500, .align = CentreBottom},
        {.header = "명칭", .width = 2300, .align = LeftBottom},
        {.header = "종류", .width = 600, .align = CentreBottom},
        {.header = "레벨", .width = 600, .align = CentreBottom},
        {.header = SoulCrystalColours[0], .width = 1800, .align = LeftBottom},
        {.header = SoulCrystalColours[1], .width = 1800, .align = LeftBottom},
        {.header = SoulCrystalColours[2], .width = 1800, .align = LeftBottom},
    });
    grid()->setRows(3);
}

void frmSoulCrysList::Form_Load()
{
    placeOverMain();
    ListWeapons();
}

void frmSoulCrysList::ListWeapons()
{
    std::vector<QStringList> rows;
    // Rows are gathered outside the grid, so a read that fails halfway shows nothing of its part.
    if (!withDatabase(
            [&] { std::ranges::transform(soulCrystalWeapons(GameDb()), std::back_inserter(rows), rowOf); }))
        return;
    if (rows.empty()) {
        informNothingFound();
        return;
    }
    grid()->setDataRows(rows);
    grid()->sortRows(GradeKey, TypeKey);
    // Numbering follows the sort, or the numbers would be shuffled with their rows.
    grid()->numberRows(Position);
    bandRows();
}
