/*
 * Checks which ways of getting a dual sword's component weapon are open, which one is preferred
 * and what each costs. A table of weapons goes through componentOffer, and describe turns each
 * offer into a short line to compare. A second test looks at how cost lines are rounded.
 */
#include "rules/DualSwordCost.h"

#include "rules/Grades.h"
#include "support/Printers.h"
#include "text/Amount.h"

namespace {

/// The first three ways: ">" is preferred, "+" allowed, "-" barred and "?" left open, then the amount.
QString describe(const ComponentOffer& offer)
{
    QStringList ways;
    for (const ComponentWay way : {CraftAt60, CraftAt100, BuyInStore}) {
        const auto allowed = offer.allowed[way];
        ways << QString(offer.preferred == way ? ">" : "")
                    + (!allowed   ? "?"
                       : *allowed ? "+"
                                  : "-")
                    + FormatAmount(offer.amounts[way], "#,##0");
    }
    return ways.join(u' ') + (offer.preferred == BuyElsewhere ? " >" : "");
}

} // namespace

// A sign without a number is a way without an amount. A way can be preferred though barred, as in
// ">-1,170", and a final ">" stands for buying elsewhere.
TEST(DualSwordCostTest, GradeRecipeAndStorePriceDecideTheWays)
{
    const struct {
        const char* name;
        int grade;
        std::vector<int> rates;
        double storePrice;
        const char* expected;
    } cases[] = {
        {"검", GradeS, {60, 100}, 1000, "? ? +1,170"},
        {"검", NoGrade, {}, 0, "? ? -"},
        {"검", GradeA, {60, 100}, 1000, ">+60 - -1,170"},
        {"검", GradeB, {60, 100}, 1000, ">+60 +100 -1,170"},
        {"검", GradeB, {100}, 0, ">+ + -"},
        {"검", GradeC, {60, 100}, 1000, "- >+100 -1,170"},
        {"검", GradeC, {}, 1000, "- - >-1,170"},
        {"미혹의검", GradeC, {100}, 1000, "- >+100 +5,697,500"},
        {"스톰브링거", GradeC, {}, 0, "- - >+3,036,900"},
        {"스톰브링거", GradeD, {60}, 150, "- >+ +175"},
        {"검", GradeD, {}, 1000, "- - >+1,170"},
        {"검", GradeD, {}, 0, "- - - >"},
    };
    for (const auto& each : cases) {
        // A recipe in `rates` costs its own success rate, so a 60 or 100 in the result shows which
        // recipe was priced. A rate that is not listed gives no cost lines.
        const auto recipeAt = [&](int success) {
            return std::vector(std::ranges::count(each.rates, success), CostLine{1, 1.0 * success});
        };
        const ComponentWeapon weapon{each.name, each.grade, !each.rates.empty(), each.storePrice, recipeAt};
        EXPECT_EQ(describe(componentOffer(weapon, {.giranTax = 7, .crystalD = 500, .crystalC = 2800})),
                  each.expected);
    }
}

// Both 5 × 0.5 and 1 × 2.5 round to 2, hence the final 4; rounding only the sum would give 5. In
// the second offer 1 × 0.5 rounds to 0 and counts as a missing price, even beside a line that has
// one.
TEST(DualSwordCostTest, EachLineIsRoundedToEvenAndOneThatComesToNothingIsAMissingPrice)
{
    const auto offerOf = [](const std::vector<CostLine>& lines) {
        return componentOffer({"검", GradeD, true, {}, [&](int) { return lines; }}, {});
    };
    const ComponentOffer priced = offerOf({{5, 0.5}, {1, 2.5}, {3, 2e9}});
    EXPECT_EQ(priced.amounts[CraftAt100], Number(6'000'000'004));
    EXPECT_FALSE(priced.lacksPrice);
    EXPECT_TRUE(offerOf({{1, 0.5}, {1, 10}}).lacksPrice);
}
