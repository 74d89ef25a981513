#pragma once

class Grid;

/// For a grid whose amount, price and subtotal stand side by side: writes every data row's subtotal from the
/// figures as they are shown, and returns the total.
double writeSubtotals(Grid* grid, int amountColumn);
