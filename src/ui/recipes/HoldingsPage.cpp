#include "ui/recipes/HoldingsPage.h"

#include "app/Databases.h"
#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Layouts.h"

namespace recipes {

namespace {

/// A name without a row is given one, and holds 0.
double storedCount(PriceFile& prices, const QString& name)
{
    const auto held = prices.findHolding(name);
    if (!held)
        prices.ensureHoldingRow(name);
    return held.value_or(Number()).value();
}

} // namespace

HoldingsPage::HoldingsPage()
    : RecipePage({
        .index = 1,
        .suffix = "2",
        .panelName = "picMyItem",
        .gridName = "fgrdMyItem",
        .valueHeader = "보유량",
        .resultHeader = "부족량",
        .value = &MaterialLine::held,
    })
{
    CellEditor::attach(m_grid, "txtMyItem", {.columns = {Amount, Value}, .byKeyOnly = {Amount}});
    auto* cmdSaveM = add<QPushButton>(this, "cmdSaveM", "보유량저장");
    cmdMake = add<QPushButton>(this, "cmdMake", "제작");
    cmdMake->setEnabled(false);
    auto* cmdMyItem = add<QPushButton>(this, "cmdMyItem", "계산");
    auto* picMyItem2 = add<Panel>(this, "picMyItem2");
    picMyItem2->setMinimumWidth(px(3075));
    lblMyItem = add<Label>(picMyItem2, "lblMyItem");
    lblMyItem->setAlignment(Qt::AlignCenter);
    layOut(picMyItem2, Layout::row({lblMyItem}), 30);
    setFooter(Layout::row({cmdSaveM, cmdMake, Layout::stretch(), cmdMyItem, picMyItem2}));

    onClick(cmdSaveM, [this] { cmdSaveM_Click(); });
    onClick(cmdMake, [this] { cmdMake_Click(); });
    onClick(cmdMyItem, [this] { recompute(); });
}

void HoldingsPage::clear()
{
    RecipePage::clear();
    lblMyItem->clear();
}

void HoldingsPage::recompute()
{
    // An overflow must not leave the previous count standing.
    lblMyItem->clear();
    for (const int row : namedRows()) {
        const qint64 shortage = StockLine{amountAt(row, Amount), amountAt(row, Value)}.shortage();
        m_grid->setText(row, Result, shortage > 0 ? FormatAmount(shortage, "#,### ") : QString());
    }
    const qint64 count = craftableCount();
    lblMyItem->setText(count > 0 ? FormatAmount(count, "#,##0") + "개 제작 가능합니다."
                                 : "재료가 부족합니다.");
}

qint64 HoldingsPage::craftableCount() const
{
    std::vector<StockLine> lines;
    for (const int row : namedRows())
        lines.push_back({amountAt(row, Amount), amountAt(row, Value)});
    return craftableUnits(lines, unitsPerCraft());
}

void HoldingsPage::cmdSaveM_Click()
{
    const bool saved = withDatabase([this] {
        PriceDb prices(ReadWrite);
        for (int row = 1; row < m_grid->rows(); ++row) {
            if (holdsNoFigure(row))
                continue;
            m_grid->setText(row, Value, FormatAmount(amountAt(row, Value), "#,## "));
            if (!nameAt(row).isEmpty())
                prices.saveHolding(nameAt(row), amountAt(row, Value));
        }
    });
    if (saved && withDatabase([this] { RefreshHoldings(); })) {
        recompute();
        cmdMake->setEnabled(craftableCount() > 0);
    }
}

/// A holding that could not be read and was not typed is unknown, not 0.
bool HoldingsPage::holdsNoFigure(int row) const
{
    return row <= std::ssize(chosenBlock()) && chosenBlock()[row - 1].heldUnknown
           && m_grid->text(row, Value).isEmpty();
}

void HoldingsPage::cmdMake_Click()
{
    bool suffices = false;
    if (!withDatabase([&] { suffices = storedStockSuffices(); }))
        return;
    if (!suffices) {
        showMessage({"재료가 부족하여 제작이 불가능합니다.", "재료부족", QMessageBox::Critical});
        cmdMake->setEnabled(false);
        return;
    }
    if (!confirm("아이템을 제작합니다.\r\n\r\n'예' 를 누르면 자동으로 보유량이 차감 됩니다.", item().name,
                 QMessageBox::No))
        return;
    if (withDatabase([this] { subtractOneCraft(); }) && withDatabase([this] { RefreshHoldings(); }))
        showBlock();
}

bool HoldingsPage::storedStockSuffices() const
{
    PriceDb prices(ReadWrite);
    return std::ranges::all_of(namedRows(), [&](int row) {
        return StockLine{amountAt(row, Amount), storedCount(prices, nameAt(row))}.shortage() == 0;
    });
}

void HoldingsPage::subtractOneCraft() const
{
    PriceDb prices(ReadWrite);
    for (const int row : namedRows()) {
        const StockLine line{amountAt(row, Amount), storedCount(prices, nameAt(row))};
        prices.saveHolding(nameAt(row), static_cast<double>(line.leftAfterCraft()));
    }
}

void HoldingsPage::RefreshHoldings()
{
    const PriceDb prices;
    for (auto* block : {&fg.first, &fg.second}) {
        for (MaterialLine& line : *block)
            line.held = prices.findHolding(line.name.trimmed()).value_or(line.held);
    }
}

} // namespace recipes
