/*
 * Lists the pieces that can be unsealed with their cost in ancient adena, and shows the sealed
 * piece and the fee for the clicked one. The list is read anew each time the link is clicked, and
 * a row's click takes name and cost from the grid.
 */
#include "ui/npc/Unsealing.h"

#include "app/Databases.h"
#include "data/NpcServices.h"
#include "rules/Grades.h"
#include "rules/Smiths.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

enum Column { RowNumber, Name, Grade, Cost };

} // namespace

Unsealing::Unsealing(Counter& counter)
    : m_counter(counter)
{
    fgrd12 = counter.addList("fgrd12",
                             {narrowColumn(), nameColumn(2570), narrowColumn("급"),
                              amountColumn(1100, "고대아데나"), marginColumn()},
                             [this] { fgrd12_Click(); });
    place(fgrd12, {3450, 720, 4755, 8055});
    lblDialSmith5 = counter.addLink("lblDialSmith5", "방어구/악세사리 봉인해제", {4470, 90},
                                    [this] { lblDialSmith5_Click(); });
}

void Unsealing::lblDialSmith5_Click()
{
    m_counter.info().ClearItemPanel();
    m_counter.info().setNeedsOffered(true);
    m_counter.showLists({fgrd12});
    fgrd12->setList({});

    Rows rows;
    for (const Item& item : sealedItems(GameDb())) {
        // The grade numbers run from S up to B, and a piece outside that range gets a blank in
        // place of a letter.
        const bool hasLetter = item.grade >= GradeS && item.grade <= GradeB;
        rows.push_back(
            {" " + item.name, hasLetter ? gradeLetter(item.grade) : " ", FormatAmount(item.unSeal, "#,## ")});
    }
    setNumberedList(fgrd12, rows);
}

void Unsealing::fgrd12_Click()
{
    const QString name = currentText(fgrd12, Name);
    if (name.isEmpty())
        return;
    InfoPanel& info = m_counter.info();
    // For an unknown name `ShowItemCard` has emptied the card and hidden the needs, so picture and
    // name are put in here and `showNeeds` brings the panel back.
    if (!info.ShowItemCard(GameDb(), name))
        info.card().setItem(pictureOf(name), name, {});
    info.showNeeds(
        {{pictureOf(name, 2), "봉인된 " + name, "x 1"}, need(AncientAdena, currentText(fgrd12, Cost))});
}

} // namespace npc
