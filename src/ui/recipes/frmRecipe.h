#pragma once

#include "rules/Basket.h"
#include "ui/common/Window.h"

class Grid;
class QLineEdit;

/// The basket: several recipes with their materials summed. Its content ends with the window.
class frmRecipe : public Window {
public:
    frmRecipe();

    void addEntry(const QString& itemName, const QString& rate, std::span<const Basket::Line> lines);
    /// Rebuilds the material list, dropping whatever was typed into it, and selects the last entry.
    void ListRedraw();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load() override;
    void SetGrid();
    void showHoldings();
    void cmdCalc_Click();
    void cmdDelete_Click();

    Basket fgrd;
    Grid* fgrdList;
    Grid* fgrdPrice;
    QPushButton* cmdDelete;
    QPushButton* cmdExit;
    QPushButton* cmdCalc;
    QLineEdit* txtTotal;
};
