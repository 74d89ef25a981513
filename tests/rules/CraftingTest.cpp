/*
 * Checks how many units a stock allows, how a recipe's lines fall into two blocks, and how a
 * basket adds up materials.
 */
#include "rules/Crafting.h"
#include "rules/Basket.h"
#include "rules/RecipeBlocks.h"
#include "support/Printers.h"

// The stock of 7 and 10 covers needs of 2 and 4 for 3 and 2 batches, so 2 batches of 10 units. A
// need of 0 sets no limit, but with no other line the count is 0.
TEST(CraftingTest, TheScarcestMaterialLimitsTheCount)
{
    const struct {
        std::vector<StockLine> lines;
        double units;
        qint64 count;
    } cases[] = {
        {{{2, 7}, {4, 10}}, 10, 20},
        {{{2, 7}, {3, 1}}, 1, 0},
        {{{2, 7}}, 0, 0},
        {{}, 1, 0},
        {{{0, -1}, {2, 7}}, 1, 3},
        {{{0, 5}}, 1, 0},
        {{{2.4, 2.3}}, 1, 0},
        {{{1, 2'000'000'000}}, 20, 40'000'000'000},
    };
    for (const auto& each : cases)
        EXPECT_EQ(craftableUnits(each.lines, each.units), each.count) << "case " << &each - cases;
}

// Only d, at the lowest rate of 60, stays out of the second block.
TEST(CraftingTest, EveryRateAboveTheLowestSharesTheSecondBlock)
{
    const auto blocks = RecipeBlocks::split({{100, 1, "c"}, {70, 2, "b"}, {60, 3, "d"}, {70, 2, "a"}});
    EXPECT_EQ(blocks.first.size(), 1U);
    QString second;
    for (const MaterialLine& line : blocks.second)
        second += line.name;
    EXPECT_EQ(second, "abc");
}

// Within one add the later c counts; across adds amounts are summed, so c is 2 + 2.
TEST(CraftingTest, InTheBasketALaterLineOfARecipeReplacesItsNamesake)
{
    const std::vector<Basket::Line> recipe{{100, "a", 1}, {3, "c", 7}, {99, "b", 1}, {4, "c", 2}};
    Basket basket;
    basket.add(recipe);
    basket.add(recipe);
    QString listed;
    for (const Basket::Line& line : basket.materials())
        listed += line.name + PlainNumber(line.amount);
    EXPECT_EQ(listed, "b2c4a2");
}
