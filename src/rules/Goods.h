#pragma once

// The names under which fixed goods are priced and held.

#include "rules/Grades.h"
#include "text/Number.h"

#include <QStringList>

#include <array>

enum Ore { SoulshotOre = 1, SpiritshotOre };

inline QString oreName(int ore)
{
    return ore == SoulshotOre ? "정령석" : "마정석";
}

inline QString crystalName(int grade)
{
    return "결정체-" + gradeLetter(grade) + "그레이드";
}

inline QString gemstoneName(int grade)
{
    return "젬스톤-" + gradeLetter(grade) + "그레이드";
}

inline constexpr std::array SoulCrystalColours{"붉은집혼석", "초록집혼석", "푸른집혼석"};
inline constexpr int SoulCrystalStages = 13;

inline QString soulCrystalName(const QString& colour, int stage)
{
    return colour + QString::number(stage);
}

/// The crystals, ores, gemstones and soul crystals. Start-up reads each one's price as a 32-bit number.
const QStringList& baseGoods();

/// Each success-rate variant of a recipe has a scroll of its own: "레시피-장검(60%)".
inline QString scrollName(const QString& name, Number success)
{
    return name + "(" + success.text() + "%)";
}
