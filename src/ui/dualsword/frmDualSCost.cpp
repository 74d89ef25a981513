/*
 * Works out the cost of a dual sword and shows it in a window. A click in the tree reads the sword
 * and the offers for its two weapons, fills the panels, the material grid and the smith grid, and
 * then calculates. The calculation takes its numbers from what the controls show, so typed changes
 * count. It keeps the sum in `m_total`, to which a click on a smith adds that smith's fee. Prices
 * come from `m_prices`, which must be loaded before a sword is shown.
 */
#include "ui/dualsword/frmDualSCost.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "data/DualSwords.h"
#include "data/Recipes.h"
#include "rules/Grades.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Subtotals.h"
#include "ui/common/Trees.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Tree.h"
#include "ui/dualsword/WeaponPanel.h"

namespace {

// These values are positions in the column lists of `InitGrids`, so both must keep the same order.
enum PriceColumn { Material, Count, Price, Subtotal };
enum ShopColumn { Position, Village, Npc, Tax, Fee };

Label* addTotal(QWidget* panel, const QString& name)
{
    // The panel reports pixels: 419 of them are 6285 twips, less 180 leaves 6105, a margin of 90
    // on either side.
    auto* total = add<Label>(panel, name, {90, 60, toTwips(panel->width()) - 180, 285});
    total->setFont(programFont(12));
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return total;
}

} // namespace

frmDualSCost::frmDualSCost()
    : Window("frmDualSCost", "이도류 제작 원가", Sizable, 11985, 8310)
{
    tvTree = add<Tree>(this, "tvTree", {30, 30, 3405, 6675});
    on(tvTree, &Tree::nodeClicked, [this](const QString& key) { tvTree_NodeClick(key); });
    lblTitle = add<Label>(add<Panel>(this, "Picture1", {3480, 30, 7425, 315}), "lblTitle", {90, 60});
    for (int index = 0; auto& panel : fraWapon) {
        panel = new dualsword::WeaponPanel(this, index++);
        on(panel, &dualsword::WeaponPanel::wayClicked, [this] {
            finishTyping(this);
            cmdCalc_Click();
        });
    }

    fgrdPrice = add<Grid>(this, "fgrdPrice", {3480, 2040, 6285, 700});
    CellEditor::attach(fgrdPrice, "txtData", {.columns = {Price}, .kind = Editing::Decimal});
    onClick(add<QPushButton>(this, "cmdSave", "시세저장", {9840, 2040, 1065, 345}),
            [this] { cmdSave_Click(); });
    lblTotal = addTotal(add<Panel>(this, "Picture2", {3480, 2790, 6285, 405}), "lblTotal");
    onClick(add<QPushButton>(this, "cmdCalc", "계산", {9840, 2820, 1065, 345}), [this] { cmdCalc_Click(); });

    fgrdShop = add<Grid>(this, "fgrdShop", {3480, 3240, 7425, 3615});
    on(fgrdShop, &Grid::cellClicked, [this] { fgrdShop_Click(); });
    Picture3 = add<Panel>(this, "Picture3", {3480, 7590, 7425, 405});
    lblTotal2 = addTotal(Picture3, "lblTotal2");
    add<StatusBar>(this, "staBar");
}

void frmDualSCost::Form_Load()
{
    placeOverMain(11130);
    // The order matters: the click at the end uses the loaded prices, writes to the grids and
    // needs the filled tree.
    m_prices.load();
    InitGrids();
    FillTree();
    // With `ignoreError`, a failed read while the window opens is not reported, unlike one after
    // the user's own click.
    if (const auto key = selectRememberedNode(tvTree, Setting::DualSwordCost))
        tvTree_NodeClick(*key, ignoreError);
}

void frmDualSCost::Form_Unload()
{
    rememberNode(tvTree, Setting::DualSwordCost);
}

