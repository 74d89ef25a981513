/*
 * Clears the subtotals, then fills them row by row and returns the total. The price is read from
 * the column after the amount and the subtotal goes into the one after that: for amount column 2,
 * columns 3 and 4.
 */
#include "ui/common/Subtotals.h"

#include "rules/Crafting.h"
#include "text/Amount.h"
#include "ui/controls/Grid.h"

double writeSubtotals(Grid* grid, int amountColumn)
{
    // A figure that is refused must not leave earlier subtotals standing.
    for (int row = grid->fixedRows(); row < grid->rows(); ++row)
        grid->setText(row, amountColumn + 2, {});

    std::vector<CostLine> lines;
    for (int row = grid->fixedRows(); row < grid->rows(); ++row) {
        lines.push_back(
            {ReadAmount(grid->text(row, amountColumn)), ReadAmount(grid->text(row, amountColumn + 1))});
        grid->setText(row, amountColumn + 2, FormatAmount(lines.back().subtotal(), "#,### "));
    }
    // Summed from the lines themselves, not from the formatted cells.
    return totalCost(lines);
}
