#include "rules/Workbench.h"

#include "rules/Crafting.h"
#include "text/Strings.h"

#include <algorithm>

namespace {

using Lines = std::vector<Workbench::Line>;

Lines oneLineEach(const Lines& lines)
{
    Lines merged;
    for (const auto& line : lines) {
        const auto same = std::ranges::find_if(
            merged, [&](const auto& seen) { return CompareText(seen.name, line.name) == 0; });
        if (same == merged.end())
            merged.push_back(line);
        else
            same->need += line.need;
    }
    return merged;
}

} // namespace

int holdingAfter(double held, double addition)
{
    return std::max(0, ToInt32(held + addition));
}

qint64 Workbench::craftable() const
{
    std::vector<StockLine> stock;
    for (const Line& line : oneLineEach(lines))
        stock.push_back({line.need, line.held});
    return craftableUnits(stock, unitsFrom(1));
}

bool Workbench::allows(double crafts) const
{
    return unitsFrom(crafts) <= static_cast<double>(craftable());
}

std::vector<Workbench::Quantity> Workbench::shortages(double crafts) const
{
    std::vector<Quantity> missing;
    for (const Line& line : oneLineEach(lines)) {
        if (line.held < line.needFor(crafts))
            missing.push_back({line.name, line.needFor(crafts) - line.held});
    }
    return missing;
}

double Workbench::shortageToDismantle(double crafts) const
{
    return std::max(0.0, unitsFrom(crafts) - held);
}

std::vector<Workbench::Quantity> Workbench::holdingsAfter(double crafts) const
{
    // To a craft, its product is a material of which it needs a negative amount.
    Lines all = lines;
    all.push_back({product, -unitsPerCraft, held});

    std::vector<Quantity> after;
    for (const Line& line : oneLineEach(all))
        after.push_back({line.name, static_cast<double>(holdingAfter(line.held, -line.needFor(crafts)))});
    return after;
}
