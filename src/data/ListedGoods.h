#pragma once

// What the game data offers for pricing and holding. Rows without a name are left out, and names come without
// outer blanks, as they are saved.

#include "data/GameFile.h"

/// A row of `MaterialsList`.
struct ListedMaterial {
    QString name;
    QString type1;
    Number storePrice;
};

struct MaterialListFilter {
    const char* type;
    /// Null means every kind of the type.
    const char* type1 = nullptr;
    /// By `Type2` and then by name, instead of in stored order.
    bool byTier = false;
};

std::vector<ListedMaterial> listedMaterials(const GameFile& game, const MaterialListFilter& filter);

/// A row of `RecipeList`: one recipe scroll.
struct ListedRecipe {
    QString name;
    QString type;
    QString grade;
    Number level;
    Number storePrice;
};

/// Null, nothing and 0 mean no condition.
struct RecipeListFilter {
    const char* type = nullptr;
    std::optional<QString> grade;
    int level = 0;
};

/// In stored order.
std::vector<ListedRecipe> listedRecipes(const GameFile& game, const RecipeListFilter& filter);
