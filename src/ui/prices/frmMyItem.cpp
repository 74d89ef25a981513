/*
 * Builds the fixed-size window whose three tabs hold the user's base materials, recipes and main
 * materials. The recipe and main material pages are set up through the two constants below, both
 * of which point them at the holdings ledger. The constructor creates the pages and lays out the
 * window. Loading then restores the recipe page's filters and chooses a workshop kind on the base
 * page, and unloading stores the filters again.
 */
#include "ui/prices/frmMyItem.h"

#include "app/Settings.h"
#include "ui/common/Handlers.h"
#include "ui/prices/BaseHoldingsPage.h"
#include "ui/prices/MainMaterialPage.h"
#include "ui/prices/RecipeListPage.h"
#include "ui/prices/Tabs.h"

using namespace prices;

namespace {

const QString sTitle = "재료 보유량";

const RecipeListPage::Design Recipes{
    .list = {.ledger = Ledger::Holdings,
             .descriptions = {{"등급", 600, Align::CentreBottom},
                              {"종류", 820, Align::CentreBottom},
                              {"스킬", 600, Align::CentreBottom}},
             .nameHeader = "레시피 명칭",
             .nameWidth = 4000,
             .figureWidth = 1100,
             .entryWidth = 1100},
    .grade = Setting::MyItemGrade,
    .type = Setting::MyItemType,
    .level = Setting::MyItemLevel,
    .width = 8505,
    .buttonTop = 6900,
};

constexpr MainMaterialPage::Design MainMaterials{
    .ledger = Ledger::Holdings, .width = 8505, .height = 7290, .armourAside = false};

} // namespace

// The callback builds the caption from sTitle each time, so a newly reported name replaces the
// previous one instead of being added behind it.
frmMyItem::frmMyItem()
    : Window("frmMyItem", sTitle, Fixed, 9075, 8535)
    , m_baseMaterials(
          new BaseHoldingsPage([this](const QString& name) { setWindowTitle(sTitle + " - " + name); }))
    , m_recipes(new RecipeListPage(Recipes))
{
    addTabs(this, {120, 90, 8835, 7875},
            {
                {"기초재료", m_baseMaterials},
                {"레시피", m_recipes},
                {"주재료", new MainMaterialPage(MainMaterials)},
            });
    add<Label>(this, "Label10", "보류량 감소시 추가량 앞에 '-' 를 붙여 사용하시면 차감 됩니다.",
               {150, 8040, 0, 375});
    addExitButton("cmdCancel", {7860, 8040, 1095, 375});
    centreOnMain();
}

void frmMyItem::Form_Load()
{
    m_recipes->restoreFilters();
    m_baseMaterials->chooseWorkshopKind();
}

void frmMyItem::Form_Unload()
{
    m_recipes->rememberFilters();
}
