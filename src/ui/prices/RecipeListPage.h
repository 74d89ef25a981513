#pragma once

#include "app/UserSettings.h"
#include "ui/prices/EntryList.h"

namespace prices {

/// The page "레시피" of either window: recipe scrolls by grade, kind and skill level.
class RecipeListPage : public QWidget {
public:
    struct Design {
        EntryList::Design list;
        WholeSetting grade;
        WholeSetting type;
        WholeSetting level;
        /// In twips.
        int width;
        int buttonTop;
    };

    explicit RecipeListPage(const Design& design);

    void restoreFilters();
    void rememberFilters() const;

private:
    void ListRecipes();
    void cmdApply_Click();

    Design m_design;
    QComboBox* cboGrade;
    QComboBox* cboType;
    QComboBox* cboLevel;
    EntryList* fgrdRecipe;
    ProgressBar* ProgBar2;
    ProgressBar* ProgBar;
};

} // namespace prices
