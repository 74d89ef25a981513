#pragma once

// Made-up game data in Jet tables, as large as asked, for tests and the benchmark.

#include "jet/Jet.h"

namespace jet {

/// An item table of `rows` rows: numbers, Korean names, prices, Nulls, dates and now and then a
/// memo, some of them long. The same count gives the same rows.
Table gameItems(Version version, int rows);

} // namespace jet
