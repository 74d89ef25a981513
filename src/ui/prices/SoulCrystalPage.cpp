/*
 * Keeps the crystal prices, the gemstones for each stage and the resulting costs in one grid that
 * lies across three frames. The cells and labels are also the working data: loading fills them
 * from the price file, the cost calculation reads them back as text, and saving stores the price
 * cells. Prices have to be loaded before the costs are calculated, because loading works out the
 * gemstone subtotals. When long amounts widen a column, alignFrames moves the frames and bars
 * along and reports the extra width.
 */
#include "ui/prices/SoulCrystalPage.h"

#include "app/Databases.h"
#include "rules/AbilityCost.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/prices/EntryList.h"

#include <QHeaderView>

namespace prices {

namespace {

/// A stage's row has the stage's number.
enum Column { Stage, Red, Green, Blue, FirstGap, GemGrade, GemCount, GemCost, SecondGap, RedCost };

constexpr int PageWidth = 9555;

/// Visits the 39 price cells, colour by colour, with the name under which each is stored.
void forEachCrystal(const std::function<void(int stage, int column, const QString& name)>& visit)
{
    // Colours and columns advance together, so SoulCrystalColours has to keep the order of the
    // columns Red, Green and Blue. Loading, calculating and saving all go through here and so
    // agree on cell and name.
    for (int column = Red; const char* colour : SoulCrystalColours) {
        for (int stage = 1; stage <= SoulCrystalStages; ++stage)
            visit(stage, column, soulCrystalName(colour, stage));
        ++column;
    }
}

// The cost columns repeat the order of the price columns: Green, 2, gives 9 + 2 - 1 = 10.
int costColumn(int priceColumn)
{
    return RedCost + priceColumn - Red;
}

} // namespace

SoulCrystalPage::SoulCrystalPage()
{
    // The order of creation is the stacking order: the grid has to cover the frames, and the bars
    // have to cover the grid.
    m_frames = {
        add<QGroupBox>(this, {}, " 집혼석 시세 ", {600, 0, 3035, 4095}),
        add<QGroupBox>(this, {}, " 젬스톤 ", {3690, 0, 2205, 4635}),
        add<QGroupBox>(this, {}, " 단계별 비용 ", {5940, 0, 3615, 4095}),
    };
    fgrdO = add<Grid>(this, "fgrdO", {0, 285, PageWidth, 3255});
    m_bars = {add<QWidget>(this, "Picture1", {3630, 150, 53, 3435}),
              add<QWidget>(this, "Picture2", {5880, 150, 53, 3435})};
    for (QWidget* bar : m_bars)
        setBackColour(bar, Colour::ButtonFace);

    auto* cmdSaveO = add<QPushButton>(m_frames[0], "cmdSaveO", "시세 저장", {1770, 3615, 1095, 375});
    auto* cmdRecalc = add<QPushButton>(m_frames[2], "cmdRecalc", "재계산", {2400, 3615, 1095, 375});
    onClick(cmdSaveO, [this] { cmdSaveO_Click(); });
    onClick(cmdRecalc, [this] { CalcStageCosts(); });
    setTabOrder(fgrdO, cmdSaveO);
    setTabOrder(cmdSaveO, cmdRecalc);

    // Counts down, which relies on GradeS being the smallest of the grade codes shown.
    for (int grade = GradeC, top = 3600; grade >= GradeS; --grade, top += 240) {
        m_gemstoneCaptions[grade] =
            add<Label>(m_frames[1], {}, "젬스톤-" + gradeLetter(grade) + " : ", {120, top, 0, 240});
        m_gemstonePrices[grade] = add<Label>(m_frames[1], "lbl" + gradeLetter(grade), {1035, top, 1095, 240});
        m_gemstonePrices[grade]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // Needs the grid made above, and connects alignFrames, which uses the frames, bars and labels.
    InitSoulCrystalGrid();
}

void SoulCrystalPage::InitSoulCrystalGrid()
{
    using enum Align;
    const GridColumn gap{
        .header = " ", .width = 80, .align = RightBottom, .fixedAlign = Centre, .clips = true};
    fgrdO->setFixed(1, 1);
    fgrdO->setColumns({
        {"단계", 600, CentreBottom, Centre},
        {"붉은", 1000, RightBottom, Centre},
        {"초록", 1000, RightBottom, Centre},
        {"푸른", 1000, RightBottom, Centre},
        gap,
        {"등급", 450, CentreBottom, Centre},
        {"갯수", 650, RightBottom, Centre},
        {"소계", 1100, RightBottom, Centre},
        gap,
        {"붉은", 1200, RightBottom, Centre},
        {"초록", 1200, RightBottom, Centre},
        {"푸른", 1200, RightBottom, Centre},
    });
    fgrdO->setUsualHeight(225);
    fgrdO->setHeight(0, 300);
    fgrdO->setRows(1 + SoulCrystalStages);
    fgrdO->numberRows(Stage);
    fgrdO->setBanded();
    // The values have blue in the high byte and red in the low one, so 0x0000FF is red. The column
    // advances only in the second call, after both headers have used it.
    for (int column = Red; const unsigned colour : {0x0000FF, 0x00FF00, 0xFF0000}) {
        fgrdO->setCellFore(0, column, bgr(colour));
        fgrdO->setCellFore(0, costColumn(column++), bgr(colour));
    }
    // Earlier stages have no ability cost to dereference, so their gemstone cells stay empty.
    for (int stage = FirstAbilityStage; stage <= SoulCrystalStages; ++stage) {
        fgrdO->setText(stage, GemGrade, gradeLetter(abilityCost(stage)->gemstoneGrade));
        fgrdO->setText(stage, GemCount, cellText(abilityCost(stage)->gemstones));
    }
    // Only the three price columns can be edited; the costs change through a calculation.
    CellEditor::attach(fgrdO, "txtDataO", {.columns = {Red, Green, Blue}});
    // Once the grid has set all its widths.
    connect(
        fgrdO->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { alignFrames(); },
        Qt::QueuedConnection);
}

/// Long amounts widen their columns, and the grid grows with them, so that every stage and column stays in
/// view. The bars stand over the gaps, the frames meet at the bars, and the gemstone prices take the room
/// that their frame has.
void SoulCrystalPage::alignFrames()
{
    // The grid grows but does not shrink again. The report is the whole excess over the designed
    // width, not the latest step: growing by 20 pixels and then by 30 more reports 20 and then 50.
    if (const int wanted = fgrdO->horizontalHeader()->length() + 2 * fgrdO->frameWidth();
        wanted > fgrdO->width()) {
        fgrdO->resize(wanted, fgrdO->height());
        if (widened)
            widened(wanted - px(PageWidth));
    }
    const auto span = [](QWidget* frame, int left, int right) {
        frame->setGeometry(left, frame->y(), right - left, frame->height());
    };
    // The first pass lets the middle frame run from the first bar to the grid's right edge; the
    // second cuts it off at the second bar and keeps its new left edge. The order of the gaps
    // therefore matters. The 1 is added because right() of a QRect is its last pixel.
    for (int bar = 0; const int gap : {FirstGap, SecondGap}) {
        const int left = fgrdO->x() + fgrdO->frameWidth() + fgrdO->horizontalHeader()->sectionPosition(gap);
        m_bars[bar]->move(left, m_bars[bar]->y());
        span(m_frames[bar], m_frames[bar]->x(), left);
        span(m_frames[bar + 1], left + m_bars[bar]->width(), fgrdO->geometry().right() + 1);
        ++bar;
    }
    for (const auto& [grade, price] : m_gemstonePrices) {
        // A price starts at 1035 twips, or 30 behind its caption where that reaches further.
        const int left = std::max(px(1035), m_gemstoneCaptions[grade]->geometry().right() + 1 + px(30));
        price->setGeometry(left, price->y(), m_frames[1]->width() - px(75) - left, price->height());
    }
}

// m_loaded becomes true only when the server was there and the whole reading succeeded. The
// gemstone prices come first, since the subtotals at the end are worked out from the text of their
// labels and of the count cells.
void SoulCrystalPage::LoadSoulCrystalPrices()
{
    m_loaded = requireServer(ServerNeededTo::List) && withDatabase([this] {
                   const PriceDb prices;
                   for (const auto& [grade, label] : m_gemstonePrices)
                       label->setText(cellText(prices.findPrice(gemstoneName(grade))));
                   forEachCrystal([&](int stage, int column, const QString& name) {
                       fgrdO->setText(stage, column, cellText(prices.findPrice(name)));
                   });
                   for (int stage = FirstAbilityStage; stage <= SoulCrystalStages; ++stage) {
                       const CostLine gemstones{
                           ReadAmount(fgrdO->text(stage, GemCount)),
                           ReadAmount(m_gemstonePrices[abilityCost(stage)->gemstoneGrade]->text())};
                       fgrdO->setText(stage, GemCost, cellText(gemstones.subtotal()));
                   }
               });
}

// Works from the cells, so typed prices count before they are saved. The gemstone subtotal is the
// one from the last loading and is not worked out again here.
void SoulCrystalPage::CalcStageCosts()
{
    forEachCrystal([this](int stage, int column, const QString&) {
        const double cost =
            abilityGoodsCost(ReadAmount(fgrdO->text(stage, column)), ReadAmount(fgrdO->text(stage, GemCost)));
        fgrdO->setText(stage, costColumn(column), FormatAmount(cost, "#,## "));
    });
}

void SoulCrystalPage::cmdSaveO_Click()
{
    if (!requireServer(ServerNeededTo::Save))
        return;
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        // After a failed load that filled no cell, typing 500 into one stores that price and skips
        // the other 38. After a complete load every cell is written, emptied ones too. A stored 0
        // shows as a blank, which is not empty.
        forEachCrystal([&](int stage, int column, const QString& name) {
            // A price that was neither loaded nor typed is unknown, not 0.
            if (const QString price = fgrdO->text(stage, column); m_loaded || !price.isEmpty())
                prices.savePrice(name, ReadAmount(price));
        });
    });
}

} // namespace prices
