#pragma once

#include "rules/Goods.h"
#include "ui/controls/Controls.h"

namespace calculators {

/// The crystal and ore prices of a shot calculator, with their save.
class ShotPriceFrame : public QGroupBox {
public:
    explicit ShotPriceFrame(QWidget* parent);

    void showCachedPrices();
    /// As typed, saved or not.
    double crystalPrice(int grade) const;
    double orePrice(Ore ore) const;

private:
    struct PriceBox {
        QString priceName;
        QLineEdit* box;
        int* cached;
        std::string_view pattern;
        /// The cache held 0, which it also does for a price that could not be read.
        bool openedAtZero = false;

        bool isUnknown() const { return openedAtZero && !box->isModified() && box->text() == "0"; }
    };

    QLineEdit* addBox(const QString& name, const QString& caption, int top);
    void Command3_Click();

    /// The crystals from S to D, then the two ores.
    std::vector<PriceBox> m_boxes;
};

} // namespace calculators
