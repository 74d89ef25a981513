/*
 * Turns the materials that the sheet reports into a priced list, and works out how many sets the
 * holdings can make. redraw fills in names and amounts, reads the stored prices and holdings into
 * the cells, and ends in cmdMyItem_Click, which calculates the results. From then on the grid
 * holds the working figures, and the save and craft buttons read them from there. m_readCells
 * tells a lookup that failed from one that found nothing. initGrid has to run before the first
 * redraw, as it sets up the columns.
 */
#include "ui/calculators/SetMaterials.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/calculators/SetSheet.h"
#include "ui/common/CellEditor.h"
#include "ui/common/CraftFromStock.h"
#include "ui/common/Handlers.h"
#include "ui/common/Subtotals.h"
#include "ui/controls/Layouts.h"

namespace calculators {

namespace {

enum Column { Name, Amount, Price, Subtotal, Held, Shortage };

// Returns the label alone; addButtonBar reaches the panel around it through parentWidget.
Label* addAmountBox(QWidget* parent, const QString& panelName, const QString& labelName)
{
    auto* panel = add<Panel>(parent, panelName);
    auto* label = add<Label>(panel, labelName);
    label->setFont(programFont(11.25));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layOut(panel, Layout::row({label}), 30);
    return label;
}

} // namespace

// The sheet is kept by reference and the button handlers capture this, so both the sheet and this
// object must live as long as the buttons can be clicked.
SetMaterials::SetMaterials(QWidget* window, const SetSheet& sheet)
    : m_sheet(sheet)
{
    auto* Picture3 = add<Panel>(window, "Picture3", {3450, 3390, 8595, 315});
    lblCrystal = add<Label>(Picture3, "lblCrystal", {480, 60});
    add<Label>(Picture3, "Label3", "( 결정체수  x  결정체단가  =  결정값 ) ", {5355, 60});
    fgrdMyItem = add<Grid>(window, "fgrdMyItem", {3450, 3750, 8595, 2445});
    // Only prices and holdings can be typed. Amounts come from the sheet, and subtotals and
    // shortages are calculated.
    CellEditor::attach(fgrdMyItem, "txtMyItem", {.columns = {Price, Held}});
    addButtonBar(window);
}

void SetMaterials::addButtonBar(QWidget* window)
{
    lblStatus = add<Panel>(window, "lblStatus", {3450, 6240, 8595, 495});
    onClick(add<QPushButton>(lblStatus, "cmdSave", "시세저장", {60, 60, 945, 345}),
            [this] { cmdSave_Click(); });
    onClick(add<QPushButton>(lblStatus, "cmdSaveM", "보유량저장", {1050, 60, 1125, 345}),
            [this] { cmdSaveM_Click(); });
    cmdMake = add<QPushButton>(lblStatus, "cmdMake", "제작", {2220, 60, 765, 345});
    // Stays off until a calculation finds that at least one set can be made.
    cmdMake->setEnabled(false);
    onClick(cmdMake, [this] { cmdMake_Click(); });
    onClick(add<QPushButton>(lblStatus, "cmdMyItem", "계산", {3030, 60, 735, 345}),
            [this] { cmdMyItem_Click(); });

    // In a layout, so that a long amount takes room from the other two.
    auto* amounts = add<QWidget>(lblStatus, {}, Place{3840, 60, 4665, 345});
    lblPrice = addAmountBox(amounts, "Picture2", "lblPrice");
    lblMyItem = addAmountBox(amounts, "picMyItem2", "lblMyItem");
    lblTotal = addAmountBox(amounts, "Picture1", "lblTotal");
    layOut(amounts,
           Layout::row({{lblPrice->parentWidget(), 1725},
                        add<Label>(amounts, "Label1", "x"),
                        {lblMyItem->parentWidget(), 705},
                        add<Label>(amounts, "Label2", "="),
                        {lblTotal->parentWidget(), 1785}},
                       60),
           0);
}

void SetMaterials::initGrid()
{
    using enum Align;
    fgrdMyItem->setFixed(1, 2);
    fgrdMyItem->setColumns({
        {.header = "재료 리스트", .width = 3600, .align = LeftBottom},
        {.header = "수량", .width = 720, .align = RightBottom},
        {.header = "시세", .width = 1000, .align = RightBottom},
        {.header = "소계", .width = 1070, .align = RightBottom},
        {.header = "보유량", .width = 970, .align = RightBottom},
        {.header = "필요량", .width = 970, .align = RightBottom},
        {.width = 400},
    });
    fgrdMyItem->setHeight(0, 230);
    fgrdMyItem->paintRow(0, Colour::Band);
    fgrdMyItem->setFixedBack(Colour::White);
    fgrdMyItem->setHighlight(Grid::Highlight::Never);
}

void SetMaterials::reachDownTo(int bottom)
{
    // The bar moves first, because the list's new lower edge is measured from the bar's new top.
    lblStatus->move(lblStatus->x(), bottom - lblStatus->height());
    extendDownTo(fgrdMyItem, lblStatus->y() - px(30));
}

void SetMaterials::redraw()
{
    std::vector<QStringList> rows;
    for (const auto& [name, amount] : m_sheet.materials())
        rows.push_back({" " + name, FormatAmount(amount, "#,##0 ")});
    fgrdMyItem->setDataRows(rows);
    // The row numbers now stand for other materials, so earlier lookups say nothing about these
    // cells.
    m_readCells.clear();
    withDatabase([this] { readStoredFigures(); });
    // Runs whether or not the lookups worked, so that the results do not go on describing the
    // previous list.
    cmdMyItem_Click();
}

void SetMaterials::readStoredFigures()
{
    const PriceDb prices;
    for (int row = 1; row < fgrdMyItem->rows(); ++row) {
        // Each cell is guarded on its own: a failed lookup leaves that cell blank and unrecorded,
        // and the others are still read.
        for (const int column : {Price, Held})
            guarded([&] { readFigure(prices, row, column); }, ignoreError);
    }
}

void SetMaterials::readFigure(const PriceFile& prices, int row, int column)
{
    const auto figure = column == Price ? prices.findPrice(nameAt(row)) : prices.findHolding(nameAt(row));
    if (figure)
        fgrdMyItem->setText(row, column, FormatAmount(figure->value(), "#,## "));
    // Also reached when nothing is stored for the material. The lookup itself worked, so the blank
    // cell is a known absence; an exception above skips this line.
    m_readCells.emplace(row, column);
}

/// A figure that could not be read and was not typed is unknown, not 0, so it is looked up again.
double SetMaterials::figureToSave(const PriceFile& prices, int row, int column)
{
    // This lookup is not guarded, so a second failure ends the save before a blank can replace the
    // stored figure. A cell that was read and then emptied by the user is not looked up again, so
    // the clearing is respected.
    if (!m_readCells.contains({row, column}) && fgrdMyItem->text(row, column).isEmpty())
        readFigure(prices, row, column);
    return amountAt(row, column);
}

QString SetMaterials::nameAt(int row) const
{
    // Drops the space that redraw puts before the name, so that lookups and saves get the bare
    // name.
    return fgrdMyItem->text(row, Name).trimmed();
}

double SetMaterials::amountAt(int row, int column) const
{
    return ReadAmount(fgrdMyItem->text(row, column));
}

void SetMaterials::cmdMyItem_Click()
{
    // An overflow must not leave the previous figures standing.
    for (Label* label : {lblPrice, lblMyItem, lblTotal})
        label->clear();
    // If a step below throws, crafting stays off, in keeping with the blank labels.
    cmdMake->setEnabled(false);
    showCrystalValue();

    // Rounded before it is multiplied, so the three boxes agree with each other: a cost of 1,000.4
    // for 3 sets shows 1,000 x 3 = 3,000, not 3,001.
    const double cost = RoundAsShown(writeSubtotals(fgrdMyItem, Amount));
    std::vector<StockLine> stock;
    for (int row = 1; row < fgrdMyItem->rows(); ++row) {
        stock.push_back({amountAt(row, Amount), amountAt(row, Held)});
        fgrdMyItem->setText(row, Shortage, shortageText(stock.back()));
    }
    // The number of sets is the amount and the cost of one set is the price, so the subtotal is
    // what all the sets that can be made now would cost.
    const CostLine sets{static_cast<double>(craftableUnits(stock, 1)), cost};
    cmdMake->setEnabled(sets.amount > 0);
    lblPrice->setText(FormatAmount(sets.price, "#,##0"));
    lblMyItem->setText(FormatAmount(sets.amount, "#,##0"));
    lblTotal->setText(FormatAmount(sets.subtotal(), "#,##0"));
}

void SetMaterials::showCrystalValue()
{
    // The grade must be checked before it is used as an index into CrystalPrice. An ungraded set
    // gets a unit price of 0, and so a crystal value of 0.
    const int unitPrice = isGraded(m_sheet.grade()) ? CrystalPrice[m_sheet.grade()] : 0;
    const CostLine crystals{m_sheet.crystals(), static_cast<double>(unitPrice)};
    lblCrystal->setText(FormatAmount(crystals.amount, "#,##0") + "  x  "
                        + FormatAmount(crystals.price, "#,##0") + "  =  "
                        + FormatAmount(crystals.subtotal(), "#,##0"));
}

void SetMaterials::cmdSave_Click()
{
    if (!confirm("시세를 저장합니다.", "시세 저장", QMessageBox::No))
        return;
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (int row = 1; row < fgrdMyItem->rows(); ++row) {
            if (!nameAt(row).isEmpty())
                prices.savePrice(nameAt(row), figureToSave(prices, row, Price));
        }
    });
}

