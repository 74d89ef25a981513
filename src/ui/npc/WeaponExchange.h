#pragma once

#include "rules/ExchangeLadder.h"
#include "ui/npc/Counter.h"

namespace npc {

/// The weapons for which Mammon's smith gives a chosen one: those of the tier below, or of its own.
class WeaponExchange {
public:
    explicit WeaponExchange(Counter& counter);

    void showLinks();
    /// The two lists part at two thirds of the window and end at `bottom`; in pixels.
    void fitHeight(int windowHeight, int bottom);

private:
    enum Mode { Upwards, WithinTier };

    void listWeapons(Mode mode);
    void fgrd10_Click();
    /// These list the candidates for the weapon of the current row, and return what is handed over.
    std::vector<Need> exchangeUpwards(const GameFile& game);
    std::vector<Need> exchangeWithinTier();
    void listCandidates(const Rows& rows);
    Need oneCandidate(const QString& caption) const;
    bool isDualSword() const;
    WeaponTier tier() const;

    Counter& m_counter;
    Grid* fgrd10;
    Grid* fgrd11;
    Label* lblDialSmith3;
    Label* lblDialSmith4;
    Mode m_mode = Upwards;
};

} // namespace npc
