#pragma once

#include "ui/controls/Controls.h"

class Grid;

namespace prices {

/// What a combined material costs to craft at the market prices. Prices corrected here are never stored.
class CostFrame : public QGroupBox {
public:
    explicit CostFrame(QWidget* parent);

    /// `recipe` is 0 for a material without one.
    void showMaterial(const QString& name, int recipe, bool offersTotal);

    /// Receives the total when the user makes it the material's price.
    std::function<void(double)> takeTotal;

private:
    void cmdCalc_Click();

    Grid* fgrdPrice;
    QPushButton* cmdSetCurrency;
    QLineEdit* txtTotal;
};

} // namespace prices
