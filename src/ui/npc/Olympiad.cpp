/*
 * Offers a fixed list of goods for gate passes. The rows are made once from `OlympiadGoods`, and a
 * click shows the item's brief card with the passes it costs.
 */
#include "ui/npc/Olympiad.h"

#include "app/Databases.h"
#include "rules/NpcPrices.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {

Olympiad::Olympiad(Counter& counter)
    : m_counter(counter)
{
    fgrd8 = counter.addList("fgrd8",
                            {narrowColumn(), nameColumn(3170), amountColumn(900, "패스"), marginColumn()},
                            [this] { fgrd8_Click(); });
    Rows rows;
    for (const BarterRate& rate : OlympiadGoods)
        rows.push_back({QString(" ") + rate.item, FormatAmount(rate.count, "#,## ")});
    setNumberedList(fgrd8, rows);
}

void Olympiad::fgrd8_Click()
{
    // The row number less one is the index, so the grid must stay in the order of `OlympiadGoods`.
    const BarterRate& rate = OlympiadGoods.at(fgrd8->row() - 1);
    m_counter.info().showBriefCard(GameDb(), rate.item, pictureOf(rate.item));
    m_counter.info().showNeeds({need("노블레스게이트패스", FormatAmount(rate.count, "#,##"))});
}

} // namespace npc
