#pragma once

class GameFile;
class PriceFile;
class QWidget;
struct Item;

namespace recipes {

class CostPage;
class HoldingsPage;

/// The item sheet's two recipe pages. Whoever makes them gives both widgets a parent, which then owns them.
class RecipePages {
public:
    RecipePages();

    QWidget* costPage() const;
    QWidget* holdingsPage() const;

    /// Shows an item's recipe, inside the caller's operation. `prices` is writable, since the holdings table
    /// is created on first use.
    void load(const GameFile& game, PriceFile& prices, const Item& item);
    void clear();
    /// Until the next `load`.
    void disableBasket();

private:
    CostPage* m_cost;
    HoldingsPage* m_holdings;
};

} // namespace recipes
