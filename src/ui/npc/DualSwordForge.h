#pragma once

#include "ui/npc/Counter.h"

namespace npc {

/// The dual swords that a smith makes, and what each takes.
class DualSwordForge {
public:
    explicit DualSwordForge(Counter& counter);

    /// Shows the link and the list.
    void show();

private:
    void lblDialSmith1_Click();
    void ShowDualSwordList();
    void ShowDualSwordCard(const QString& name);

    Counter& m_counter;
    Grid* fgrd3;
    Label* lblDialSmith1;
};

} // namespace npc
