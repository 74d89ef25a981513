/*
 * Gathers the dealers of an item into one list. A dual sword gets smiths and everything else gets
 * merchants; offers of the Seven Signs are added to either. The helpers leave the first cell of
 * each row empty, and ListSellers has the rows numbered once they are sorted.
 */
#include "ui/main/SellersPage.h"

#include "data/DualSwords.h"
#include "data/Shops.h"
#include "rules/Castles.h"
#include "rules/Grades.h"
#include "rules/Tax.h"
#include "text/Amount.h"

namespace hub {
namespace {

enum Column { RowNumber, Village, Job, Npc, Price, Dialogue };

using Rows = std::vector<QStringList>;

Rows smithRows(const GameFile& game, const Item& item)
{
    // A name without a dual sword record falls back to smith type 0.
    const auto sword = dualSwordByName(game, item.name);
    Rows rows;
    for (const Smith& smith : smithsOfType(sword ? sword->smithType : 0)) {
        const QString village = QString(" ") + smith.village;
        // A smith of this type is listed by village alone, without job or name.
        if (smith.type == MammonSmithType)
            rows.push_back({{}, village, " "});
        else
            rows.push_back({{}, village, " 대장장이", QString(" ") + smith.name});
    }
    return rows;
}

// The grade test relies on GradeS having the lowest number of its range and GradeB the highest.
Rows merchantRows(const GameFile& game, const PriceFile& prices, const Item& item)
{
    // No merchant sells the three highest grades for adena.
    if (item.grade >= GradeS && item.grade <= GradeB)
        return {};
    Rows rows;
    for (const MerchantOffer& offer : merchantOffersOf(game, item.name)) {
        // The tax is that of the castle whose domain the offer belongs to, so the same item can
        // cost differently from village to village.
        const double price =
            merchantPrice(item.price1, castleTax(prices, castleOf(offer.domain)), offer.surcharge);
        rows.push_back({{},
                        " " + offer.village,
                        " " + offer.job,
                        " " + offer.npc,
                        " " + FormatAmount(price, "#,## "),
                        offer.window.text()});
    }
    return rows;
}

// A seller other than these two shows as its own text.
QString sellerTitle(Number seller)
{
    if (seller == MammonMerchant)
        return "마몬의 상인";
    return seller == SevenSignsPriests ? "여명(황혼)의 사제" : seller.text();
}

} // namespace

SellersPage::SellersPage()
    : ListPage("fgrdShop", {
                               {.width = 400, .align = Align::CentreBottom},
                               {.header = "마을", .width = 2350, .align = Align::LeftBottom},
                               {.header = "직업", .width = 1400, .align = Align::LeftBottom},
                               {.header = "NPC", .width = 2000, .align = Align::LeftBottom},
                               {.header = "판매가", .width = 1220, .align = Align::RightBottom},
                               {.header = "대화", .width = 500, .align = Align::CentreBottom},
                               {.width = 250, .align = Align::CentreBottom},
                           })
{
    grid()->setFixedBack(Colour::White);
    grid()->setRow(0);
}

void SellersPage::ListSellers(const GameFile& game, const PriceFile& prices, const Item& item)
{
    Rows rows = item.isDualSword() ? smithRows(game, item) : merchantRows(game, prices, item);
    // These rows have no village, and their price is in ancient adena, not in adena.
    for (const SevenSignsOffer& offer : sevenSignsOffersOf(game, item.name))
        rows.push_back({{},
                        {},
                        " " + sellerTitle(offer.seller),
                        " ",
                        " " + FormatAmount(offer.ancientAdena.value(), "#,## ")});

    grid()->setList(rows);
    if (rows.empty())
        return;
    grid()->sortRows(Village, Price);
    // Has to follow the sort, or the numbers would move along with their rows.
    grid()->numberRows(RowNumber);
}

} // namespace hub
