#include "data/Shops.h"

#include "data/PriceFile.h"
#include "text/Error.h"

namespace {

MerchantOffer readMerchantOffer(const Record& row)
{
    return {
        .item = row.text("Name"),
        .npc = row.text("NPC"),
        .window = row.number("Window"),
        .surcharge = row.number("Tax"),
        .domain = row.text("Locations"),
        .village = row.text("Villages"),
        .job = row.text("Jobs"),
    };
}

SevenSignsOffer readSevenSignsOffer(const Record& row)
{
    return {
        .item = row.text("Name"),
        .seller = row.number("Type"),
        .ancientAdena = row.number("ancientadena"),
        .blankScrolls = row.number("Scroll"),
        .feeRate = row.number("Tax"),
    };
}

} // namespace

std::vector<MerchantOffer> merchantOffersOf(const GameFile& game, const QString& item)
{
    return game.query("SELECT * FROM Trader WHERE Name = ? ORDER BY rowid", {item}).map(readMerchantOffer);
}

std::vector<MerchantOffer> merchantOffersBy(const GameFile& game, const QString& npc, int window)
{
    return game.query("SELECT * FROM Trader WHERE NPC = ? AND [Window] = ? ORDER BY rowid", {npc, window})
        .map(readMerchantOffer);
}

Number castleTax(const PriceFile& prices, const QString& castle)
{
    try {
        return prices.price(castle);
    } catch (const Error&) {
        return {};
    }
}

std::vector<SevenSignsOffer> sevenSignsOffersOf(const GameFile& game, const QString& item)
{
    return game.query("SELECT * FROM SSQ WHERE Name = ? ORDER BY rowid", {item}).map(readSevenSignsOffer);
}

std::vector<SevenSignsOffer> sevenSignsOffersBy(const GameFile& game, SevenSignsSeller seller)
{
    return game.query("SELECT * FROM SSQ WHERE Type = ? ORDER BY rowid", {int{seller}})
        .map(readSevenSignsOffer);
}
