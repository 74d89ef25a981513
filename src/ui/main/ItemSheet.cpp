/*
 * Puts together the view of one selected item: card, crystal table and tabs. select reads the item
 * by its code, and fill passes that item to each part in turn. A failed read or an unknown code
 * clears all parts instead. Both outcomes emit itemChanged, but when requireServer refuses, the
 * sheet stays as it was and nothing is emitted.
 */
#include "ui/main/ItemSheet.h"

#include "app/Databases.h"
#include "ui/common/Handlers.h"
#include "ui/main/CrystalTable.h"
#include "ui/main/ItemCard.h"
#include "ui/main/MonstersPage.h"
#include "ui/main/SameGradePage.h"
#include "ui/main/SellersPage.h"
#include "ui/main/SoulOrePage.h"

namespace hub {

ItemSheet::ItemSheet(QWidget* parent)
    : QWidget(parent)
    , pic1(add<ItemCard>(this, "pic1", {0, 120, 3945, 2325}))
    , fgrdCr(add<CrystalTable>(this, "fgrdCr", {4020, 120, 2835, 2325}))
    , tabMain(add<QTabWidget>(this, "tabMain", {0, 2550, 8355, 4215}))
    , m_monsters(new MonstersPage)
    , m_soulOre(new SoulOrePage)
    , m_sellers(new SellersPage)
    , m_sameGrade(new SameGradePage)
{
    addPage(m_recipes.costPage(), "원가계산");
    addPage(m_recipes.holdingsPage(), "레시피북");
    addPage(m_monsters, "관련몬스터");
    addPage(m_soulOre, "집혼비용");
    addPage(m_sellers, "취급NPC");
    addPage(m_sameGrade, "동급무기");
}

void ItemSheet::addPage(QWidget* page, const QString& caption)
{
    // addTab runs first and returns the new tab's index, so the object names count from 0 in the
    // order of the calls.
    page->setObjectName(indexed("picTab", tabMain->addTab(page, caption)));
}

void ItemSheet::select(int codeNo)
{
    if (!requireServer(ServerNeededTo::ShowSheet))
        return;
    // Done while m_item and CurrentItemCode still belong to the earlier item.
    finishTyping(this);

    const auto load = [&] {
        const GameDb game;
        PriceDb prices(ReadWrite);
        CurrentItemCode = codeNo;
        m_item = itemByCode(game, codeNo);
        if (m_item)
            fill(game, prices, *m_item);
    };
    // m_item alone is not enough, because it is already set if a part fails while being filled.
    // clear then empties the whole sheet, so no mix of two items stays on show.
    if (withDatabase(load) && m_item)
        emit itemChanged();
    else
        clear();
}

// Both databases close when the lambda in select ends, so a part must not keep these references.
void ItemSheet::fill(const GameFile& game, PriceFile& prices, const Item& item)
{
    pic1->ShowItemCard(game, item);
    pic1->ShowItemPicture(item);
    fgrdCr->GetCrystals(item.crystal.whole(), item.grade);
    m_recipes.load(game, prices, item);
    m_sellers->ListSellers(game, prices, item);
    m_sameGrade->ListSameGradeWeapons(game, item);
    m_monsters->ListDropMonsters(game, item);
    m_soulOre->ShowSoulOreCosts(game, item);
}

void ItemSheet::clear()
{
    // Reset before the signal at the end, so that whoever handles it finds no item.
    m_item.reset();
    pic1->ClearItemPanel();
    fgrdCr->setList({});
    m_recipes.clear();
    m_monsters->clear();
    m_soulOre->clear();
    m_sellers->clear();
    m_sameGrade->clear();
    emit itemChanged();
}

/// The tabs keep to the bottom edge; the card and the crystal table take the rest.
void ItemSheet::resizeEvent(QResizeEvent*)
{
    tabMain->move(0, height() - tabMain->height());
    // Uses the position the tabs have just been given. With the tabs at 300 pixels, the card at 8
    // and a gap of 7, 285 remain; a sheet that is too low gives 0, not a negative height.
    const int above = std::max(0, tabMain->y() - pic1->y() - px(105));
    pic1->resize(pic1->width(), above);
    fgrdCr->resize(std::max(0, width() - fgrdCr->x() - px(90)), above);
}

} // namespace hub
