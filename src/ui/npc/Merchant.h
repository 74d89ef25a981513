#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// A merchant's goods at taxed prices, in one sale window or two.
class Merchant {
public:
    explicit Merchant(Counter& counter);

    void show();
    Grid* list() const { return fgrd; }

private:
    void SetMerchantDialogue();
    void ShowMerchantGoods(int window);
    void fgrd_Click();

    Counter& m_counter;
    Grid* fgrd;
    Label* lblDialogue1;
    Label* lblDialogue2;
};

} // namespace npc
