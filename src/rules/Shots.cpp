/*
 * Calculates the profit of crafting shots and converts between MP, crystals, batches and shots.
 * The profit figures form a chain in which each starts from the rounded one before it, so they
 * agree with what is shown. The batch functions work in whole batches.
 */
#include "rules/Shots.h"

#include "text/Amount.h"

#include <cmath>
#include <limits>

namespace {

constexpr int MpPerHour = 7600;

/// Null when the value is not finite.
Number shownFigure(double value, int decimals)
{
    return std::isfinite(value) ? RoundAsShown(value, decimals) : Number();
}

} // namespace

QString Shot::kindName() const
{
    return kind == ShotKind::Soulshot ? "정탄" : kind == ShotKind::Spiritshot ? "마탄" : "축마";
}

ShotProfit shotProfit(const Shot& shot, const ShotPrices& prices)
{
    const double batchCost = prices.crystal * shot.crystalsPerBatch + prices.ore * shot.orePerBatch;
    // A batch of 300 shots that costs 1,000 gives 3.33 a shot; sold at 5, each earns 1.67. At 50
    // MP a batch that is 10.02 per MP and 76,152 an hour. Once a figure is null, those after it
    // stay null.
    ShotProfit profit{.cost = shownFigure(batchCost / shot.shotsPerBatch, 2)};
    if (!profit.cost.isNull())
        profit.perShot = shownFigure(prices.sale - profit.cost.value(), 2);
    // The number of batches cancels out, so this holds for any MP pool.
    if (!profit.perShot.isNull())
        profit.perMp = shownFigure(shot.shotsPerBatch * profit.perShot.value() / shot.mpPerBatch, 2);
    if (!profit.perMp.isNull())
        profit.perHour = shownFigure(profit.perMp.value() * MpPerHour, 0);
    return profit;
}

int batchesFromMp(const Shot& shot, double pool)
{
    // A pool beyond the 32-bit range, or one that is not a number, gives 0 batches.
    const bool fits = std::abs(pool) <= std::numeric_limits<int>::max();
    return fits ? ToInt32(pool) / shot.mpPerBatch : 0;
}

int batchesFromCrystals(const Shot& shot, int crystals)
{
    // A remainder too small for a batch is dropped. The batch size must not be 0.
    return crystals / shot.crystalsPerBatch;
}

int batchesForShots(const Shot& shot, int wanted)
{
    // Rounds up: at 100 shots a batch, 101 wanted take 2 batches, and so do 200.
    return wanted / shot.shotsPerBatch + (wanted % shot.shotsPerBatch > 0 ? 1 : 0);
}

qint64 shotsInBatches(const Shot& shot, qint64 batches)
{
    return batches * shot.shotsPerBatch;
}

ShotRun shotRun(const Shot& shot, qint64 batches, const ShotPrices& prices)
{
    const qint64 crystals = batches * shot.crystalsPerBatch;
    const qint64 ore = batches * shot.orePerBatch;
    return {
        .shots = shotsInBatches(shot, batches),
        .crystals = crystals,
        .ore = ore,
        .mp = batches * shot.mpPerBatch,
        .crystalCost = RoundAsShown(static_cast<double>(crystals) * prices.crystal),
        .oreCost = RoundAsShown(static_cast<double>(ore) * prices.ore),
    };
}
