#pragma once

// The only writes to the game file. A converted file has no key that numbers itself, so a new row is given
// the one after the highest.

#include "data/GameFile.h"

/// A column of `Items` and the value to store in it.
struct ItemValue {
    const char* column;
    Value value;
};
using ItemValues = std::vector<ItemValue>;

/// Every column of an item, untyped.
std::optional<Record> itemRecord(const GameFile& game, int codeNo);

void addItem(GameFile& game, const ItemValues& values);
/// These three change the first row that matches, and throw NoCurrentRecord when none does.
void updateItem(GameFile& game, int codeNo, const ItemValues& values);
void updateItemNamed(GameFile& game, const QString& name, const ItemValues& values);
void deleteItem(GameFile& game, int codeNo);

/// Gives every monster that drops something but has no `MonsterLoc` row one, at the level of its first drop,
/// and a `Monsters` row unless it has one at that level.
void backFillMonsters(GameFile& game);
