#pragma once

#include "data/DualSwords.h"
#include "data/Items.h"

/// Where the main window's item card and the NPC window's differ.
struct CardWording {
    /// Of the crystal count, the weight and the MP bonus.
    std::string_view pattern;
    /// What follows the type line, the soulshot count and the crystal count.
    QString afterWeaponType;
    QString afterSoulshots;
    QString afterCrystals;
    /// Stands between the figures of armour or an accessory and its notes, unless it is empty.
    QString beforeNotes;
};

/// The texts of an item card below its title.
struct CardText {
    static constexpr int LineCount = 6;

    QString type;
    /// At most `LineCount`. The item's notes may be the last, and may then run on into the room below.
    QStringList lines;
    /// A weapon's notes, which have a place of their own.
    QString notes;
};

CardText cardText(const GameFile& game, const Item& item, const CardWording& wording);

/// "방어력 : " or "마법저항 : ".
QString defenceCaption(const Item& item);

/// What the sword gains from enchanting; empty when it gains nothing.
QString dualSwordNotes(const DualSword& sword);
