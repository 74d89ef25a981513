#pragma once

#include "ui/recipes/RecipePage.h"

namespace recipes {

/// The page "레시피북": the user's stock set against the recipe, and crafting from it.
class HoldingsPage : public RecipePage {
public:
    HoldingsPage();

    void clear() override;

private:
    void recompute() override;
    qint64 craftableCount() const;
    void cmdSaveM_Click();
    bool holdsNoFigure(int row) const;
    void cmdMake_Click();
    void RefreshHoldings();

    QPushButton* cmdMake;
    Label* lblMyItem;
};

} // namespace recipes
