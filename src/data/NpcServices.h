#pragma once

// What smiths work on, and where gatekeepers lead.

#include "data/Items.h"

/// The weapons whose soul-crystal stage is one of `lowest` to `highest`, in stored order.
std::vector<Item> weaponsOfStages(const GameFile& game, int lowest, int highest);
/// The C- and D-grade weapons, in stored order.
std::vector<Item> exchangeableWeapons(const GameFile& game);
/// By grade and name.
std::vector<Item> sealedItems(const GameFile& game);

enum TeleportKind { OrdinaryTeleport = 1, NobleTeleport = 3 };

/// A row of `Teleport`.
struct Teleport {
    QString destination;
    Number price;
};

/// In stored order.
std::vector<Teleport> teleportsOf(const GameFile& game, const QString& gatekeeper, TeleportKind kind);
