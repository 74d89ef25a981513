#pragma once

#include "data/Shops.h"
#include "ui/npc/Counter.h"

namespace npc {

/// What the priests and Mammon's merchant sell for ancient adena.
class SevenSigns {
public:
    explicit SevenSigns(Counter& counter);

    void ShowSevenSignsGoods(SevenSignsSeller seller);

private:
    void fgrd5_Click();

    Counter& m_counter;
    Grid* fgrd5;
    SevenSignsSeller m_seller = SevenSignsPriests;
};

} // namespace npc
