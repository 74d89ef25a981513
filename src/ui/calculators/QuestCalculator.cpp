/*
 * Shows one quest's materials in a grid, with amounts and prices that can be typed over, and adds
 * them up. A derived class hands over a Quest, from which the constructor works out the layout.
 * Form_Load then fills the rows with preset prices, replaces those for which the price database
 * has a figure, and calculates once. After that the grid's cells are the working data, and
 * cmdCalc_Click reads nothing else.
 */
#include "ui/calculators/QuestCalculator.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/common/Subtotals.h"

#include <cmath>

namespace calculators {

namespace {

// The grid also has a fifth column, for the subtotals, which nothing below addresses by number.
enum Column { Heading, Name, Amount, Price };

constexpr std::string_view Pattern = "#,### ";

} // namespace

QuestCalculator::QuestCalculator(const QString& name, Quest quest)
    : Window(name, quest.caption, Fixed, quest.windowSize.width(), quest.windowSize.height())
    , m_quest(std::move(quest))
{
    // The base class took what it needed from quest before the move, so from here on only m_quest
    // may be read.
    const int right = m_quest.gridSize.width();
    const int below = m_quest.gridSize.height();
    auto* fraDress = add<QGroupBox>(this, "fraDress", m_quest.panelCaption, {90, 120, right, below + 480});
    fgrd = add<Grid>(fraDress, "fgrd", {0, 0, right, below});
    CellEditor::attach(fgrd, "txtData", {.columns = {Amount, Price}});

    add<Label>(fraDress, "Label1", "시작 가능 레벨 : " + QString::number(m_quest.level), {150, below + 135});
    // Placed from the right edge: the button ends at right - 2325 and the total starts at right -
    // 2250, which leaves 75 twips between them.
    onClick(add<QPushButton>(fraDress, "cmdCalc", "합계", {right - 3240, below + 60, 915, 345}),
            [this] { cmdCalc_Click(); });
    txtTotal = add<TotalBox>(fraDress, "txtTotal", {right - 2250, below + 60, 2205, 345});

    addExitButton("cmdCancel", {right - 1005, below + 660, 1095, 375});
    centreOnScreen();
}

void QuestCalculator::Form_Load()
{
    SetGrid();
    LoadPrices();
    cmdCalc_Click();
}

void QuestCalculator::SetGrid()
{
    using enum Align;
    fgrd->setColumns({
        {.header = m_quest.headingHeader, .width = m_quest.headingWidth, .align = LeftCentre, .merges = true},
        {.header = "재료 리스트", .width = m_quest.nameWidth, .align = LeftBottom},
        {.header = "수량", .width = 1000, .align = RightBottom},
        {.header = "시세", .width = 1100, .align = RightBottom},
        {.header = "소계", .width = 1200, .align = RightBottom},
    });
    fgrd->setUsualHeight(225);
    fgrd->paintRow(0, Colour::Band);

    // The rows of every second heading are banded.
    bool banded = false;
    for (const Material& material : m_quest.materials) {
        const int row =
            fgrd->addRow({" " + material.heading, " " + material.name, FormatAmount(material.amount, Pattern),
                          FormatAmount(material.presetPrice, Pattern)});
        // Headings A, A, B, C leave rows 1 and 2 plain, band row 3 and leave row 4 plain. Row 1 is
        // not compared, because the row above it is the header.
        if (row > 1 && fgrd->text(row, Heading) != fgrd->text(row - 1, Heading))
            banded = !banded;
        if (banded)
            fgrd->paintRow(row, Colour::Band);
    }
}

void QuestCalculator::LoadPrices()
{
    // Without a server the preset prices stay, and Form_Load still totals them.
    if (!requireServer(ServerNeededTo::List))
        return;
    withDatabase([this] {
        const PriceDb prices;
        prices.requirePriceColumn();
        for (int row = 1; row < fgrd->rows(); ++row) {
            // Trimming drops the space that SetGrid puts before the name. A Null price leaves the
            // preset one in place.
            if (const Number price = prices.price(fgrd->text(row, Name).trimmed()); !price.isNull())
                fgrd->setText(row, Price, FormatAmount(price, Pattern));
        }
    });
}

void QuestCalculator::cmdCalc_Click()
{
    // A figure that is refused must not leave the earlier total standing.
    txtTotal->clear();
    // Both figures are rounded before the subtotals are formed, so a typed 2.6 counts as the 3
    // that is shown.
    for (int row = 1; row < fgrd->rows(); ++row) {
        roundCell(row, Amount);
        roundCell(row, Price);
    }
    txtTotal->setText(FormatAmount(writeSubtotals(fgrd, Amount), Pattern));
}

void QuestCalculator::roundCell(int row, int column)
{
    if (const double typed = ReadAmount(fgrd->text(row, column)); std::isfinite(typed))
        fgrd->setText(row, column, FormatAmount(typed, Pattern));
}

} // namespace calculators
