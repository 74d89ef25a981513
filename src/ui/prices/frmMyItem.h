#pragma once

#include "ui/common/Window.h"

namespace prices {
class BaseHoldingsPage;
class RecipeListPage;
} // namespace prices

/// Where the user records what they hold on this server, by additions and by crafting.
class frmMyItem : public Window {
public:
    frmMyItem();

private:
    void Form_Load() override;
    void Form_Unload() override;

    prices::BaseHoldingsPage* m_baseMaterials;
    prices::RecipeListPage* m_recipes;
};
