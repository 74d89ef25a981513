#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// The sealed items, and what Mammon's smith asks to unseal each.
class Unsealing {
public:
    explicit Unsealing(Counter& counter);

    void showLink() { lblDialSmith5->show(); }

private:
    void lblDialSmith5_Click();
    void fgrd12_Click();

    Counter& m_counter;
    Grid* fgrd12;
    Label* lblDialSmith5;
};

} // namespace npc
