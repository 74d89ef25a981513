#pragma once

#include "ui/common/Window.h"

class Grid;

/// For each grade, the range of crystal prices that the main window's crystal value table lists.
class frmOptions : public Window {
public:
    frmOptions();

private:
    void Form_Load() override;
    void SetGrid();
    void cmdApply_Click();
    /// The first thing wrong with the ranges; empty when they can be saved.
    QString firstComplaint() const;
    double amount(int grade, int column) const;

    Grid* fgrd;
};
