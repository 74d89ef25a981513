/*
 * Shows cost and profit for each product of `Shots` in an upper grid and answers a question about
 * a count in a lower one. Both grids list the products in the order of `Shots`, so a row number is
 * enough to find one. Prices are read back from the text on screen whenever something is
 * calculated, so `Form_Load` has to fill the price boxes, the grid and the stored sale prices
 * before it calls `CalcProfits`. The upper figures and the lower answer are refreshed by separate
 * buttons.
 */
#include "ui/calculators/ShotCalculator.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/calculators/ShotPriceFrame.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"

#include <QScreen>

namespace calculators {

namespace {

namespace Product {
// Column indexes of `fgrdInfo`. The order must match the column list in `SetGrid`, and the first
// six also the texts passed to `addRow` there.
enum Column { Grade, Kind, Crystals, Ores, Batch, Mp, Output, Cost, Sale, PerShot, PerMp, PerHour };
}

namespace Result {
// Column indexes of `fgrdSS`, in the order of the headings in `SetResultGrid` and of the texts
// from `resultTexts`. `Profit` is there only when the question gives a tenth width.
enum Column { Grade, Kind, Output, Crystals, CrystalCost, Ores, OreCost, Cost, Mp, Profit };
}

constexpr int LastProductRow = Shots.size();

// Row 0 of `fgrdInfo` holds the headings, so row 1 is `Shots.at(0)`. `fgrdSS` has two heading rows
// and shows the same product one row lower, so its row numbers must not be passed here.
const Shot& shotIn(int productRow)
{
    return Shots.at(productRow - 1);
}

/// Gives a grid of the fifteen products its heights, and bands it by grade.
void styleByGrade(Grid* grid, int headerHeight)
{
    grid->setFixedBack(Colour::Band);
    grid->setUsualHeight(230);
    for (int row = 0; row < grid->fixedRows(); ++row)
        grid->setHeight(row, headerHeight);
    // Counting from `fixedRows()` lets this serve both the grid with one heading row and the one
    // with two.
    for (int row = grid->fixedRows(); const Shot& shot : Shots)
        grid->paintRow(row++, shot.grade == GradeA || shot.grade == GradeC ? Colour::Band : Colour::White);
}

} // namespace

ShotCalculator::ShotCalculator(const QString& name, int height, Question question)
    : Window(name, "정령탄 원가 계산기", Fixed, 10230, height)
    , m_question(std::move(question))
{
    fgrdInfo = add<Grid>(this, "fgrdInfo", {60, 60, 8385, 3690});
    // `textEdited` is emitted for typing but not for `setText`, so a row is remembered only when
    // the user changes its price. `isSalePriceKnown` relies on this.
    on(CellEditor::attach(fgrdInfo, "txtData", {.columns = {Product::Sale}}), &QLineEdit::textEdited,
       [this] { m_typedRows.insert(fgrdInfo->row()); });
    fraPrices = add<ShotPriceFrame>(this, "fraPrices", {8520, 0, 1605, 2685});

    auto* fraMP = add<QGroupBox>(this, "fraMP", " 엠 크기 ", {8520, 2700, 1605, 660});
    add<Label>(fraMP, "Label8", "MP", {210, 375});
    txtMP = add<AmountBox>(fraMP, "txtMP", "1228", {780, 330, 705, 270});

    onClick(add<QPushButton>(this, "Command2", "재계산", {8520, 3405, 795, 345}), [this] { CalcProfits(); });
    addExitButton("Command1", {9360, 3405, 795, 345});
    onClick(add<QPushButton>(this, "cmdSave", "판매금액저장", {4590, 3780, 1365, 345}),
            [this] { cmdSave_Click(); });

    // The lower half moves up where the window would cut off its last row.
    constexpr int ResultHeight = 3945;
    // At a height of 9000 the second value is 5025, so the grid stays at 4590. At 8000 it is 4025,
    // and the count box, placed 300 above, moves with it to 3725.
    const int top = std::min(4590, height - ResultHeight - 30);
    txtCount = add<AmountBox>(this, "txtCount", m_question.count, {60, top - 300, 1095, 270});
    add<Label>(this, "Label9", m_question.prompt, {1200, top - 255});
    onClick(add<QPushButton>(this, "cmdCalc", "계산", {7800, top - 360, 1305, 345}),
            [this] { cmdCalc_Click(); });
    fgrdSS = add<Grid>(this, "fgrdSS", {60, top, 10125, ResultHeight});
}

void ShotCalculator::Form_Load()
{
    if (const Window* main = mainWindow())
        move(main->x(), main->screen()->availableGeometry().top());
    fraPrices->showCachedPrices();
    SetGrid();
    SetResultGrid();
    // Must follow `SetGrid`, whose default sale prices it overwrites, and precede `CalcProfits`,
    // which reads the result.
    LoadPrices();
    CalcProfits();
}

void ShotCalculator::SetGrid()
{
    using enum Align;
    fgrdInfo->setColumns({
        {.width = 580, .align = Centre, .fixedAlign = Centre, .merges = true},
        {.width = 500, .align = CentreBottom, .fixedAlign = Centre},
        {.header = "결정", .width = 500, .align = RightBottom, .fixedAlign = Centre},
        {.header = "정석", .width = 500, .align = RightBottom, .fixedAlign = Centre},
        {.header = "생산", .width = 500, .align = RightBottom, .fixedAlign = Centre},
        {.header = "MP", .width = 500, .align = RightBottom, .fixedAlign = Centre},
        {.header = "생산량", .width = 900, .align = RightBottom, .fixedAlign = Centre},
        {.header = "원가", .width = 900, .align = RightBottom, .fixedAlign = Centre},
        {.header = "판매", .width = 700, .align = RightBottom, .fixedAlign = Centre},
        {.header = "발당이익", .width = 900, .align = RightBottom, .fixedAlign = Centre},
        {.header = "엠당이익", .width = 900, .align = RightBottom, .fixedAlign = Centre},
        {.header = "시간당이익", .width = 1000, .align = RightBottom, .fixedAlign = Centre},
    });
    const auto cell = [](int number) { return FormatAmount(number, "0 "); };
    fgrdInfo->setDataRows({});
    for (const Shot& shot : Shots) {
        const int row =
            fgrdInfo->addRow({gradeLetter(shot.grade), shot.kindName(), cell(shot.crystalsPerBatch),
                              cell(shot.orePerBatch), cell(shot.shotsPerBatch), cell(shot.mpPerBatch)});
        // The default stays where no stored price is found. `isSalePriceKnown` later compares the
        // shown price with this same default.
        fgrdInfo->setText(row, Product::Sale, cell(shot.defaultSalePrice));
    }
    styleByGrade(fgrdInfo, 280);
}

void ShotCalculator::SetResultGrid()
{
    using enum Align;
    const auto& [crystals, ores, cost] =
        std::tie(m_question.crystalHeader, m_question.oreHeader, m_question.costHeader);
    // The two heading rows work as a pair: a text that is repeated side by side here forms a group
    // heading, and the row below splits it into count and amount. The first two blanks differ in
    // length so that these neighbouring headings are not equal.
    const QStringList upper{" ",  "  ", "실생산량", crystals, crystals,
                            ores, ores, cost,       "소요MP", "예상수익"};
    const QStringList lower{" ",    "  ",   "실생산량", "갯수",   "금액",
                            "갯수", "금액", cost,       "소요MP", "예상수익"};

    std::vector<GridColumn> columns;
    // The number of widths decides the number of columns. There may be at most ten, because each
    // one also indexes the heading lists.
    for (int column = 0; const int width : m_question.widths) {
        // A column merges downwards only if both heading rows say the same. The crystal and ore
        // columns differ in the second row and so stay split.
        columns.push_back({.header = upper[column],
                           .width = width,
                           .align = RightBottom,
                           .fixedAlign = Centre,
                           .merges = upper[column] == lower[column]});
        ++column;
    }
    columns[Result::Grade].align = Centre;
    columns[Result::Kind].align = CentreBottom;

    fgrdSS->setFixed(2, 0);
    fgrdSS->setColumns(std::move(columns));
    fgrdSS->setTexts(1, lower);
    fgrdSS->setRowMerges(0);
    fgrdSS->setRowMerges(1);
    for (const Shot& shot : Shots)
        fgrdSS->addRow({gradeLetter(shot.grade), shot.kindName()});
    styleByGrade(fgrdSS, 270);
}

void ShotCalculator::LoadPrices()
{
    if (!requireServer(ServerNeededTo::List))
        return;
    // Stays false when there is no server or the reading fails, which makes `cmdSave_Click` leave
    // out the defaults nobody touched.
    m_pricesRead = withDatabase([this] {
        const PriceDb prices;
        prices.requirePriceColumn();
        for (int row = 1; row <= LastProductRow; ++row) {
            if (const Number price = prices.price(shotIn(row).priceName()); !price.isNull())
                fgrdInfo->setText(row, Product::Sale, FormatAmount(price, "#,### "));
        }
    });
}

ShotPrices ShotCalculator::shownPrices(int row) const
{
    const Shot& shot = shotIn(row);
    return {.crystal = fraPrices->crystalPrice(shot.grade),
            .ore = fraPrices->orePrice(shot.ore()),
            .sale = ReadAmount(fgrdInfo->text(row, Product::Sale))};
}

// The MP pool affects only the output column. Cost and profits come from the product and the shown
// prices, so they are the same for any pool.
void ShotCalculator::CalcProfits()
{
    const double pool = ReadAmount(txtMP->text());
    for (int row = 1; row <= LastProductRow; ++row) {
        const Shot& shot = shotIn(row);
        const qint64 output = shotsInBatches(shot, batchesFromMp(shot, pool));
        fgrdInfo->setText(row, Product::Output, FormatAmount(output, "#,##0 "));

        const ShotProfit profit = shotProfit(shot, shownPrices(row));
        fgrdInfo->setText(row, Product::Cost, FormatAmount(profit.cost, "#,#0.#0 "));
        fgrdInfo->setText(row, Product::PerShot, FormatAmount(profit.perShot, "#,#0.#0 "));
        fgrdInfo->setText(row, Product::PerMp, FormatAmount(profit.perMp, "#,##0.#0 "));
        fgrdInfo->setText(row, Product::PerHour, FormatAmount(profit.perHour, "#,##0 "));
    }
}

/// Where the stored prices were not read, for want of a server or after a failure, an untouched default must
/// not replace the price that is stored.
bool ShotCalculator::isSalePriceKnown(int row) const
{
    // With a default of 10 and no stored prices read, an untouched 10 is not known and is not
    // saved. It counts once the user has edited that row, even if it reads 10 again. After a
    // successful reading every row counts, including those that still show the default.
    return m_pricesRead || m_typedRows.contains(row) || shownPrices(row).sale != shotIn(row).defaultSalePrice;
}

void ShotCalculator::cmdSave_Click()
{
    if (!confirm("판매 금액을 저장합니다", "판매 금액 저장") || !requireServer(ServerNeededTo::Save))
        return;

    // All figures are read and checked before the database is opened for writing, so no price has
    // been written while a later one is still unchecked.
    std::vector<std::pair<QString, double>> salePrices;
    for (int row = 1; row <= LastProductRow; ++row) {
        if (isSalePriceKnown(row))
            salePrices.emplace_back(shotIn(row).priceName(), RequireFinite(shownPrices(row).sale));
    }
    withDatabase([&] {
        PriceDb prices(ReadWrite);
        prices.requirePriceColumn();
        for (const auto& [name, price] : salePrices)
            prices.savePrice(name, price);
    });
}

// Goes through the text box, so the count on screen and the answer below it agree, as if the user
// had typed the figure.
void ShotCalculator::calculateFor(int count)
{
    txtCount->setText(QString::number(count));
    cmdCalc_Click();
}

void ShotCalculator::cmdCalc_Click()
{
    // A figure that is refused must leave neither the earlier answer nor half of this one.
    for (int row = fgrdSS->fixedRows(); row < fgrdSS->rows(); ++row) {
        // Starting at `Output` leaves the grade and kind of each product in place.
        for (int column = Result::Output; column < fgrdSS->cols(); ++column)
            fgrdSS->setText(row, column, {});
    }

    const int count = ToInt32(ReadAmount(txtCount->text()));
    // Every row is worked out before the first is written. The loop counts product rows from 1,
    // while the answers go in from the first row below the two headings, so the answer for product
    // row 1 lands in grid row 2.
    std::vector<QStringList> results;
    for (int row = 1; row <= LastProductRow; ++row)
        results.push_back(resultTexts(row, count));
    for (int row = fgrdSS->fixedRows(); const QStringList& texts : results)
        fgrdSS->setTexts(row++, texts);
}

// `row` is the product's row in `fgrdInfo`, not the row of `fgrdSS` where the texts end up.
QStringList ShotCalculator::resultTexts(int row, int count) const
{
    const Shot& shot = shotIn(row);
    const ShotPrices prices = shownPrices(row);
    // The window's own `batches` function turns the count into batches. This is the only step of
    // the calculation that differs between questions.
    const ShotRun run = shotRun(shot, m_question.batches(shot, count), prices);

    // Leading blanks that alternate from row to row keep equal amounts from merging.
    const QString pad = row % 2 == 1 ? "  " : " ";
    // Runs opposite to `pad`: in row 1 the ore cost gets two blanks and the total cost beside it
    // one, so equal amounts in these neighbouring cells differ as well.
    const QString sumPad = row % 2 == 1 ? " " : "  ";
    const auto amount = [](auto value) { return FormatAmount(value, "#,##0 "); };
    QStringList texts{gradeLetter(shot.grade),       shot.kindName(),
                      pad + amount(run.shots),       pad + amount(run.crystals),
                      pad + amount(run.crystalCost), pad + amount(run.ore),
                      pad + amount(run.oreCost),     sumPad + amount(run.cost()),
                      pad + amount(run.mp)};
    // With nine columns there is no cell for the profit, so the list must end at the MP.
    if (fgrdSS->cols() > Result::Profit)
        texts.append(sumPad + amount(run.profitAt(prices.sale)));
    return texts;
}

} // namespace calculators
