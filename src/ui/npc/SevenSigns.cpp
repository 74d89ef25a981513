/*
 * Lists what one of the two sellers offers for ancient adena and shows the needs of the clicked
 * item. `ShowSevenSignsGoods` remembers the seller in `m_seller`, and the click handler relies on
 * it to find the matching offer again. The game data is read anew for each list and each click.
 */
#include "ui/npc/SevenSigns.h"

#include "app/Databases.h"
#include "rules/NpcPrices.h"
#include "rules/Smiths.h"
#include "text/Amount.h"

namespace npc {
namespace {

enum Column { RowNumber, Name, Price, BlankScrolls };

QString amountText(Number amount)
{
    return FormatAmount(amount, "#,## ");
}

std::vector<Need> needsOf(const SevenSignsOffer& offer, int castleTax)
{
    std::vector<Need> needs{need(AncientAdena, amountText(offer.ancientAdena))};
    if (offer.blankScrolls.value() > 0)
        needs.push_back(need("빈주문서", amountText(offer.blankScrolls)));
    // The castle tax only decides whether the fee is asked at all; its amount comes from the
    // offer's own rate.
    if (castleTax > 0)
        needs.push_back(need("아데나", amountText(sevenSignsFee(offer.feeRate))));
    return needs;
}

} // namespace

SevenSigns::SevenSigns(Counter& counter)
    : m_counter(counter)
{
    fgrd5 = counter.addList("fgrd5",
                            {narrowColumn(), nameColumn(3070), amountColumn(1000, "고대아데나"),
                             amountColumn(0, "아데나"), marginColumn()},
                            [this] { fgrd5_Click(); });
}

void SevenSigns::ShowSevenSignsGoods(SevenSignsSeller seller)
{
    m_seller = seller;
    m_counter.showLists({fgrd5});
    fgrd5->setList({});
    const GameDb game;
    const auto offers = sevenSignsOffersBy(game, seller);
    if (offers.empty())
        return;

    fgrd5->setText(0, BlankScrolls, "빈주문서");
    Rows rows;
    for (Progress progress(m_counter.progressBar(), offers.size()); const SevenSignsOffer& offer : offers) {
        rows.push_back({" " + offer.item});
        // An offer whose item the game data lacks is listed by name alone, without amounts.
        if (itemByName(game, offer.item))
            rows.back() << amountText(offer.ancientAdena) << amountText(offer.blankScrolls);
        progress.step();
    }
    setNumberedList(fgrd5, rows);
}

void SevenSigns::fgrd5_Click()
{
    InfoPanel& info = m_counter.info();
    // Done before the checks, so that an empty row or an item without an offer does not keep the
    // needs of the one before.
    info.hideNeeds();
    const QString name = currentText(fgrd5, Name);
    if (name.isEmpty())
        return;
    // Both sellers may have the item, each at a price of their own.
    const GameDb game;
    const auto offers = sevenSignsOffersOf(game, name);
    // The names in the grid do not tell the sellers apart. The offer is picked by the seller whose
    // list was opened last.
    const auto offer = std::ranges::find(offers, Number(m_seller), &SevenSignsOffer::seller);
    if (offer == offers.end())
        return;
    info.ShowItemCard(game, name);
    info.showNeeds(needsOf(*offer, m_counter.npc.castleTax.whole()));
}

} // namespace npc
