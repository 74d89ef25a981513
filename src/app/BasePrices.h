#pragma once

#include <QString>

/// Fills `CrystalPrice` and `OrePrice` for the current server and checks that the other base rows hold a
/// price. Throws at the first row that is missing (NoCurrentRecord), empty or too large; the rows before it
/// stay cached.
void readBasePrices();

/// The price itself. Throws Overflow when the name is that of a crystal or an ore and the cache could not
/// hold it.
double requireCacheable(const QString& name, double price);
