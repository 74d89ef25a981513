/*
 * Lists each stored holding with its price and subtotal and shows the sum above the list. Loading
 * the window sets up the columns and then runs the same refresh as the button. A refresh empties
 * the display, reads the holdings into the grid and lets the subtotal helper work from the grid's
 * cells, so the rows must be in place before the total is taken.
 */
#include "ui/prices/frmProperty.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/common/Subtotals.h"
#include "ui/prices/EntryList.h"

using prices::cellText;

namespace {

// Only this column is passed to writeSubtotals. The price and the subtotal stand directly to its
// right, in the order SetGrid gives them.
constexpr int HeldColumn = 1;
constexpr int WindowWidth = 8000;

} // namespace

frmProperty::frmProperty()
    : Window("frmProperty", "자산관리", Sizable, WindowWidth, 6105)
{
    auto* Picture1 = add<Panel>(this, "Picture1", {0, 30, 7845, 405});
    onClick(add<QPushButton>(Picture1, "cmdRefresh", "Refresh", {30, 45, 1155, 315}),
            [this] { cmdRefresh_Click(); });
    lblTotal = add<Label>(Picture1, "lblTotal", {1275, 30, 6450, 345});
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal->setFont(programFont(11.25));
    fgrd = add<Grid>(this, "fgrd", {0, 480, 7845, 5355});
    add<StatusBar>(this, "staBar");
}

void frmProperty::Form_Load()
{
    placeOverMain(WindowWidth);
    SetGrid();
    cmdRefresh_Click();
}

void frmProperty::SetGrid()
{
    using enum Align;
    fgrd->setColumns({
        {"아이템", 3570, LeftBottom},
        {"보유량", 1100, RightBottom},
        {"시세", 1300, RightBottom},
        {"소계", 1600, RightBottom},
        {.width = 250},
    });
    fgrd->setFixedBack(Colour::Header);
    fgrd->setSelectionBehavior(Grid::SelectRows);
    fgrd->setHighlight(Grid::Highlight::WithFocus);
}

void frmProperty::cmdRefresh_Click()
{
    // Emptied before the database is opened, so a refresh that fails does not leave old figures on
    // show.
    fgrd->setDataRows({});
    lblTotal->clear();
    withDatabase([this] {
        LoadHoldings();
        lblTotal->setText(FormatAmount(writeSubtotals(fgrd, HeldColumn), "#,###"));
    });
}

void frmProperty::LoadHoldings()
{
    const PriceDb prices;
    // Without the table the grid stays empty, and cmdRefresh_Click still goes on to write a total.
    if (!prices.hasHoldingsTable())
        return;
    std::vector<QStringList> texts;
    for (const auto& [name, count] : prices.holdings())
        texts.push_back({" " + name, cellText(count), cellText(prices.price(name))});
    fgrd->setDataRows(texts);
}

void frmProperty::resizeEvent(QResizeEvent*)
{
    extendDownTo(fgrd, height() - px(StatusBar::Height));
}
