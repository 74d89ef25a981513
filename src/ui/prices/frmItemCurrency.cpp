/*
 * Puts the four price pages into one window and links them to it. The base material page sets the
 * title, and the soul-crystal page can make the window wider. On loading, the recipe filters come
 * back from the settings and the crystal prices are read; on unloading, the filters are stored
 * again.
 */
#include "ui/prices/frmItemCurrency.h"

#include "app/Settings.h"
#include "ui/common/Handlers.h"
#include "ui/prices/BasePricePage.h"
#include "ui/prices/MainMaterialPage.h"
#include "ui/prices/RecipeListPage.h"
#include "ui/prices/SoulCrystalPage.h"
#include "ui/prices/Tabs.h"

#include <QTabWidget>

using namespace prices;

namespace {

const QString sTitle = "재료 시세 입력";
constexpr int WindowWidth = 10155;
constexpr int TabsWidth = 9915;

const RecipeListPage::Design Recipes{
    .list = {.ledger = Ledger::Prices,
             .descriptions = {{"등급", 800, Align::CentreBottom},
                              {"종류", 870, Align::CentreBottom},
                              {"스킬레벨", 800, Align::CentreBottom}},
             .nameHeader = "레시피 명칭",
             .nameWidth = 4000,
             .figureWidth = 1400,
             .entryWidth = 1400},
    .grade = Setting::RecipeGrade,
    .type = Setting::RecipeType,
    .level = Setting::RecipeLevel,
    .width = 9645,
    .buttonTop = 4485,
};

constexpr MainMaterialPage::Design MainMaterials{
    .ledger = Ledger::Prices, .width = 9645, .height = 4860, .armourAside = true};

} // namespace

// The pages are made without a parent and pass to the tab widget, which then owns them.
frmItemCurrency::frmItemCurrency()
    : Window("frmItemCurrency", sTitle, Sizable, WindowWidth, 6150)
    , m_baseMaterials(
          new BasePricePage([this](const QString& name) { setWindowTitle(sTitle + " - " + name); }))
    , m_recipes(new RecipeListPage(Recipes))
    , m_soulCrystals(new SoulCrystalPage)
{
    addTabs(this, {90, 90, TabsWidth, 5505},
            {
                {"기초재료", m_baseMaterials},
                {"레시피", m_recipes},
                {"주재료", new MainMaterialPage(MainMaterials)},
                {"집혼석", m_soulCrystals},
            });
    // Ends at 8910 + 1095 = 10005, level with the tabs' right edge, 90 + 9915; widenBy keeps it
    // so.
    addExitButton("cmdExit", {8910, 5670, 1095, 375});
    m_soulCrystals->widened = [this](int extra) { widenBy(extra); };
}

/// The window grows with a page that long amounts have widened, and keeps its exit button at the right.
void frmItemCurrency::widenBy(int extra)
{
    auto* tabs = findChild<QTabWidget*>("tabCurrency");
    auto* exit = findChild<QPushButton*>("cmdExit");
    // `extra` counts from the designed width, so repeated calls do not add up: 40 and then 60 make
    // 60. The maximum keeps a window that the user has made larger.
    tabs->resize(std::max(tabs->width(), px(TabsWidth) + extra), tabs->height());
    exit->move(tabs->geometry().right() + 1 - exit->width(), exit->y());
    resize(std::max(width(), px(WindowWidth) + extra), height());
}

void frmItemCurrency::Form_Load()
{
    m_recipes->restoreFilters();
    m_baseMaterials->chooseFirstKind();
    // Has to come before the calculation, which needs the prices and gemstone subtotals in the
    // grid.
    m_soulCrystals->LoadSoulCrystalPrices();
    m_soulCrystals->CalcStageCosts();
}

void frmItemCurrency::Form_Unload()
{
    m_recipes->rememberFilters();
}
