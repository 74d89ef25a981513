#pragma once

/// Fills `CrystalPrice` and `OrePrice` for the current server and checks that the other base rows hold a
/// price. Throws at the first row that is missing (NoCurrentRecord), empty or too large; the rows before it
/// stay cached.
void readBasePrices();
