#pragma once

// A table's definition, from its chain of definition pages.

#include "jet/File.h"

#include <vector>

namespace jet::detail {

struct ColumnDefinition {
    Column column;
    int number = 0; // its bit in a row's null mask
    int order = 0;  // its place among the table's columns
    bool fixed = false;
    int fixedAt = 0;    // from the end of the row's column count
    int variableAt = 0; // its entry in the row's offset table
    int length = 0;     // as stored, also where the type fixes it
    /// Jet 3 text and memo: the column's own code page, else the file's.
    const CodePage* codePage = nullptr;
};

struct TableDefinition {
    quint32 page = 0;
    QString name;
    bool system = false;
    quint32 rowCount = 0;
    int variableColumns = 0;
    std::vector<ColumnDefinition> columns; // in the table's order
    RowPointer usedPages;
};

TableDefinition readDefinition(const File& file, quint32 page);

/// Where the definition on that page keeps its list of pages, or nullopt where the page holds
/// no definition. Reads nothing else.
std::optional<RowPointer> usedPagesOf(const File& file, quint32 page);

/// The pages that belong to the table, in ascending order.
std::vector<quint32> usedPages(const File& file, const TableDefinition& table);

} // namespace jet::detail
