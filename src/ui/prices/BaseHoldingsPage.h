#pragma once

#include "ui/prices/BaseKinds.h"
#include "ui/prices/EntryList.h"
#include "ui/prices/Simulator.h"

namespace prices {

/// The holdings window's page "기초재료": base materials by kind, beside the simulator and its log.
class BaseHoldingsPage : public QWidget {
public:
    /// `showName` is told of each material that is selected.
    explicit BaseHoldingsPage(std::function<void(const QString&)> showName);

    void chooseWorkshopKind() { optSelect[WorkshopKind]->setChecked(true); }

private:
    void optSelect_Click(int kind);
    /// False when the list could not be read, or not all of it.
    bool ListMaterials(int kind);
    void fgrd_Click();
    void cmdSave_Click();

    std::function<void(const QString&)> m_showName;
    EntryList* fgrd;
    std::array<OptionButton*, KindsPerSet> optSelect{};
    Simulator* fraMyItem;
    int iKind = WorkshopKind;
    bool m_listFailed = false;
};

} // namespace prices
