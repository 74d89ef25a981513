#pragma once

// A table's rows, from its data pages.

#include "jet/TableDefinition.h"

#include <functional>

namespace jet::detail {

/// Calls back with each row in stored order, deleted rows left out; the values are those of
/// the wanted columns (indexes into the definition's columns). Checks the count of rows that the
/// definition gives, so that no part of a table passes for all of it.
void readRows(const File& file, const TableDefinition& table, const std::vector<int>& wanted,
              const std::function<void(Row&&)>& take);

/// A long value (memo or OLE object) from its 12-byte field in a row.
QByteArray longValue(const File& file, Bytes field);

} // namespace jet::detail
