#pragma once

#include "text/Number.h"

#include <cmath>

/// What a merchant asks, rounded down. The base price and both percentages count as whole numbers.
inline double merchantPrice(Number basePrice, Number castleTax, Number surcharge)
{
    const auto whole = [](Number number) { return static_cast<double>(ToInt64(number.value())); };
    // Multiplying first keeps it exact: 100 * 1.15 falls just short of 115.
    return std::floor(whole(basePrice) * (100 + whole(castleTax) + whole(surcharge)) / 100);
}