void SetMaterials::cmdSaveM_Click()
{
    if (!confirm("보류량을 저장합니다.", "보유량 저장", QMessageBox::No))
        return;
    const bool saved = withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (int row = 1; row < fgrdMyItem->rows(); ++row) {
            // The figure is written back first and then saved from the cell, so the stored holding
            // is the whole number on show: a typed 35.6 is saved as 36.
            fgrdMyItem->setText(row, Held, FormatAmount(figureToSave(prices, row, Held), "#,## "));
            if (!nameAt(row).isEmpty())
                prices.saveHolding(nameAt(row), amountAt(row, Held));
        }
    });
    // Shortages and the number of sets follow from the holdings, so they are worked out again.
    // After a failed save the earlier results stay on show.
    if (saved)
        cmdMyItem_Click();
}

void SetMaterials::cmdMake_Click()
{
    // The amounts are those for a single set. Holdings are not passed on, so figures typed into
    // the grid but not saved play no part in the crafting.
    std::vector<MaterialNeed> needs;
    for (int row = 1; row < fgrdMyItem->rows(); ++row) {
        if (!nameAt(row).isEmpty())
            needs.push_back({nameAt(row), amountAt(row, Amount)});
    }
    const CraftOutcome outcome = craftFromStock(m_sheet.title(), needs);
    // The holdings are looked up again after crafting. When materials turn out to be short, the
    // button goes off until the next calculation; other outcomes change nothing here.
    if (outcome == CraftOutcome::Crafted)
        redraw();
    else if (outcome == CraftOutcome::ShortOfMaterials)
        cmdMake->setEnabled(false);
}

} // namespace calculators
