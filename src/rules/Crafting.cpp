/*
 * Prices lists of materials and works out how many crafts the stock allows. Totals come in an
 * exact form and in forms that round each line before adding, and these can differ: two subtotals
 * of 0.4 make 0.8 exactly but 0 when rounded first.
 */
#include "rules/Crafting.h"

#include "text/Amount.h"

#include <algorithm>
#include <optional>

namespace {

qint64 excess(double amount, double over)
{
    // Rounds both sides before subtracting: 2.6 over 2.4 is 3 - 2 = 1.
    return ToInt64(std::max(0.0, static_cast<double>(ToInt64(amount)) - static_cast<double>(ToInt64(over))));
}

} // namespace

double totalCost(std::span<const CostLine> lines)
{
    double total = 0;
    for (const CostLine& line : lines)
        total += line.subtotal();
    return total;
}

double totalOfRoundedSubtotals(std::span<const CostLine> lines)
{
    double total = 0;
    for (const CostLine& line : lines)
        total += RoundAsShown(line.subtotal());
    return total;
}

Number costOfOne(double cost, double count)
{
    return count != 0 ? Number(cost / count) : Number();
}

qint64 sumOfWholeAmounts(std::span<const double> amounts)
{
    double sum = 0;
    for (const double amount : amounts)
        sum += static_cast<double>(ToInt64(amount));
    return ToInt64(sum);
}

WholeCost wholeCost(std::span<const CostLine> lines)
{
    std::vector<double> subtotals;
    std::ranges::transform(lines, std::back_inserter(subtotals), &CostLine::subtotal);
    // The test is on the rounded subtotal, so 0.4 also sets the flag.
    return {sumOfWholeAmounts(subtotals),
            std::ranges::any_of(subtotals, [](double subtotal) { return ToInt64(subtotal) == 0; })};
}

qint64 StockLine::shortage() const
{
    return excess(need, held);
}

qint64 StockLine::leftAfterCraft() const
{
    return excess(held, need);
}

qint64 craftableUnits(std::span<const StockLine> lines, double unitsPerCraft)
{
    std::optional<qint64> fewest;
    for (const StockLine& line : lines) {
        const qint64 need = ToInt64(line.need);
        // Also skips needs that round to 0, such as 0.4, which would otherwise divide by zero
        // below.
        if (need == 0)
            continue;
        if (line.held < line.need)
            return 0;
        // The scarcest material decides: 7 held for 3 and 9 held for 2 allow 2 and 4 crafts, so 2,
        // or 40 units at 20 a craft.
        const qint64 crafts = ToInt64(line.held) / need;
        fewest = std::min(crafts, fewest.value_or(crafts));
    }
    return ToInt64(static_cast<double>(fewest.value_or(0)) * unitsPerCraft);
}
