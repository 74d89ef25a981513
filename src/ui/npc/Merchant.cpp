/*
 * Shows what the selected merchant sells, with grade and taxed price, and the card of the item
 * that is clicked. A merchant may have two sale windows; `SetMerchantDialogue` labels and shows
 * their links if the dialogue resource names the merchant. `show` always starts with window 1, and
 * each change of window reloads the grid.
 */
#include "ui/npc/Merchant.h"

#include "app/Databases.h"
#include "data/Shops.h"
#include "rules/Grades.h"
#include "rules/Tax.h"
#include "text/Amount.h"
#include "text/Outline.h"

namespace npc {
namespace {

enum Column { RowNumber, Name, Grade, Price };

// The row ends where the data does: an item that the game data lacks has only its name, and one
// without a price stops after the grade.
QStringList goodsRow(const GameFile& game, const MerchantOffer& offer, int castleTax)
{
    QStringList row{" " + offer.item};
    const auto item = itemByName(game, offer.item);
    if (item)
        row << gradeLetter(item->grade);
    // The offer's surcharge and the castle tax are added before the price is worked out, so 10 and
    // 15 count as a single rate of 25, not as one on top of the other.
    if (item && !item->price1.isNull())
        row << FormatAmount(taxedPrice(item->price1.value(), offer.surcharge.value() + castleTax), "#,## ");
    return row;
}

} // namespace

Merchant::Merchant(Counter& counter)
    : m_counter(counter)
{
    fgrd = counter.addList("fgrd",
                           {
                               narrowColumn(),
                               {.header = "아이템", .width = 2820},
                               {.header = "급", .width = 250, .align = Align::CentreBottom},
                               {.header = "가격", .width = 1000},
                               marginColumn(),
                           },
                           [this] { fgrd_Click(); });
    lblDialogue1 =
        counter.addLink("lblDialogue1", "첫번째 대화", {150, 90}, [this] { ShowMerchantGoods(1); });
    lblDialogue2 =
        counter.addLink("lblDialogue2", "두번째 대화", {150, 330}, [this] { ShowMerchantGoods(2); });
}

void Merchant::show()
{
    m_counter.showLists({fgrd});
    m_counter.info().setNeedsOffered(false);
    SetMerchantDialogue();
    ShowMerchantGoods(1);
}

void Merchant::SetMerchantDialogue()
{
    // Static, so the resource is read and parsed only on the first call.
    static const std::vector<OutlineLine> dialogues = ReadOutline(":/ui/npc/dialogues.txt");
    // A merchant stands alone on a line of the outline, so the whole field list is compared with
    // the one name. The parent of that line carries the texts of both links and needs two fields.
    const auto merchant = std::ranges::find(dialogues, QStringList{m_counter.npc.name}, &OutlineLine::fields);
    if (merchant == dialogues.end())
        return;
    for (int window = 0; Label * link : {lblDialogue1, lblDialogue2}) {
        link->setText(dialogues[merchant->parent].fields[window++]);
        link->show();
    }
}

void Merchant::ShowMerchantGoods(int window)
{
    if (!m_counter.npcIsSelected)
        return;
    fgrd->setList({});
    const GameDb game;
    const int castleTax = m_counter.npc.castleTax.whole();
    const auto rowOf = [&](const MerchantOffer& offer) { return goodsRow(game, offer, castleTax); };
    setNumberedList(fgrd, m_counter.rowsOf(merchantOffersBy(game, m_counter.npc.name, window), rowOf));
}

void Merchant::fgrd_Click()
{
    // The price is read back from the row, so the cost of one crystal on the card includes the
    // tax.
    if (const QString name = currentText(fgrd, Name); !name.isEmpty())
        m_counter.info().ShowItemCard(GameDb(), name, ReadAmount(currentText(fgrd, Price)));
}

} // namespace npc
