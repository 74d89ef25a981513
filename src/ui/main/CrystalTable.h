#pragma once

#include "ui/controls/Grid.h"

namespace hub {

/// What the selected item's crystals are worth, over the user's range of prices for their grade.
class CrystalTable : public Grid {
public:
    explicit CrystalTable(QWidget* parent);

    void GetCrystals(int iiCrystal, int iiGrade);
};

} // namespace hub
