#pragma once

#include "ui/common/Window.h"

class Grid;
class Label;

/// The asset report: what the user's holdings on this server are worth at the stored prices.
class frmProperty : public Window {
public:
    frmProperty();

private:
    void Form_Load() override;
    void SetGrid();
    void cmdRefresh_Click();
    void LoadHoldings();
    void resizeEvent(QResizeEvent* event) override;

    Label* lblTotal;
    Grid* fgrd;
};
