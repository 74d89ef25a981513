#pragma once

#include "text/Number.h"

#include <cmath>

/// The price raised by that many percent, rounded down.
inline double taxedPrice(double basePrice, double percent)
{
    // Multiplying first keeps it exact: 100 * 1.15 falls just short of 115.
    return std::floor(basePrice * (100 + percent) / 100);
}

/// What a merchant asks, rounded down. The base price and both percentages count as whole numbers.
inline double merchantPrice(Number basePrice, Number castleTax, Number surcharge)
{
    const auto whole = [](Number number) { return static_cast<double>(ToInt64(number.value())); };
    return taxedPrice(whole(basePrice), whole(castleTax) + whole(surcharge));
}
