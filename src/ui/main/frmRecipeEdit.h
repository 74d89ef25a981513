#pragma once

#include "ui/common/Window.h"

class Grid;
class Label;

/// The lines of one recipe as they are stored.
class frmRecipeEdit : public Window {
public:
    frmRecipeEdit();

    /// Read once, when the window loads.
    int iRecipeNo = 0;
    Label* lblTitle;

private:
    void Form_Load() override;

    Grid* fgrd;
};
