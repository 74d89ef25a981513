#pragma once

#include "data/Items.h"
#include "ui/main/ListPage.h"

class PriceFile;

namespace hub {

/// Who deals in the item: smiths or merchants, and the sellers of the Seven Signs.
class SellersPage : public ListPage {
public:
    SellersPage();

    void ListSellers(const GameFile& game, const PriceFile& prices, const Item& item);
};

} // namespace hub
