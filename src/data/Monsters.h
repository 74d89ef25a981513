#pragma once

#include "data/GameFile.h"

#include <QStringList>

/// A row of `Monsters`. One name may occur at several levels.
struct MonsterStats {
    QString name;
    Number level;
    Number hp;
    Number mp;
    QString aggressiveness;
    QString kind;
    QString attribute;
};

/// Throws NoCurrentRecord when there is no such monster.
MonsterStats monsterById(const GameFile& game, int id);
std::optional<MonsterStats> monsterAtLevel(const GameFile& game, const QString& name, int level);

/// Where monsters of that name are found, at one level or at any, in stored order.
QStringList areasOfMonster(const GameFile& game, const QString& name, Number level = {});

struct MonsterHeading {
    int id = 0;
    QString name;
};

/// The monsters whose name holds the `SearchPattern`, in stored order.
std::vector<MonsterHeading> monstersContaining(const GameFile& game, const QString& typed);

/// Conditions on the rows of `MonsterLoc`. One that is Null or absent always holds.
struct MonsterFilter {
    int levelAbove = 0;
    Number levelBelow;
    std::optional<QString> kind;
    std::optional<QString> region;
    std::optional<QString> area;
};

/// The monsters of the filter's kind, at whatever level, that are named by a location that passes the filter;
/// in the order of their first such location. Nothing, as opposed to an empty list, when no location passes.
std::optional<std::vector<MonsterHeading>> monstersLocated(const GameFile& game, const MonsterFilter& filter);
