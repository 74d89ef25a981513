/*
 * Lists the base materials of one kind with store and market prices, and shows beside them what
 * the selected one costs to craft. Choosing a kind fills the list and then acts as a click on its
 * first row, so the cost frame follows at once. Each row carries its recipe number in a hidden
 * cell, from which fgrd_Click() passes it on. A total sent back by the cost frame goes into the
 * list and is stored only by the save button.
 */
#include "ui/prices/BasePricePage.h"

#include "app/Databases.h"
#include "data/Items.h"
#include "ui/common/Handlers.h"
#include "ui/common/LoadBasePrices.h"

namespace prices {

namespace {

// No descriptions are set up, so name, store price, market price and the narrow spacer take
// columns 0 to 3, and the trailing column of width 0 is number 4.
constexpr int RecipeColumn = 4;

int recipeOf(const GameFile& game, const QString& name)
{
    const auto item = itemByName(game, name);
    return item ? item->recipe : 0;
}

} // namespace

BasePricePage::BasePricePage(std::function<void(const QString&)> showName)
    : m_showName(std::move(showName))
{
    fgrd = add<EntryList>(this, "fgrd", {0, 90, 4650, 4770});
    fgrd->setUp({.ledger = Ledger::Prices,
                 .nameHeader = "아이템 명칭",
                 .nameWidth = 2170,
                 .figureWidth = 1000,
                 .entryWidth = 1200,
                 .trailing = {{.width = 0}}},
                "txtData");
    fgrd->setRows(BlankListRows);
    on(fgrd, &Grid::cellClicked, [this] { fgrd_Click(); });

    addKinds();
    ProgressBar1 = add<ProgressBar>(this, "ProgressBar1", {4770, 1680, 4740, 135});
    frmPrice = add<CostFrame>(this, "frmPrice", {4740, 1830, 4785, 2595});
    // The total goes to the row last clicked and not to the current cell, which may have moved
    // since. setPrice() also copies it to other rows of the same name.
    frmPrice->takeTotal = [this](double total) { fgrd->setPrice(m_costedRow, cellText(total)); };

    onClick(add<QPushButton>(this, "cmdSave", "저장", {4770, 4470, 1065, 375}), [this] {
        if (fgrd->save())
            LoadBasePrices();
    });
}

void BasePricePage::addKinds()
{
    constexpr int SetWidth = 2160;
    auto* frame = add<QGroupBox>(this, {}, " 재료 종류 선택 ", {4740, 0, 4785, 1635});
    for (int left = 300; const char* caption : {"드워프용", "일반용"}) {
        add<QGroupBox>(frame, {}, {left, 555, SetWidth - 135, 960});
        add<Label>(frame, {}, caption, {left + 60, 345});
        left += SetWidth;
    }
    for (int kind = 0; kind < std::ssize(BaseKinds); ++kind) {
        // The quotient picks the set and the remainder the line in it. Kind 4 gives 1 and 1, so it
        // stands at 750 + 2160 = 2910 across and 660 + 270 = 930 down.
        const Place where{750 + kind / KindsPerSet * SetWidth, 660 + kind % KindsPerSet * 270, 1095, 240};
        optSelect[kind] =
            add<OptionButton>(frame, indexed("optSelect", kind), BaseKinds[kind].caption, where);
        onChoice(
            optSelect[kind], [this, kind] { optSelect_Click(kind); }, m_listFailed);
    }
}

void BasePricePage::optSelect_Click(int kind)
{
    m_kind = kind;
    m_listFailed = !ListMaterials(kind);
    frmPrice->setEnabled(BaseKinds[kind].combined);
    fgrd->setCurrent(1, fgrd->entryColumn());
    // Must come after m_kind is set and the first row is made current, because fgrd_Click() reads
    // both.
    fgrd_Click();
}

bool BasePricePage::ListMaterials(int kind)
{
    return requireServer(ServerNeededTo::List) && withDatabase([&] {
               const GameDb game;
               std::vector<EntryList::Entry> entries;
               std::vector<int> recipes;
               for (const ListedMaterial& material : listedMaterials(game, BaseKinds[kind].materials)) {
                   entries.push_back({.name = material.name, .storePrice = material.storePrice});
                   recipes.push_back(BaseKinds[kind].combined ? recipeOf(game, material.name) : 0);
               }
               if (entries.empty())
                   return;

               fgrd->fill(entries, ProgressBar1);
               // Recipes were collected in the order of the entries, and fill() keeps that order,
               // so counting from row 1 matches each recipe to its material.
               for (int row = 1; const int recipe : recipes)
                   fgrd->setText(row++, RecipeColumn, QString::number(recipe));
               if (kind == WorkshopKind)
                   paintTiers();
           });
}

/// The workshop's materials are banded in blocks and not row by row.
void BasePricePage::paintTiers()
{
    // Rows 1 to 5 and 13 to 21 stay white. The limits are plain row numbers, so they depend on the
    // order and number of materials listed.
    for (int row = 1; row < fgrd->rows(); ++row)
        fgrd->paintRow(row, (row >= 6 && row <= 12) || row >= 22 ? Colour::Band : Colour::White);
}

void BasePricePage::fgrd_Click()
{
    m_costedRow = fgrd->row();
    const QString name = fgrd->nameAt(m_costedRow);
    m_showName(name);
    frmPrice->showMaterial(name, fgrd->text(m_costedRow, RecipeColumn).toInt(), BaseKinds[m_kind].combined);
}

} // namespace prices
