#pragma once

#include "data/Items.h"
#include "data/PriceFile.h"
#include "ui/recipes/RecipePages.h"

#include <QTabWidget>

namespace hub {

class CrystalTable;
class ItemCard;
class MonstersPage;
class SameGradePage;
class SellersPage;
class SoulOrePage;

/// Everything that the main window shows of one item: its card, its crystal values and the six tabs.
class ItemSheet : public QWidget {
    Q_OBJECT

public:
    explicit ItemSheet(QWidget* parent);

    /// Refills the whole sheet. A failure on the way leaves it empty, never half of one item and half of
    /// another.
    void select(int codeNo);
    void clear();
    /// Until the next selection.
    void disableBasket() { m_recipes.disableBasket(); }
    const std::optional<Item>& item() const { return m_item; }

signals:
    void itemChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPage(QWidget* page, const QString& caption);
    void fill(const GameFile& game, PriceFile& prices, const Item& item);

    ItemCard* pic1;
    CrystalTable* fgrdCr;
    QTabWidget* tabMain;
    recipes::RecipePages m_recipes;
    MonstersPage* m_monsters;
    SoulOrePage* m_soulOre;
    SellersPage* m_sellers;
    SameGradePage* m_sameGrade;

    std::optional<Item> m_item;
};

} // namespace hub
