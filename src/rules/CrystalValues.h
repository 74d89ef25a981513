#pragma once

#include <QString>

#include <optional>
#include <vector>

/// Unit prices from `start` towards `end`, which is a bound and need not be reached.
struct PriceRange {
    int start = 1;
    int end = 2;
    int step = 1;

    /// Reads "start*end*step", where a field that is no number is 0. Nothing when a field exceeds 32 bits.
    static std::optional<PriceRange> parse(const QString& text);
};

struct CrystalValue {
    qint64 unitPrice;
    qint64 value;
};

/// What that many crystals are worth at each price of the range: one row for a step of 0, at most 1,000.
std::vector<CrystalValue> crystalValues(int crystals, PriceRange range);
