#pragma once

// The terms on which Mammon's smith exchanges C- and D-grade weapons. Dual swords go only for dual swords.

#include <optional>

struct WeaponTier {
    int grade;
    int crystals;

    bool operator==(const WeaponTier&) const = default;
};

/// What is handed over for a weapon one tier higher.
struct ExchangeStep {
    WeaponTier given;
    int ancientAdena;
};

/// Nothing for the lowest tier, and for one that the ladder passes over.
std::optional<ExchangeStep> exchangeUpTo(WeaponTier wanted, bool isDualSword);

/// Whether the weapons of a tier can be swapped for one another.
bool exchangesWithinTier(WeaponTier tier);
