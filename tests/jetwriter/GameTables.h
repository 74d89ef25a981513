#pragma once

// Made-up game data in Jet tables, as large as asked, for tests and the benchmark.

#include "jet/Jet.h"

namespace jet {

/// The game's item table with `rows` made-up rows: Korean and English names, whole numbers,
/// prices, Nulls, empty texts and now and then a note, some of them long. The same count gives
/// the same rows. For a Jet 3 file in the Western code page, 1252, the Korean names are French.
Table gameItems(Version version, int rows, int codePage = 949);

} // namespace jet
