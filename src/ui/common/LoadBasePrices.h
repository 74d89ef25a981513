#pragma once

/// Reloads the cached base prices and reports whatever stops it. Without a price database it ends the
/// program, and only then returns false.
bool LoadBasePrices();
