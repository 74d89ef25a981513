#pragma once

#include "data/Items.h"

#include <QScrollArea>

namespace hub {

/// What each of a weapon's three soul-crystal abilities does, and what giving it takes.
class SoulOrePage : public QScrollArea {
public:
    SoulOrePage();

    /// The panel of an ability that the game data lacks stays empty.
    void ShowSoulOreCosts(const GameFile& game, const Item& item);
    void clear();

private:
    class AbilityPanel;

    void arrange();

    /// Red, green and blue.
    std::array<AbilityPanel*, 3> m_panels{};
};

} // namespace hub