void frmDualSCost::resizeEvent(QResizeEvent*)
{
    const int bottom = contentBottom();
    const int totalTop = bottom - Picture3->height();
    extendDownTo(tvTree, bottom);
    // The gap of 30 twips is 2 pixels. The grid ends there and the total's panel keeps its height
    // below it.
    extendDownTo(fgrdShop, totalTop - px(30));
    Picture3->move(Picture3->x(), totalTop);
}

void frmDualSCost::InitGrids()
{
    using enum Align;
    fgrdPrice->setColumns({
        {.header = "필요 아이템", .width = 2200, .align = LeftBottom},
        {.header = "필요량", .width = 1200, .align = RightBottom},
        {.header = "시세", .width = 1200, .align = RightBottom},
        {.header = "환산가", .width = 1660, .align = RightBottom},
    });
    // Low enough for the header and two materials to show without scrolling.
    fgrdPrice->setUsualHeight(225);
    fgrdPrice->setRows(11);

    fgrdShop->setColumns({
        {.width = 400, .align = CentreBottom},
        {.header = "마을", .width = 2200, .align = LeftBottom},
        {.header = "NPC", .width = 2200, .align = LeftBottom},
        {.header = "세율", .width = 835, .align = RightBottom},
        {.header = "수수료", .width = 1500, .align = RightBottom},
        {.width = 250, .align = RightBottom},
    });
    fgrdShop->setSelectionBehavior(Grid::SelectRows);
    fgrdShop->setList({});
    fgrdShop->paintRow(0, Colour::Band);
}

void frmDualSCost::FillTree()
{
    tvTree->clear();
    // The grades go in first, under the letters that the swords name as their parent; a sword
    // without its grade would be refused.
    for (int grade = GradeS; grade <= GradeD; ++grade)
        tvTree->add({.key = gradeLetter(grade), .text = gradeCaption(grade)});

    std::vector<Item> swords;
    // If the read fails, the list stays empty and the tree shows the grades alone.
    withDatabase([&] { swords = dualSwordWeapons(GameDb()); }, ignoreError);
    for (const Item& sword : swords) {
        // An ungraded sword has no node to hang under.
        if (!isGraded(sword.grade) || (sword.grade == GradeS && sword.name == u"인피니티윙"))
            continue;
        if (!tvTree->add({.key = sword.name, .text = sword.name, .parentKey = gradeLetter(sword.grade)}))
            break;
    }
    tvTree->expandAll();
}

void frmDualSCost::tvTree_NodeClick(const QString& key, const ErrorReport& report)
{
    fgrdPrice->setDataRows({});
    std::optional<DualSword> sword;
    std::array<ComponentOffer, 2> offers;
    // Everything is read into locals before a panel changes, so a failure halfway cannot leave one
    // weapon new and the other old.
    const auto read = [&] {
        sword = dualSwordByName(GameDb(), tvTree->text(key));
        if (sword)
            offers = {LoadWeaponCost(sword->weapons[0]), LoadWeaponCost(sword->weapons[1])};
    };
    if (!withDatabase(read, report)) {
        clearTotals();
        return;
    }
    // Reached when no sword bears the node's text, for instance when a grade was clicked and its
    // caption is no sword's name.
    if (!sword)
        return;

    for (size_t index = 0; index < fraWapon.size(); ++index)
        fraWapon[index]->showOffer(sword->weapons[index], offers[index]);
    showMaterials(*sword);
    lblTitle->setText(sword->note.trimmed() == u"없음" ? "옵션 없음" : "+4 이상 인챈트시 " + sword->note);
    showSmiths(*sword);
    // Comes last, because it reads the panels, the materials and the current smith's row.
    cmdCalc_Click();
}

// Called from within the caller's `withDatabase`, so an error here goes to the caller's report. An
// unknown weapon gives an empty offer.
ComponentOffer frmDualSCost::LoadWeaponCost(const QString& weapon) const
{
    const GameDb game;
    const auto item = itemByName(game, weapon);
    if (!item)
        return {};

    // Passed on as a function, so the rules can ask for the recipe's lines at the success rate
    // they need. It refers to locals and must not outlive this call.
    const auto recipeAt = [&](int success) {
        return recipeCostLines(game, PriceDb(), item->recipe, success);
    };
    return componentOffer({weapon, item->grade, item->hasRecipe(), item->price1, recipeAt},
                          {m_prices.tax("기란성").value(), CrystalPrice[GradeD], CrystalPrice[GradeC]});
}

