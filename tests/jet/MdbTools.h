#pragma once

// The independent reading: mdbtools' programs, run on a Jet file.

#include "jet/Jet.h"
#include "support/Printers.h"

#include <optional>

namespace mdbtools {

/// A cell as mdb-export gives it; nullopt is Null.
using Cell = std::optional<QString>;

struct Export {
    QStringList header;
    std::vector<std::vector<Cell>> rows;
};

/// Whether mdbtools can run here: it is Linux's, so the Windows build of the tests does without.
bool available();

/// The program's standard output; the test fails if the program does. Jet 3 text is read in the
/// iconv character set given.
QByteArray run(const QString& program, const QStringList& arguments, const QString& jet3Charset = "CP949");

/// Where the real files are, or empty with a reason to skip.
QString samplesFolder();

QStringList tables(const QString& path, const QString& jet3Charset = "CP949");
Export exportTable(const QString& path, const QString& table, const QString& jet3Charset = "CP949");

/// A value as mdb-export writes it, so that the two can be compared: an empty text is Null
/// there, a double is written with fewer digits (see sameCell).
Cell asExported(const jet::Value& value);
bool sameCell(const jet::Value& value, const Cell& exported);
/// mdbtools writes "?" for each byte that iconv refuses: those of code page 1252 that Windows reads
/// as control characters.
Cell withoutControls(Cell cell);
/// A value as mdb-export writes it, exactly, knowing the column's type: Single and Double to as
/// many digits as mdbtools writes, Numeric to its scale, a GUID as text.
Cell asExported(const jet::Value& value, const jet::Column& column);

} // namespace mdbtools
