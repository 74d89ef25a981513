#include "rules/PrimeCost.h"

#include "rules/Grades.h"
#include "text/Error.h"

std::vector<int> craftingRates(int grade, const QString& kind)
{
    const bool isJewellery = kind == u"목걸이" || kind == u"귀걸이" || kind == u"반지";
    std::vector<int> rates;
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
        double total = 0;
        bool incomplete = false;
        for (const CostLine& line : lines) {
            const qint64 cost = ToInt64(line.subtotal());
            incomplete |= cost == 0;
            total += static_cast<double>(cost);
        }
        return {ToInt64(total), incomplete};
    } catch (const Error&) {
        // One absurd price must not end the costing of a whole list.
        return {};
    }
}

Number PrimeCost::perCrystal(double crystals) const
{
    return adena && crystals != 0 ? Number(static_cast<double>(*adena) / crystals) : Number();
}
