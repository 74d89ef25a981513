#pragma once

#include "data/GameFile.h"

#include <QStringList>

#include <array>

/// A row of `Items`, less the columns that only the item editor shows. Codes are whole numbers, 0 for Null.
struct Item {
    int codeNo = 0;
    QString name;
    int grade = 0;
    QString type;
    QString type1;
    QString type2;
    int hands = 0;

    int recipe = 0;
    Number mpRecipe;
    Number skillLevel;
    Number produce;

    Number attackP;
    Number attackM;
    Number defence;
    Number mpDown;
    Number mpUp;
    Number soulshots;
    Number spiritshots;
    Number crystal;
    Number weight;
    Number price1;
    Number unSeal;

    int soulOre = 0;
    /// The abilities that a red, a green and a blue soul crystal give.
    std::array<QString, 3> abilities;
    QString notes;

    bool isWeapon() const { return type == u"무기"; }
    bool isArmour() const { return type == u"방어구"; }
    bool isAccessory() const { return type == u"액세서리"; }
    bool isDualSword() const { return type1 == u"이도류"; }
    bool hasRecipe() const { return recipe > 0; }
};

/// Types a row of `SELECT * FROM Items`.
Item readItem(const Record& row);

std::optional<Item> itemByCode(const GameFile& game, int codeNo);
std::optional<Item> itemByName(const GameFile& game, const QString& name);

/// The weapons of that grade that yield exactly that many crystals, dual swords or all others, by name.
std::vector<Item> weaponsOfTier(const GameFile& game, int grade, double crystal, bool dualSwords);

/// The items of that grade that have a recipe, in stored order.
std::vector<Item> craftableItemsOfGrade(const GameFile& game, int grade);

struct ItemFilter {
    /// Matched anywhere in the name, as a `SearchPattern`.
    QString typed;
    bool craftableOnly = false;
    std::optional<QString> type;
    std::optional<bool> dualSwords;
    std::optional<int> grade;
    /// Any of these values of `Type1`; none means no condition.
    QStringList categories;
};

struct ItemHeading {
    int codeNo = 0;
    QString name;
    QString type1;
};

/// The named items that pass the filter, in stored order.
std::vector<ItemHeading> searchItems(const GameFile& game, const ItemFilter& filter);
