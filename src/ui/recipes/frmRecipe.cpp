/*
 * Collects several recipes in one window and shows their combined materials with prices,
 * subtotals, holdings and shortages. Each recipe is a row in the left grid and an entry in the
 * basket object, tied together by a number in a hidden column. Adding or deleting a recipe changes
 * both and then rebuilds the material grid from the basket. The total and shortages are worked out
 * from that grid's cells, so its rows must be filled first.
 */
#include "ui/recipes/frmRecipe.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/CraftFromStock.h"
#include "ui/common/Handlers.h"
#include "ui/common/Subtotals.h"
#include "ui/controls/Controls.h"

namespace {

// These name the columns of the two grids and must follow the order in SetGrid. MatrixColumn has
// no width and holds the number that the basket returned for the entry. Position is renumbered
// after every change, so it cannot identify an entry.
enum EntryColumn { Position, ItemName, Rate, MatrixColumn };
enum MaterialColumn { Name, Amount, Price, Subtotal, Held, Shortage };

} // namespace

frmRecipe::frmRecipe()
    : Window("frmRecipe", "레시피 정보 묶어 보기", Sizable, 12765, 5250)
{
    setMinimumHeight(px(4000));
    fgrdList = add<Grid>(this, "fgrdList", {60, 0, 3990, 4155});
    fgrdPrice = add<Grid>(this, "fgrdPrice", {4110, 0, 8610, 4155});
    CellEditor::attach(fgrdPrice, "txtData", {.columns = {Amount, Price}, .readsAmountOnLeave = true});
    cmdDelete = add<QPushButton>(this, "cmdDelete", "삭제", {2790, 4260, 1245, 345});
    cmdExit = add<QPushButton>(this, "cmdExit", "종료", {4350, 4260, 1245, 345});
    cmdCalc = add<QPushButton>(this, "cmdCalc", "합계", {7560, 4260, 795, 345});
    txtTotal = add<TotalBox>(this, "txtTotal", {8400, 4260, 2085, 345});
    add<StatusBar>(this, "StatusBar1");

    onClick(cmdDelete, [this] { cmdDelete_Click(); });
    onClick(cmdExit, [this] { close(); });
    onClick(cmdCalc, [this] { cmdCalc_Click(); });
}

void frmRecipe::Form_Load()
{
    move(0, 0);
    SetGrid();
}

void frmRecipe::SetGrid()
{
    using enum Align;
    fgrdPrice->setFixed(1, 1);
    fgrdPrice->setColumns({
        {.header = "재료 리스트", .width = 3500, .align = LeftBottom},
        {.header = "수량", .width = 760, .align = RightBottom},
        {.header = "시세", .width = 1000, .align = RightBottom},
        {.header = "소계", .width = 1070, .align = RightBottom},
        {.header = "보유량", .width = 1000, .align = RightBottom},
        {.header = "필요량", .width = 1000, .align = RightBottom},
        {.width = 400},
    });
    fgrdList->setColumns({
        {.width = 500, .align = CentreBottom},
        {.header = "아이템", .width = 2500, .align = LeftBottom},
        {.header = "성공률", .width = 700, .align = CentreBottom},
        {.width = 0, .align = RightBottom},
        {.width = 250},
    });
    fgrdList->setSelectionBehavior(Grid::SelectRows);
    for (Grid* grid : {fgrdPrice, fgrdList}) {
        grid->setHeight(0, 230);
        grid->setBanded();
    }
}

void frmRecipe::resizeEvent(QResizeEvent*)
{
    // Both grids end 800 units above the window's bottom edge, and the buttons and total follow 90
    // units below that, keeping their horizontal places.
    const int listHeight = height() - px(800);
    for (Grid* grid : {fgrdList, fgrdPrice})
        extendDownTo(grid, listHeight);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdDelete, cmdExit, cmdCalc, txtTotal})
        control->move(control->x(), listHeight + px(90));
}

void frmRecipe::addEntry(const QString& itemName, const QString& rate, std::span<const Basket::Line> lines)
{
    // Adding to the basket yields the entry's number, which goes into the hidden column for a
    // later removal.
    fgrdList->addRow({{}, " " + itemName, rate, QString::number(fgrd.add(lines))});
    ListRedraw();
}

void frmRecipe::ListRedraw()
{
    fgrdList->numberRows(Position);
    // Row 0 is the header, so the last entry is at rows() - 1. This needs at least one entry,
    // which is why cmdDelete_Click does not come here with an empty list.
    fgrdList->setCurrent(fgrdList->rows() - 1, Position);

    std::vector<QStringList> rows;
    for (const Basket::Line& line : fgrd.materials())
        rows.push_back(
            {" " + line.name, FormatAmount(line.amount, "#,##0 "), FormatAmount(line.price, "#,## ")});
    fgrdPrice->setDataRows(rows);
    // The total needs no holdings, so it is written before the database is opened and stands even
    // if reading them fails.
    cmdCalc_Click();
    withDatabase([this] { showHoldings(); });
}

void frmRecipe::showHoldings()
{
    const PriceDb prices;
    for (int row = 1; row < fgrdPrice->rows(); ++row) {
        // Rounded before the shortage is worked out, so that the shortage agrees with the holding
        // shown beside it.
        const double held = RoundAsShown(prices.holding(fgrdPrice->text(row, Name).trimmed()).value());
        const QString shortage = shortageText({ReadAmount(fgrdPrice->text(row, Amount)), held});
        fgrdPrice->setText(row, Held, FormatAmount(held, "#,### "));
        fgrdPrice->setText(row, Shortage, shortage);
    }
}

void frmRecipe::cmdCalc_Click()
{
    // An overflow must not leave the previous total standing.
    txtTotal->clear();
    txtTotal->setText(FormatAmount(writeSubtotals(fgrdPrice, Amount), "#,### "));
}

void frmRecipe::cmdDelete_Click()
{
    if (!fgrdList->isOnDataCell())
        return;
    const int row = fgrdList->row();
    const QString question =
        fgrdList->text(row, ItemName) + " (" + fgrdList->text(row, Rate) + ") 를 삭제합니다.";
    if (showMessage({question, "레시피삭제", QMessageBox::Question, QMessageBox::Yes | QMessageBox::No})
        == QMessageBox::Yes) {
        // The number must be read before the row is removed, because the row is the only place in
        // this window that keeps it.
        fgrd.remove(fgrdList->text(row, MatrixColumn).toInt());
        fgrdList->removeRow(row);
    }
    // The count includes the header: one remaining entry gives 2, and 1 means the list is empty.
    // In that case the basket, the material rows and the total are emptied directly.
    if (fgrdList->rows() > 1) {
        ListRedraw();
    } else {
        fgrd.clear();
        fgrdPrice->setDataRows({});
        txtTotal->clear();
    }
}
