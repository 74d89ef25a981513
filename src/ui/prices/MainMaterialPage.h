#pragma once

#include "ui/prices/EntryList.h"

namespace prices {

/// The page "주재료" of either window: the main materials of weapons, armour and accessories, by twenty
/// filters.
class MainMaterialPage : public QWidget {
public:
    struct Design {
        Ledger ledger;
        /// In twips.
        int width;
        int height;
        /// Whether the armour filters stand beside the others, and not among them in one column.
        bool armourAside;
    };

    explicit MainMaterialPage(const Design& design);

private:
    void addFilters(QWidget* frame, bool armourAside);
    void optSearch_Click(int index);
    void cmdSaveM_Click();

    Ledger m_ledger;
    EntryList* fgrdM;
    ProgressBar* proBarM;
    ProgressBar* ProgBarM;
    /// The filter last chosen while there was a server.
    int iSearch = 0;
    bool m_listFailed = false;
};

} // namespace prices
