#pragma once

#include "data/NpcServices.h"
#include "ui/npc/Counter.h"

namespace npc {

/// A gatekeeper's destinations, and the return items that dimension diamonds buy.
class Gatekeeper {
public:
    explicit Gatekeeper(Counter& counter);

    void show();

private:
    void ShowTeleports(TeleportKind kind);
    void lblGateKeeper2_Click();
    void fgrd4_Click();
    void turnTo(Grid* list);

    Counter& m_counter;
    Grid* fgrd4;
    Grid* fgrd7;
    Label* lblGateKeeper1;
    Label* lblGateKeeper2;
    Label* lblGateKeeper3;
};

} // namespace npc
