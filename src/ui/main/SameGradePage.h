#pragma once

#include "data/Items.h"
#include "ui/main/ListPage.h"

namespace hub {

/// The weapons of the same grade and crystal yield, the shown one among them.
class SameGradePage : public ListPage {
public:
    SameGradePage();

    void ListSameGradeWeapons(const GameFile& game, const Item& item);
};

} // namespace hub
