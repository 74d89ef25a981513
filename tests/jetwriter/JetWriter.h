#pragma once

// Writes Jet 3 and Jet 4 files, so that tests and the benchmark can give the reader files of any
// size and oddity. Tables have no indexes, which reading rows does not need. Jet 3 text is in the
// Korean code page, 949, unless the options name another.

#include "jet/Jet.h"

#include <map>
#include <set>

namespace jet {

/// Where a memo or OLE value goes.
enum class LongValues {
    Auto,    // in the row while it is short, else on a long-value page, else over several
    InRow,   // always in the row
    OnePage, // in a record of a long-value page, where one holds it
    Chained, // in a chain of long-value records, even where one record would hold it
};

struct JetWriterOptions {
    /// The share of a data page that rows may fill, in (0, 1]: less gives more pages.
    double pageFill = 1.0;
    LongValues longValues = LongValues::Auto;
    /// Jet 4: text and memo columns are marked for compressed Unicode, and a value is stored
    /// compressed wherever that is shorter.
    bool compressText = true;
    /// Usage maps on pages of their own, as large tables need them, even where the short form fits.
    bool mapPages = false;
    /// Set in the header; the tables stay readable without it.
    QString password;
    /// Jet 3: the code page that the header names, 0 for none; text is stored in it, or in 949
    /// for none, where a column names none of its own.
    int codePage = 949;
    /// Jet 3: the code page that text and memo columns of these names name, in any table and the
    /// catalogue too; 0 is none. Others name the header's.
    std::map<QString, int> columnCodePages;
    /// By table name: the rows, numbered from 0 in `Table::rows`, that are written and then
    /// flagged as deleted. A reader must leave them out.
    std::map<QString, std::set<int>> deletedRows;
};

/// Writes the tables, in their order, to a new file at `path`. Throws std::invalid_argument for a
/// value that does not fit its column, and std::runtime_error where the file cannot be written.
void writeJetFile(const QString& path, Version version, const std::vector<Table>& tables,
                  const JetWriterOptions& options = {});

} // namespace jet
