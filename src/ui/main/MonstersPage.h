#pragma once

#include "data/Items.h"
#include "ui/main/ListPage.h"

namespace hub {

/// The monsters that yield the item, its recipes or its part.
class MonstersPage : public ListPage {
public:
    MonstersPage();

    void ListDropMonsters(const GameFile& game, const Item& item);

private:
    void fgrdItem_DblClick();
};

} // namespace hub
