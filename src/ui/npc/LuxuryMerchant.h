#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// The two merchants who take crystals, and what those are worth on this server.
class LuxuryMerchant {
public:
    explicit LuxuryMerchant(Counter& counter);

    void show();
    Grid* list() const { return fgrd2; }

private:
    void ShowLuxuryGoods();
    void ShowLuxuryCard(const QString& name);

    Counter& m_counter;
    Grid* fgrd2;
};

} // namespace npc
