#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// What a guild member offers besides a merchant's goods: tokens for fish, and skills for tokens.
class FishingGuild {
public:
    FishingGuild(Counter& counter, Grid* goods);

    void showLinks();

private:
    void lblFishing1_Click();
    void lblFishing2_Click();
    void lblFishing3_Click();
    void showTable();
    void fgrd6_Click();

    Counter& m_counter;
    Grid* m_goods;
    Grid* fgrd6;
    std::array<Label*, 3> m_links{};
    bool m_showsSkills = false;
};

} // namespace npc
