/*
 * Lists the selected gatekeeper's destinations and the items given for diamonds, in two grids that
 * take turns on the counter. The exchange grid is filled once in the constructor from
 * `ReturnItems`, while the destinations are read from the game data at each request, by NPC name
 * and kind of teleport. Both ways in pass through `turnTo`, which resets the info panel before it
 * swaps the grids.
 */
#include "ui/npc/Gatekeeper.h"

#include "app/Databases.h"
#include "rules/NpcPrices.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {

Gatekeeper::Gatekeeper(Counter& counter)
    : m_counter(counter)
{
    fgrd7 = counter.addList("fgrd7", {narrowColumn(), nameColumn(3170, "텔레포트 가능 지역"),
                                      amountColumn(900, "아데나"), marginColumn()});
    fgrd4 = counter.addList("fgrd4", {narrowColumn(), nameColumn(4070), marginColumn()},
                            [this] { fgrd4_Click(); });
    Rows rows;
    for (const BarterRate& rate : ReturnItems)
        rows.push_back({QString(" ") + rate.item});
    setNumberedList(fgrd4, rows);

    lblGateKeeper1 = counter.addLink("lblGateKeeper1", "텔레포트 한다.", {150, 90},
                                     [this] { ShowTeleports(OrdinaryTeleport); });
    lblGateKeeper2 = counter.addLink("lblGateKeeper2", "디멘션 다이아몬드를 교환한다.", {150, 330},
                                     [this] { lblGateKeeper2_Click(); });
    lblGateKeeper3 = counter.addLink("lblGateKeeper3", "사냥터로 텔레포트 한다.(노블전용, 이벤트키퍼와 동일)",
                                     {3720, 90}, [this] { ShowTeleports(NobleTeleport); });
}

void Gatekeeper::show()
{
    lblGateKeeper1->show();
    lblGateKeeper2->show();
    lblGateKeeper3->setVisible(m_counter.npc.town != u"상아탑");
    ShowTeleports(OrdinaryTeleport);
}

void Gatekeeper::ShowTeleports(TeleportKind kind)
{
    turnTo(fgrd7);
    if (!m_counter.npcIsSelected)
        return;
    fgrd7->setList({});
    Rows rows;
    for (const Teleport& teleport : teleportsOf(GameDb(), m_counter.npc.name, kind))
        rows.push_back({" " + teleport.destination, FormatAmount(teleport.price, "#,## ")});
    setNumberedList(fgrd7, rows);
}

void Gatekeeper::lblGateKeeper2_Click()
{
    turnTo(fgrd4);
    fgrd4->highlightRow(1);
}

void Gatekeeper::fgrd4_Click()
{
    // Row 1 stands for the first entry, so the grid has to keep the order of `ReturnItems`;
    // sorting it would pair a row with another item's count.
    const BarterRate& rate = ReturnItems.at(fgrd4->row() - 1);
    m_counter.info().showBriefCard(GameDb(), rate.item, pictureOf("귀환"));
    m_counter.info().showNeeds({need("디멘션다이아몬드", QString::number(rate.count))});
}

void Gatekeeper::turnTo(Grid* list)
{
    m_counter.info().ClearItemPanel();
    // This has to follow `ClearItemPanel`, which hides the material panel; the other way round the
    // heading would stand over nothing.
    m_counter.info().setNeedsOffered(true);
    m_counter.showLists({list});
}

} // namespace npc
