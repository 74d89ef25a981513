/*
 * Keeps the castle taxes and material prices for one calculator window and writes changed prices
 * back. A material's name decides where its price lives: crystals in the program-wide
 * `CrystalPrice`, ancient adena in a setting, and the stamp and the stone in members. Any name
 * that matches none of the others is treated as the stone.
 */
#include "ui/dualsword/SmithPrices.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "rules/Castles.h"
#include "rules/Goods.h"
#include "rules/Smiths.h"
#include "ui/common/Handlers.h"

namespace dualsword {
namespace {

/// Where the program caches the material's price; null for one that is no crystal of the smiths.
int* cachedCrystalPrice(const QString& material)
{
    for (const int grade : {GradeC, GradeD}) {
        if (material == crystalName(grade))
            return &CrystalPrice[grade];
    }
    return nullptr;
}

} // namespace

void SmithPrices::load()
{
    const TextSetting& rate = Setting::AncientAdena;
    fAncientAdena = ParseNumber(rate.get()).value_or(StrictNumber(rate.fallback));

    withDatabase(
        [this] {
            const PriceDb prices;
            // Each of these two reads is guarded separately, so a failure leaves that price as it
            // was and the next is still read.
            guarded([&] { iStampPrice = ToInt64(prices.price(DualSwordStamp).value()); }, ignoreError);
            guarded([&] { iStonePrice = ToInt64(prices.price(PurifyingStone).value()); }, ignoreError);
            for (const char* castle : Castles)
                vCastles[castle] = prices.price(castle);
        },
        ignoreError);
}

double SmithPrices::price(const QString& material) const
{
    if (const int* crystal = cachedCrystalPrice(material))
        return *crystal;
    if (material == AncientAdena)
        return fAncientAdena;
    return static_cast<double>(material == DualSwordStamp ? iStampPrice : iStonePrice);
}

void SmithPrices::save(PriceFile& prices, const QString& material, double price)
{
    std::function<void()> remember;
    if (int* crystal = cachedCrystalPrice(material)) {
        // The capture converts the price at once, ahead of `savePrice`; the stored function only
        // assigns.
        remember = [crystal, whole = ToInt32(price)] { *crystal = whole; };
    } else if (material == AncientAdena) {
        remember = [this, price] {
            fAncientAdena = price;
            guarded([price] { Setting::AncientAdena.save(PlainNumber(price)); });
        };
    } else {
        qint64* kept = material == DualSwordStamp ? &iStampPrice : &iStonePrice;
        remember = [kept, whole = ToInt64(price)] { *kept = whole; };
    }
    prices.savePrice(material, price);
    // The new value waits for the commit. The function may point into this object, which must
    // therefore still exist by then.
    prices.afterCommit(std::move(remember));
}

} // namespace dualsword
