/*
 * Provides the grid in which prices or holdings are listed, edited and saved, with the ledger
 * chosen in setUp() deciding the headers, the source and the way of saving. A price typed in
 * replaces the stored one, while a holding typed in is an addition to it. setUp() has to run
 * first, because the other methods find their cells through the columns it lays out.
 */
#include "ui/prices/EntryList.h"

#include "app/Databases.h"
#include "rules/Workbench.h"
#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"

namespace prices {

void EntryList::setUp(const Design& design, const QString& editorName)
{
    using enum Align;
    m_ledger = design.ledger;
    // Descriptions come first, so with two of them the name is in column 2, the figure in 3 and
    // the entry in 4.
    m_nameColumn = static_cast<int>(design.descriptions.size());

    const bool holds = m_ledger == Ledger::Holdings;
    std::vector<GridColumn> columns = design.descriptions;
    columns.push_back({design.nameHeader, design.nameWidth, LeftBottom});
    columns.push_back({holds ? "보유량" : "상점가", design.figureWidth, RightBottom});
    columns.push_back({holds ? "추가량" : "시세", design.entryWidth, RightBottom});
    columns.push_back({.width = 250});
    columns.insert(columns.end(), design.trailing.begin(), design.trailing.end());

    // Everything to the left of the entry column is fixed.
    setFixed(1, entryColumn());
    setColumns(std::move(columns));
    setBanded();
    auto* editor = CellEditor::attach(this, editorName, {.columns = {entryColumn()}});
    // Only prices are copied between rows of one name. An addition to a holding belongs to its own
    // row, and copying it would add it several times.
    if (!holds)
        on(editor, &CellEditor::committed, [this](int row, int column) { setPrice(row, text(row, column)); });
}

void EntryList::setPrice(int row, const QString& price)
{
    setText(row, entryColumn(), price);
    const QString name = nameAt(row);
    // Saving goes row by row under the name, so a lower row with the old price would overwrite the
    // new one. An empty name ends the loop at once, which keeps blank rows from being matched with
    // each other.
    for (int other = fixedRows(); other < rows() && !name.isEmpty(); ++other) {
        if (CompareText(nameAt(other), name) == 0)
            setText(other, entryColumn(), price);
    }
}

double EntryList::figureAt(int row) const
{
    return ReadAmount(text(row, figureColumn()));
}

void EntryList::fill(const std::vector<Entry>& entries, QProgressBar* bar)
{
    if (entries.empty()) {
        setDataRows({});
        return;
    }
    const PriceDb prices;
    // Asked once for the whole list. If the table does not exist, holdings rows get a name and no
    // figure.
    const bool holdsAny = prices.hasHoldingsTable();
    Progress progress(bar, entries.size());
    std::vector<QStringList> texts;
    for (const auto& [descriptions, name, storePrice] : entries) {
        QStringList& cells = texts.emplace_back(descriptions);
        if (m_ledger == Ledger::Prices)
            cells << " " + prices.nameAsPriced(name) << cellText(storePrice)
                  << cellText(prices.findPrice(name));
        else if (holdsAny)
            cells << " " + prices.nameAsHeld(name) << cellText(prices.findHolding(name));
        else
            cells << " " + name;
        progress.step();
    }
    setDataRows(texts);
}

bool EntryList::save(QProgressBar* bar, Writes writes)
{
    // Having nothing to save is reported as false, just like a failure, so callers do not go on to
    // reload.
    if (!requireServer(ServerNeededTo::Save) || rows() == fixedRows())
        return false;
    return withDatabase([&] {
        PriceDb prices(ReadWrite);
        if (m_ledger == Ledger::Holdings)
            prices.CreateHoldingsTable();
        std::optional<Progress> progress;
        if (bar)
            progress.emplace(bar, rows() - fixedRows());
        for (int row = fixedRows(); row < rows(); ++row) {
            if (!nameAt(row).isEmpty())
                saveRow(prices, row, writes);
            if (progress)
                progress->step();
        }
    });
}

void EntryList::saveRow(PriceFile& prices, int row, Writes writes)
{
    const QString name = nameAt(row);
    const double entry = ReadAmount(text(row, entryColumn()));
    if (m_ledger == Ledger::Prices) {
        // A price is written even when it is 0, whatever `writes` says.
        prices.savePrice(name, entry);
    } else if (entry != 0 || writes == EveryRow) {
        // The holding is read again from the database and not from the figure cell, so a change
        // made since the list was filled is counted.
        const int held = holdingAfter(prices.holding(name).value(), entry);
        prices.saveHolding(name, held);
        // Should a later row fail, saving again must not add this one a second time.
        prices.afterCommit([this, row, held] {
            setText(row, figureColumn(), cellText(Number(held)));
            setText(row, entryColumn(), {});
        });
    }
}

QString cellText(std::optional<Number> amount)
{
    return FormatAmount(amount.value_or(Number()), "#,### ");
}

void onChoice(OptionButton* option, const std::function<void()>& list, const bool& failed)
{
    on(option, &OptionButton::selected, list);
    // `failed` is held by reference to see its value at the time of the click, so it has to
    // outlive the option. A second click repeats the listing only after a failure.
    on(option, &OptionButton::clickedAgain, [list, &failed] {
        if (failed)
            list();
    });
}

} // namespace prices
