#pragma once

// What shots cost to make and what they earn. Each step works on the figure before it as that is shown,
// rounded, so that a row can be checked by hand.

#include "rules/Goods.h"
#include "text/Number.h"

enum class ShotKind { Soulshot, Spiritshot, Blessed };

/// One product and its batch, which is one production run.
struct Shot {
    int grade;
    ShotKind kind;
    int crystalsPerBatch;
    int orePerBatch;
    int shotsPerBatch;
    int mpPerBatch;
    int defaultSalePrice;

    QString kindName() const;
    /// The name under which its sale price is stored: "S정탄".
    QString priceName() const { return gradeLetter(grade) + kindName(); }
    Ore ore() const { return kind == ShotKind::Soulshot ? SoulshotOre : SpiritshotOre; }
};

inline constexpr std::array<Shot, 15> Shots{{
    {GradeS, ShotKind::Soulshot, 1, 40, 350, 150, 170},
    {GradeS, ShotKind::Spiritshot, 1, 15, 200, 300, 190},
    {GradeS, ShotKind::Blessed, 2, 50, 200, 300, 420},
    {GradeA, ShotKind::Soulshot, 1, 36, 300, 120, 102},
    {GradeA, ShotKind::Spiritshot, 1, 22, 200, 240, 155},
    {GradeA, ShotKind::Blessed, 2, 70, 200, 240, 370},
    {GradeB, ShotKind::Soulshot, 1, 54, 450, 100, 55},
    {GradeB, ShotKind::Spiritshot, 1, 15, 150, 180, 145},
    {GradeB, ShotKind::Blessed, 2, 16, 100, 180, 280},
    {GradeC, ShotKind::Soulshot, 1, 15, 476, 70, 17},
    {GradeC, ShotKind::Spiritshot, 1, 10, 200, 120, 45},
    {GradeC, ShotKind::Blessed, 2, 30, 200, 120, 105},
    {GradeD, ShotKind::Soulshot, 1, 3, 156, 40, 12},
    {GradeD, ShotKind::Spiritshot, 1, 3, 100, 60, 25},
    {GradeD, ShotKind::Blessed, 2, 8, 100, 60, 55},
}};

/// The prices of one crystal of a shot's grade, one of its ore and one shot.
struct ShotPrices {
    double crystal = 0;
    double ore = 0;
    double sale = 0;
};

/// A figure that is not finite is Null, and so are those that follow from it.
struct ShotProfit {
    Number cost;
    Number perShot;
    Number perMp;
    Number perHour;
};

ShotProfit shotProfit(const Shot& shot, const ShotPrices& prices);

/// The whole batches that an MP pool pays for. A pool beyond 32 bits counts as none.
int batchesFromMp(const Shot& shot, double pool);
/// Crystals that do not fill a batch are left over.
int batchesFromCrystals(const Shot& shot, int crystals);
/// The fewest batches that yield at least that many shots.
int batchesForShots(const Shot& shot, int wanted);

/// What a number of batches takes and yields.
struct ShotRun {
    qint64 shots = 0;
    qint64 crystals = 0;
    qint64 ore = 0;
    qint64 mp = 0;
    double crystalCost = 0;
    double oreCost = 0;

    double cost() const { return crystalCost + oreCost; }
    double profitAt(double salePrice) const { return static_cast<double>(shots) * salePrice - cost(); }
};

qint64 shotsInBatches(const Shot& shot, qint64 batches);
/// Throws Overflow for a cost that is not finite.
ShotRun shotRun(const Shot& shot, qint64 batches, const ShotPrices& prices);
