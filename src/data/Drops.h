#pragma once

#include "data/GameFile.h"

#include <QStringList>

/// A row of `MonsterItem`: one thing that a monster of one level yields.
struct Drop {
    enum Kind { Dropped = 1, Spoiled };

    QString monster;
    Number level;
    /// A `Kind`, in sound data.
    Number kind;
    QString item;
};

/// The rows whose item is one of the names, in stored order.
std::vector<Drop> dropsNamed(const GameFile& game, const QStringList& names);
/// The rows whose item contains the text, which has no wildcards, in stored order.
std::vector<Drop> dropsContaining(const GameFile& game, const QString& text);
/// What monsters of that name yield, at one level or at any, in stored order.
std::vector<Drop> dropsOfMonster(const GameFile& game, const QString& name, Number level = {});
