#pragma once

#include "ui/controls/Controls.h"

#include <functional>
#include <map>

class Grid;

namespace prices {

/// The price window's page "집혼석": the 39 soul-crystal prices, and what each stage costs with its
/// gemstones.
class SoulCrystalPage : public QWidget {
public:
    SoulCrystalPage();

    void LoadSoulCrystalPrices();
    void CalcStageCosts();

    /// Told how many pixels wider than designed long amounts have made the page.
    std::function<void(int extra)> widened;

private:
    void InitSoulCrystalGrid();
    void alignFrames();
    void cmdSaveO_Click();

    Grid* fgrdO;
    /// Around the crystal prices, the gemstones and the stage costs.
    std::array<QGroupBox*, 3> m_frames{};
    std::array<QWidget*, 2> m_bars{};
    /// By grade code.
    std::map<int, Label*> m_gemstoneCaptions;
    std::map<int, Label*> m_gemstonePrices;
    bool m_loaded = false;
};

} // namespace prices
