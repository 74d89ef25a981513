/*
 * Lists the drops that concern an item and opens a monster's details on a double click.
 * ListDropMonsters turns drop records into text rows; the double click reads level and monster
 * back out of those cells, so both depend on the column order and the padding.
 */
#include "ui/main/MonstersPage.h"

#include "data/Drops.h"
#include "rules/Loot.h"
#include "ui/common/Handlers.h"
#include "ui/reference/frmMonsters2.h"

namespace hub {
namespace {

enum Column { Kind, ItemText, Level, Monster };

// A kind other than the two known ones shows as its own text.
QString kindTitle(Number kind)
{
    if (kind == Drop::Spoiled)
        return "스포일";
    return kind == Drop::Dropped ? "드랍" : kind.text();
}

} // namespace

MonstersPage::MonstersPage()
    : ListPage("fgrdItem",
               {
                   {.width = 800, .align = Align::Centre, .merges = true},
                   {.header = "아이템", .width = 3470, .align = Align::LeftCentre, .merges = true},
                   {.header = "Lv.", .width = 500, .align = Align::CentreBottom},
                   {.header = "몬스터", .width = 3100, .align = Align::LeftBottom},
                   {.width = 0, .align = Align::CentreBottom},
                   {.width = 250},
               })
{
    grid()->setFixedBack(Colour::Header);
    grid()->setWraps(true);
    on(grid(), &Grid::cellDoubleClicked, [this] { fgrdItem_DblClick(); });
}

void MonstersPage::ListDropMonsters(const GameFile& game, const Item& item)
{
    const auto names = exactLootNames(item.name, item.type, item.type1);
    std::vector<QStringList> rows;
    // Where exact loot names exist the lookup goes by them; otherwise it takes the drops that
    // contain the item's name.
    for (const Drop& drop : names ? dropsNamed(game, *names) : dropsContaining(game, item.name))
        rows.push_back({kindTitle(drop.kind), " " + drop.item, drop.level.text(), " " + drop.monster});
    grid()->setList(rows);
    grid()->sortRows(Kind, Monster);
}

void MonstersPage::fgrdItem_DblClick()
{
    auto* details = showWindow<frmMonsters2>();
    details->iNodeNo = ToInt32(LeadingNumber(grid()->text(grid()->row(), Level)));
    // Trimming removes the space that ListDropMonsters puts before the name.
    details->sNode = grid()->text(grid()->row(), Monster).trimmed();
    details->ShowMonsters(details->sNode, details->iNodeNo);
}

} // namespace hub
