#pragma once

#include "ui/common/Window.h"

namespace prices {
class BasePricePage;
class RecipeListPage;
class SoulCrystalPage;
} // namespace prices

/// Where the user keeps this server's market prices up to date.
class frmItemCurrency : public Window {
public:
    frmItemCurrency();

private:
    void Form_Load() override;
    void Form_Unload() override;
    void widenBy(int extra);

    prices::BasePricePage* m_baseMaterials;
    prices::RecipeListPage* m_recipes;
    prices::SoulCrystalPage* m_soulCrystals;
};
