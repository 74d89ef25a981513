#pragma once

#include "data/GameFile.h"

/// A row of `SetItems`: one part of one success-rate variant of a set.
struct SetPart {
    QString set;
    Number success;
    /// "S" to "D" or "무급", in sound data.
    QString grade;
    /// The position, 1 to 6 in sound data.
    Number sort;
    QString item;
    QString comments;
    /// Whether the set's bonus takes this part.
    bool completesSet = false;
    bool otherLayout = false;
};

/// The first part of every set, which stands for it; by name and rate.
std::vector<SetPart> setHeads(const GameFile& game);
/// The parts of all sets, in stored order.
std::vector<SetPart> allSetParts(const GameFile& game);
/// The parts of one variant, by position.
std::vector<SetPart> partsOfSet(const GameFile& game, const QString& set, Number success);
