/*
 * Lists the success rates for a grade and sums a recipe's lines into a cost that may be unknown.
 */
#include "rules/PrimeCost.h"

#include "rules/Grades.h"
#include "text/Error.h"

std::vector<int> craftingRates(int grade, const QString& kind)
{
    const bool isJewellery = kind == u"목걸이" || kind == u"귀걸이" || kind == u"반지";
    std::vector<int> rates;
    // Codes grow from S to D, so this means B or better. Grade B passes both checks: its jewellery
    // gets 70 and 100.
    if (grade <= GradeB)
        rates.push_back(isJewellery ? 70 : 60);
    if (grade >= GradeB)
        rates.push_back(100);
    return rates;
}

PrimeCost PrimeCost::of(std::span<const CostLine> lines)
{
    if (lines.empty())
        return {};
    try {
        const WholeCost cost = wholeCost(lines);
        return {cost.adena, cost.lacksPrice};
    } catch (const Error&) {
        // One absurd price must not end the costing of a whole list.
        return {};
    }
}

Number PrimeCost::perCrystal(double crystals) const
{
    return adena ? costOfOne(static_cast<double>(*adena), crystals) : Number();
}
