#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// What the Olympiad manager gives for Noblesse gate passes.
class Olympiad {
public:
    explicit Olympiad(Counter& counter);

    void show() { m_counter.showLists({fgrd8}); }

private:
    void fgrd8_Click();

    Counter& m_counter;
    Grid* fgrd8;
};

} // namespace npc
