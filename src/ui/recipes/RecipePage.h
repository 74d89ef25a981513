#pragma once

#include "data/Items.h"
#include "rules/RecipeBlocks.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

namespace recipes {

/// What the two recipe pages share: the panel with the recipe's facts and its variant buttons, and the grid
/// that shows one block of its lines.
class RecipePage : public QWidget {
public:
    /// Shows the second block of a recipe that has two.
    void showRecipe(const Item& item, RecipeBlocks blocks);
    /// As before the first selection: no lines and no figures.
    virtual void clear();

protected:
    enum Column { Order, Name, Amount, Value, Result };

    struct Design {
        int index;
        /// Ends the names of the panel's labels and option buttons.
        QString suffix;
        QString panelName;
        QString gridName;
        QString valueHeader;
        QString resultHeader;
        Number MaterialLine::*value;
    };

    explicit RecipePage(Design design);

    /// Lays the page out, with its own controls below the grid.
    void setFooter(QLayout* footer);
    /// Fills the `Result` column and the page's outcome from the cells as they are shown.
    virtual void recompute() = 0;
    /// Redraws the chosen block from `fg`, dropping whatever was typed.
    void showBlock();

    const Item& item() const { return m_item; }
    const std::vector<MaterialLine>& chosenBlock() const;
    QString successText() const { return lblSkillSuccess->text(); }
    double unitsPerCraft() const;
    std::vector<int> namedRows() const;
    QString nameAt(int row) const;
    double amountAt(int row, Column column) const;

    RecipeBlocks fg;
    Grid* m_grid = nullptr;

private:
    void addPanel();
    void addGrid();
    void setRecipe(const Item& item, RecipeBlocks blocks);
    void copyBlock();
    void cmdRecipeTree_Click() const;
    Label* addLabel(const QString& name, const QString& caption = {});

    Design m_design;
    Item m_item;
    Panel* m_panel = nullptr;
    Label* lblSkillLevel = nullptr;
    Label* lblSkillSuccess = nullptr;
    Label* lblSkillMP = nullptr;
    Label* lblSkillProduce = nullptr;
    Label* lblSkillSee = nullptr;
    OptionButton* m_firstOption = nullptr;
    OptionButton* m_secondOption = nullptr;
};

} // namespace recipes
