/*
 * Loads the current server's crystal and ore prices from the price database into the shared
 * caches, as one operation. All lookups go through one helper that throws for a missing row or a
 * Null price, so the first bad row ends the load.
 */
#include "app/BasePrices.h"

#include "app/Databases.h"
#include "rules/Goods.h"
#include "text/Error.h"

namespace {

int basePrice(const PriceDb& prices, const QString& name)
{
    const auto price = prices.findPrice(name);
    if (!price)
        throw Error(Error::NoCurrentRecord, "'" + name + "' 항목이 없습니다.");
    if (price->isNull())
        throw Error(Error::NullValue,
                    "이 서버의 '" + name + "' 시세가 비어 있습니다. '재료 시세 입력'에서 입력하세요.");
    return price->whole();
}

} // namespace

void readBasePrices()
{
    runOperation([] {
        const PriceDb prices;
        for (int grade = GradeS; grade <= GradeD; ++grade)
            CrystalPrice[grade] = basePrice(prices, crystalName(grade));
        for (const Ore ore : {SoulshotOre, SpiritshotOre})
            OrePrice[ore] = basePrice(prices, oreName(ore));

        // Read only for the check; the price itself is dropped.
        for (const QString& name : baseGoods())
            basePrice(prices, name);
    });
}
