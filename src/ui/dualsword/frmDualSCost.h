#pragma once

#include "data/DualSwords.h"
#include "rules/DualSwordCost.h"
#include "ui/common/Handlers.h"
#include "ui/common/Window.h"
#include "ui/dualsword/SmithPrices.h"

class Grid;
class Label;
class Tree;

namespace dualsword {
class WeaponPanel;
}

/// What it costs to have a dual sword forged: two weapons, the smith's materials and the chosen smith's fee.
class frmDualSCost : public Window {
public:
    frmDualSCost();

private:
    void Form_Load() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* event) override;
    void InitGrids();
    void FillTree();

    /// Shows the sword in full or, when it cannot be read, nothing of it.
    void tvTree_NodeClick(const QString& key, const ErrorReport& report = ShowDbError);
    ComponentOffer LoadWeaponCost(const QString& weapon) const;
    void showMaterials(const DualSword& sword);
    void showSmiths(const DualSword& sword);

    void clearTotals();
    void cmdCalc_Click();
    void fgrdShop_Click();
    void cmdSave_Click();

    Tree* tvTree;
    Label* lblTitle;
    std::array<dualsword::WeaponPanel*, 2> fraWapon{};
    Grid* fgrdPrice;
    Label* lblTotal;
    Grid* fgrdShop;
    QWidget* Picture3;
    Label* lblTotal2;
    dualsword::SmithPrices m_prices;
    /// Without the fee. None after a failure, which the label cannot tell from 0.
    std::optional<qint64> m_total;
};
