#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// The crops of the manors, in a table that takes the info panel's room too.
class Manor {
public:
    explicit Manor(Counter& counter);

    void ShowManorCrops();

private:
    Counter& m_counter;
    Grid* fgrd9;
};

} // namespace npc
