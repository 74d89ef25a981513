#pragma once

#include "ui/prices/BaseKinds.h"
#include "ui/prices/CostFrame.h"
#include "ui/prices/EntryList.h"

namespace prices {

/// The price window's page "기초재료": base materials by kind, beside the cost of a combined one.
class BasePricePage : public QWidget {
public:
    /// `showName` is told of each material that is selected.
    explicit BasePricePage(std::function<void(const QString&)> showName);

    void chooseFirstKind() { optSelect.front()->setChecked(true); }

private:
    void addKinds();
    void optSelect_Click(int kind);
    /// False when the list could not be read.
    bool ListMaterials(int kind);
    void paintTiers();
    void fgrd_Click();

    std::function<void(const QString&)> m_showName;
    EntryList* fgrd;
    std::array<OptionButton*, BaseKinds.size()> optSelect{};
    ProgressBar* ProgressBar1;
    CostFrame* frmPrice;
    int m_kind = 0;
    /// The row of the material that the cost frame shows. The keys move the current cell without it.
    int m_costedRow = 1;
    bool m_listFailed = false;
};

} // namespace prices
