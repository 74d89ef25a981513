#pragma once

#include "ui/common/Window.h"

class Label;
class PictureBox;
class Tree;

/// One recipe expanded into all that it takes, beside what the user holds of it. It only reads.
class frmRecipeTree : public Window {
public:
    struct Recipe {
        /// 0 for an item without a recipe.
        int number = 0;
        /// The success rate of the variant, in percent.
        int success = 0;
        int mp = 0;
        QString itemName;
        double skillLevel = 0;
    };

    /// All that an "R" button does: opens the window, or brings it to the front, and builds it anew.
    static void showRecipe(const Recipe& recipe);

    frmRecipeTree();

    /// Empties both trees and leaves the header as it is.
    void ClearScreen();
    /// Builds the header and both trees from the fields below; nothing when `iRecipeNo` is 0.
    void SetScreen();

    int iRecipeNo = 0;
    int iSuccess = 0;
    int iMps = 0;
    QString sName;

private:
    void addLegend();

    PictureBox* Image1;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    Label* Label4;
    Tree* tvTree2;
    Tree* tvTree;
};
