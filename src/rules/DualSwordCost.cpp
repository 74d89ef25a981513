/*
 * Works out, for one component weapon of a dual sword, what each way of getting it costs and which
 * ways are open. The purchase has to be filled in before the crafting, because a weapon without a
 * recipe falls back on the store if that has a price. The smith's fee is a separate calculation.
 */
#include "rules/DualSwordCost.h"

#include "rules/Grades.h"
#include "rules/NpcPrices.h"

namespace {

/// Of the luxury merchants' weapons, only these two count as bought for crystals.
Number priceInCrystals(const QString& weapon, const ComponentMarket& market)
{
    if (weapon != u"미혹의검" && weapon != u"스톰브링거")
        return {};
    // Both names above are in the luxury table, so the cost exists here. A name added to the check
    // must be in that table too, or `value()` throws.
    return totalCost(luxuryCost(weapon, market.crystalC, market.crystalD).value());
}

Number priceInGiran(Number storePrice, double giranTax)
{
    const qint64 base = ToInt64(storePrice.value());
    // Single precision is deliberate: it decides which way a half adena is rounded.
    const auto factor = static_cast<float>((giranTax + 110) / 100);
    // With a tax of 15 the factor is 1.25, so a base of 1,000 becomes 1,250. A base below 1 counts
    // as no price and not as a price of 0.
    return base < 1 ? Number() : static_cast<double>(base) * static_cast<double>(factor);
}

void offerPurchase(ComponentOffer& offer, const ComponentWeapon& weapon, const ComponentMarket& market)
{
    const Number inCrystals = weapon.grade == GradeC ? priceInCrystals(weapon.name, market) : Number();
    const Number inAdena = priceInGiran(weapon.storePrice, market.giranTax);
    // Grades A to C are not sold for adena: their store price is recorded but does not by itself
    // open the way.
    const bool soldForAdena = !inAdena.isNull() && (weapon.grade < GradeA || weapon.grade > GradeC);
    offer.amounts[BuyInStore] = inCrystals.isNull() ? inAdena : inCrystals;
    offer.allowed[BuyInStore] = soldForAdena || !inCrystals.isNull();
}

/// Returns false when the recipe has no such variant.
bool offerCrafting(ComponentOffer& offer, const ComponentWeapon& weapon, ComponentWay way)
{
    const std::vector<CostLine> lines = weapon.recipeAt(way == CraftAt60 ? 60 : 100);
    if (lines.empty())
        return false;
    const WholeCost cost = wholeCost(lines);
    offer.amounts[way] = static_cast<double>(cost.adena);
    offer.lacksPrice |= cost.lacksPrice;
    return true;
}

} // namespace

ComponentOffer componentOffer(const ComponentWeapon& weapon, const ComponentMarket& market)
{
    ComponentOffer offer;
    offerPurchase(offer, weapon, market);
    if (weapon.grade < GradeA || weapon.grade > GradeD)
        return offer;

    // B is the one grade that has both rates; A has only the 60 % one, C and D only the 100 % one.
    const bool has60 = weapon.grade <= GradeB;
    const bool has100 = weapon.grade >= GradeB;
    offer.allowed[CraftAt60] = has60;
    offer.allowed[CraftAt100] = has100;
    offer.preferred = has60 ? CraftAt60 : CraftAt100;
    if (has60 && !offerCrafting(offer, weapon, CraftAt60))
        return offer;

    if (has100 && weapon.hasRecipe) {
        offerCrafting(offer, weapon, CraftAt100);
    } else if (has100) {
        offer.allowed[CraftAt100] = false;
        offer.preferred = offer.amounts[BuyInStore].isNull() ? BuyElsewhere : BuyInStore;
    }
    return offer;
}

double dualSwordFee(Number feeRate, Number castleTax)
{
    return static_cast<double>(ToInt64(feeRate.value())) * castleTax.value();
}
