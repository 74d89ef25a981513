#pragma once

#include "rules/Workbench.h"
#include "ui/controls/Grid.h"

namespace prices {

/// The simulator's black log: losses and shortages in white, gains in bold yellow.
class CraftLog : public Grid {
public:
    /// In twips.
    static constexpr int Width = 3915;

    explicit CraftLog(QWidget* parent);

    // Each tells of one action. For a product that no craft yields, no material is named.
    void crafted(const Workbench& bench, double crafts);
    void craftRefused(const Workbench& bench, double crafts);
    void dismantled(const Workbench& bench, double crafts);
    void dismantlingRefused(const Workbench& bench, double crafts);

private:
    enum Tone { Loss, Gain };

    void addLine(Tone tone, const QString& subject, double count, const char* ending);
    void addMaterials(Tone tone, const Workbench& bench, double crafts, const char* ending);
    void endAction();
};

} // namespace prices
