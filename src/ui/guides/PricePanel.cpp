/*
 * Runs a guide's price grid: item names, stored prices, the chosen node's counts, subtotals and a
 * total. SetGrid must come first, since loadPrices and showNeedsOf write into its rows by
 * position. The cells themselves hold the working figures: adding up and saving read the amounts
 * back from their text. Loading prices and choosing a node both end in cmdCalc_Click.
 */
#include "ui/guides/PricePanel.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"

namespace guides {

namespace {

enum Column { Kind, Name, Price, Count, Subtotal };

constexpr std::string_view Pattern = "#,### ";
constexpr int BlankRows = 6;

} // namespace

PricePanel::PricePanel(QWidget* window, int left, PriceList list)
    : QObject(window)
    , m_list(std::move(list))
{
    if (!m_list.needsFile.isEmpty())
        m_needs = readNeeds(m_list.needsFile);

    fgrdPrice = add<Grid>(window, "fgrdPrice", {left, 0, Width, m_list.height});
    CellEditor::attach(fgrdPrice, "txtData", {.columns = {Price}});

    // These lie over the grid, in the room below its last row.
    const int top = m_list.height - 405;
    auto* Picture1 = add<QWidget>(window, "Picture1", {left + 180, top + 90, 2715, 225});
    setBackColour(Picture1, Colour::White);
    lblTitle = add<Label>(Picture1, "lblTitle");
    lblTitle->sizeToText(true, true);
    auto* cmdRecipe = add<QPushButton>(window, "cmdRecipe", "시세저장", {left + 2940, top, 1125, 345});
    auto* cmdCalc = add<QPushButton>(window, "cmdCalc", "합계", {left + 4230, top, 765, 345});
    txtTotal = add<TotalBox>(window, "txtTotal", {left + 5040, top, 1995, 345});

    onClick(cmdRecipe, [this] { cmdRecipe_Click(); });
    onClick(cmdCalc, [this] { cmdCalc_Click(); });
    // The controls are only hidden, not left out, because cmdCalc_Click writes to the total even
    // when there are no groups.
    if (m_list.groups.empty()) {
        cmdRecipe->hide();
        cmdCalc->hide();
        txtTotal->hide();
    }
}

void PricePanel::SetGrid()
{
    using enum Align;
    const bool showsKinds = !m_list.kindHeader.isEmpty();
    // An unused kind column gets width 0 instead of being dropped, so the Column positions hold
    // for both layouts.
    fgrdPrice->setColumns({
        {.width = showsKinds ? 820 : 0, .align = showsKinds ? Centre : LeftBottom, .merges = showsKinds},
        {.width = showsKinds ? 2000 : 2800, .align = LeftBottom},
        {.width = 1400, .align = RightBottom},
        {.width = 1100, .align = RightBottom},
        {.width = 1770, .align = RightBottom},
    });
    fgrdPrice->setUsualHeight(225);
    fgrdPrice->setFixedBack(Colour::Header);
    if (m_list.groups.empty()) {
        fgrdPrice->setRows(1 + BlankRows);
        return;
    }

    fgrdPrice->setTexts(0, {m_list.kindHeader, m_list.nameHeader, "시세", "필요수", "소계"});
    for (const MaterialGroup& group : m_list.groups) {
        // The leading blank is only a margin; nameAt trims it off before the name is used to find
        // a price.
        for (const QString& name : group.names)
            fgrdPrice->addRow({group.kind, u' ' + name});
    }
}

void PricePanel::loadPrices()
{
    if (m_list.groups.empty())
        return;
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (int row = 1; row < fgrdPrice->rows(); ++row) {
            prices.ensurePriceRow(nameAt(row));
            const Number price = prices.findPrice(nameAt(row)).value_or(Number());
            fgrdPrice->setText(row, Price, FormatAmount(price.value(), Pattern));
            // Moves on only once the row is filled. If reading fails at row 4 this stays 3, and
            // rows from 4 on count as unknown until a price is typed.
            m_lastLoadedRow = row;
        }
        cmdCalc_Click();
    });
}

void PricePanel::showNeedsOf(const QString& key)
{
    if (const auto needs = m_needs.constFind(key); needs != m_needs.cend()) {
        lblTitle->setText(needs->title);
        // Counts go in by position from row 1, below the heading, so the resource must list them
        // in the order of the groups.
        for (int row = 1; const QString& count : needs->counts)
            fgrdPrice->setText(row++, Count, count);
    }
    cmdCalc_Click();
}

void PricePanel::cmdCalc_Click()
{
    // A price that overflows must not leave the figures of the node before under the new title.
    txtTotal->clear();
    // All amounts are read and all old subtotals blanked before the first product is worked out,
    // so a failure there cannot leave old subtotals among new ones.
    std::vector<CostLine> lines;
    for (int row = 1; row < fgrdPrice->rows(); ++row) {
        fgrdPrice->setText(row, Subtotal, {});
        lines.push_back({ReadAmount(fgrdPrice->text(row, Count)), ReadAmount(fgrdPrice->text(row, Price))});
    }
    for (int row = 1; const CostLine& line : lines)
        fgrdPrice->setText(row++, Subtotal, FormatAmount(line.subtotal(), Pattern));
    // Adding the rounded subtotals keeps the total in step with the column: 10.4 and 10.4 show as
    // 10 and 10, and give 20, not 21.
    txtTotal->setText(FormatAmount(totalOfRoundedSubtotals(lines), Pattern));
}

void PricePanel::cmdRecipe_Click()
{
    withDatabase([this] {
        PriceDb prices(ReadWrite);
        // Checked before the loop, so that a failed check stops the save before any price is
        // written.
        prices.requirePriceColumn();
        for (int row = 1; row < fgrdPrice->rows(); ++row) {
            // Skipping unknown prices keeps a stored price from being overwritten with 0 just
            // because it could not be loaded.
            if (isPriceKnown(row))
                prices.savePrice(nameAt(row), ReadAmount(fgrdPrice->text(row, Price)));
        }
    });
}

QString PricePanel::nameAt(int row) const
{
    return fgrdPrice->text(row, Name).trimmed();
}

/// A price that could not be read and was not typed is unknown, not 0. A typed 0 shows as one blank.
bool PricePanel::isPriceKnown(int row) const
{
    return row <= m_lastLoadedRow || !fgrdPrice->text(row, Price).isEmpty();
}

} // namespace guides