void frmDualSCost::showMaterials(const DualSword& sword)
{
    // The blank before the name is only for show; `cmdSave_Click` trims it to get the material's
    // name back. Ancient adena alone shows two decimals, since its price is kept as a fraction and
    // the others as whole numbers.
    for (const auto& [name, count] : sword.materials())
        fgrdPrice->addRow({" " + name, FormatAmount(count.value(), "#,## "),
                           FormatAmount(m_prices.price(name), name == AncientAdena ? "#,##0.00 " : "#,## ")});
}

void frmDualSCost::showSmiths(const DualSword& sword)
{
    // The villages of this one type are listed without the usual blank.
    const QString indent = sword.smithType == 3 ? "" : " ";
    std::vector<QStringList> rows;
    for (const Smith& smith : smithsOfType(sword.smithType)) {
        rows.push_back({{}, indent + smith.village, QString(" ") + smith.name});
        // A smith without a castle gets neither tax nor fee, and his row ends after the name.
        if (smith.castle) {
            const Number tax = m_prices.tax(smith.castle);
            rows.back() << tax.text() + " % " << FormatAmount(dualSwordFee(sword.feeRate, tax), "#,## ");
        }
    }
    fgrdShop->setDataRows(rows);
    fgrdShop->numberRows(Position);
    // On the header, no smith is chosen and no fee is added.
    fgrdShop->setCurrent(0, Position);
}

void frmDualSCost::clearTotals()
{
    // The empty total also keeps `fgrdShop_Click` from writing a sum.
    m_total.reset();
    lblTotal->clear();
    lblTotal2->clear();
}

void frmDualSCost::cmdCalc_Click()
{
    // An amount that is refused below must not leave the earlier totals standing.
    clearTotals();

    // The loop below reads the subtotal column, so it has to be up to date first.
    writeSubtotals(fgrdPrice, Count);
    std::vector<double> amounts{fraWapon[0]->amount(), fraWapon[1]->amount()};
    // Row 0 is the header.
    for (int row = 1; row < fgrdPrice->rows(); ++row)
        amounts.push_back(ReadAmount(fgrdPrice->text(row, Subtotal)));
    // Weapons of 100 and 200 with subtotals of 30 and 20 give 350. It is set before
    // `fgrdShop_Click`, which starts from it: a fee of 50 then makes 400.
    m_total = sumOfWholeAmounts(amounts);
    lblTotal->setText(FormatAmount(*m_total, "#,##"));
    fgrdShop_Click();
}

void frmDualSCost::fgrdShop_Click()
{
    // Smiths can be clicked while there is no valid sum; the second total then stays as it is.
    if (!m_total)
        return;
    const std::array amounts{static_cast<double>(*m_total), ReadAmount(fgrdShop->text(fgrdShop->row(), Fee))};
    lblTotal2->setText(FormatAmount(sumOfWholeAmounts(amounts), "#,##"));
}

void frmDualSCost::cmdSave_Click()
{
    withDatabase([this] {
        for (int row = 1; row < fgrdPrice->rows(); ++row) {
            const QString material = fgrdPrice->text(row, Material).trimmed();
            // A row without a name has no material to store a price under.
            if (material.isEmpty())
                continue;
            PriceDb prices(ReadWrite);
            // Without a server every price is blank, and the missing server is the thing to report.
            prices.requirePriceColumn();
            // The grid shows prices with thousands separators, so "1,234" is turned into "1234"
            // before it is read as a number.
            m_prices.save(prices, material, StrictNumber(fgrdPrice->text(row, Price).remove(u',')));
        }
    });
}
