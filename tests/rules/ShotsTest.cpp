/*
 * Checks the rounding and the limits in the figures for making shots.
 */
#include "rules/Shots.h"
#include "support/Printers.h"

// 80.06 × 350 / 150 rounds to 186.81, and the hourly profit is 7600 times that; the unrounded
// figure would give less.
TEST(ShotsTest, EachProfitIsWorkedFromTheRoundedFigureBeforeIt)
{
    const ShotProfit profit = shotProfit(Shots[0], {.crystal = 20'000, .ore = 287, .sale = 170});
    EXPECT_EQ(profit.cost, 89.94);
    EXPECT_EQ(profit.perShot, 80.06);
    EXPECT_EQ(profit.perMp, 186.81);
    EXPECT_EQ(profit.perHour, 1'419'756);

    // 0.5 and 7.5 show as 1 and 8.
    EXPECT_EQ(shotRun(Shots[1], 1, {.crystal = 0.5, .ore = 0.5}).cost(), 9);
}

// The MP pool is rounded first, so 149.5 is enough for 150, while 3e9 gives 0. Crystals divide
// towards zero; wanted shots round up, 701 / 350 to 3.
TEST(ShotsTest, OnlyWholeBatchesAreMade)
{
    const Shot& soulshot = Shots[0]; // 150 MP for 350 shots
    const Shot& blessed = Shots[2];  // two crystals
    for (const auto& [pool, batches] : {std::pair{149.4, 0}, {149.5, 1}, {1228, 8}, {3e9, 0}})
        EXPECT_EQ(batchesFromMp(soulshot, pool), batches) << pool;
    for (const auto& [crystals, batches] : {std::pair{791, 395}, {1, 0}, {-5, -2}})
        EXPECT_EQ(batchesFromCrystals(blessed, crystals), batches) << crystals;
    for (const auto& [wanted, batches] :
         {std::pair{0, 0}, {1, 1}, {700, 2}, {701, 3}, {-1000, -2}, {2'147'483'647, 6'135'668}})
        EXPECT_EQ(batchesForShots(soulshot, wanted), batches) << wanted;
}
