/*
 * Tabulates what a number of crystals is worth over a typed range of unit prices, calculating in
 * 64 bits.
 */
#include "rules/CrystalValues.h"

#include "text/Error.h"
#include "text/Number.h"
#include "text/Strings.h"

std::optional<PriceRange> PriceRange::parse(const QString& text)
{
    const auto field = [&](int n) { return ToInt32(LeadingNumber(GetField(text, "*", n))); };
    try {
        return PriceRange{field(1), field(2), field(3)};
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::vector<CrystalValue> crystalValues(int crystals, PriceRange range)
{
    constexpr size_t MostRows = 1000;
    if (range.step == 0)
        return {{range.start, qint64{range.start} * crystals}};

    std::vector<CrystalValue> rows;
    // A 64-bit price can step past an `end` near the `int` limit without overflowing. The range
    // 5*1*-2 gives 5, 3 and 1, and a step that leads away from `end` gives no rows.
    for (qint64 price = range.start; rows.size() < MostRows; price += range.step) {
        if (range.step > 0 ? price > range.end : price < range.end)
            break;
        rows.push_back({price, price * crystals});
    }
    return rows;
}
