/*
 * Lists the goods that the selected merchant gives for crystals and, for the chosen one, shows the
 * crystals needed and their worth in adena. `show` brings up the grid and an empty value box, then
 * loads the offers. A click on a row leads to `ShowLuxuryCard`, which fills the three parts of the
 * info panel from one cost calculation.
 */
#include "ui/npc/LuxuryMerchant.h"

#include "app/Databases.h"
#include "data/Shops.h"
#include "rules/Goods.h"
#include "rules/NpcPrices.h"
#include "text/Amount.h"
#include "ui/common/Pictures.h"

namespace npc {
namespace {

enum Column { RowNumber, Name };

// One line for each kind of crystal, then a blank line and the sum: 10 crystals at 500 give "10  x
// 500  =  5,000".
QString valueText(std::span<const CostLine> crystals)
{
    const auto amount = [](double value) { return FormatAmount(value, "#,##0"); };
    QString text;
    for (const CostLine& line : crystals)
        text +=
            amount(line.amount) + "  x  " + amount(line.price) + "  =  " + amount(line.subtotal()) + "\r\n";
    return text + "\r\n" + amount(totalCost(crystals));
}

} // namespace

LuxuryMerchant::LuxuryMerchant(Counter& counter)
    : m_counter(counter)
{
    fgrd2 = counter.addList("fgrd2", {narrowColumn(), nameColumn(3670), narrowColumn("급"), marginColumn()},
                            [this] { ShowLuxuryCard(currentText(fgrd2, Name)); });
}

void LuxuryMerchant::show()
{
    m_counter.showLists({fgrd2});
    m_counter.info().showValue({});
    ShowLuxuryGoods();
}

void LuxuryMerchant::ShowLuxuryGoods()
{
    CurrentItemCode = 0;
    fgrd2->setList({});
    const GameDb game;
    const auto rowOf = [&](const MerchantOffer& offer) {
        const auto item = itemByName(game, offer.item);
        return QStringList{" " + offer.item, item ? gradeLetter(item->grade) : QString()};
    };
    setNumberedList(fgrd2, m_counter.rowsOf(merchantOffersBy(game, m_counter.npc.name, 1), rowOf));
}

void LuxuryMerchant::ShowLuxuryCard(const QString& name)
{
    if (name.isEmpty())
        return;
    const GameDb game;
    const auto cost = luxuryCost(name, CrystalPrice[GradeC], CrystalPrice[GradeD]);
    const auto crystals = [&](int grade, size_t line) {
        const QString crystal = crystalName(grade);
        return cost ? need(crystal, FormatAmount((*cost)[line].amount, "#,##"))
                    : Need{pictureOf(crystal), crystal};
    };

    InfoPanel& info = m_counter.info();
    info.showNeeds({crystals(GradeC, 0), crystals(GradeD, 1)});
    info.showValue(cost ? valueText(*cost) : QString());
    // No price is passed, so the card leaves out what one crystal comes to.
    info.ShowItemCard(game, name);
}

} // namespace npc
