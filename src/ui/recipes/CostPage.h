#pragma once

#include "ui/recipes/RecipePage.h"

namespace recipes {

/// The page "원가계산": what the recipe costs at this server's prices.
class CostPage : public RecipePage {
public:
    CostPage();

    void clear() override;
    /// Writes the total as it stands, divided by the item's crystals, on `cmdSets`.
    void showCostPerCrystal();
    void enableBasket(bool enabled);

private:
    void recompute() override;
    void cmdSave_Click();
    void cmdRecipe_Click();
    void AddToBasket();

    QPushButton* cmdSets;
    QPushButton* cmdRecipe;
    QLineEdit* txtTotal;
};

} // namespace recipes
