#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// The abilities that a smith gives weapons with soul crystals.
class SpecialAbilities {
public:
    explicit SpecialAbilities(Counter& counter);

    void showLink() { lblDialSmith2->show(); }

private:
    void lblDialSmith2_Click();
    void ShowSpecialAbilityList(int lowestStage, int highestStage);
    void fgrd1_Click();

    Counter& m_counter;
    Grid* fgrd1;
    Label* lblDialSmith2;
};

} // namespace npc
