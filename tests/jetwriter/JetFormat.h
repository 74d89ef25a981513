#pragma once

// The pieces of the Jet file format that the writer puts together: sizes by version, little-endian
// fields, values as stored, and rows.

#include "jet/Jet.h"

#include <functional>
#include <map>

namespace jet::writing {

struct Format {
    Version version = Version::Jet4;
    int pageSize = 4096;
    /// Where a data page's row offsets begin.
    int rowOffsets = 14;
    /// The bitmap of a usage map record, in bytes.
    int mapBytes = 64;
    /// Jet 3: the code page that the header names, 0 for none, and those that text and memo
    /// columns of these names name, in any table; other columns name the header's.
    int codePage = 949;
    std::map<QString, int> columnCodePages;

    bool jet4() const { return version == Version::Jet4; }
    /// Jet 3: what the column's definition names.
    int namedCodePage(const QString& column) const;
    /// Jet 3: the code page of names, and of the text of a column that names none: the header's, else 949.
    int fileCodePage() const { return codePage ? codePage : 949; }
    /// Jet 3: the code page of the column's text.
    int textCodePage(const QString& column) const;
};

Format formatOf(Version version);

/// Rows and long values on one page; a row's place is a byte.
constexpr int maxRowsOnPage = 255;
constexpr quint16 deletedRow = 0x8000;

void put8(QByteArray& bytes, int value);
void put16(QByteArray& bytes, int value);
void put32(QByteArray& bytes, qint64 value);
void put64(QByteArray& bytes, qint64 value);
void set16(QByteArray& bytes, int at, int value);
void set32(QByteArray& bytes, int at, qint64 value);

/// A page and a row on it, as one field.
inline qint64 dataPointer(int page, int row)
{
    return qint64(page) << 8 | row;
}

bool isFixed(Type type);
/// The bytes a fixed column takes in a row: 0 for Boolean, whose value is its bit of the null mask.
int fixedSize(Type type);
/// The length the column definition declares.
int declaredSize(const Format& format, const Column& column);

/// Text in a code page; in one without a table here, ASCII only.
QByteArray codePageText(int codePage, const QString& text);
/// Text as the column's value stores it: in Jet 3 its code page, in Jet 4 UTF-16, compressed where
/// that is allowed and shorter.
QByteArray storedText(const Format& format, const QString& column, const QString& text, bool compress);
/// Column and table names in a table definition, without their length; in Jet 3 the header's code page.
QByteArray storedName(const Format& format, const QString& name);

/// Stores a memo or OLE value's bytes and returns the field that stands in the row for it.
using LongValueStore = std::function<QByteArray(const QByteArray& bytes)>;

/// Where each column lies in a row.
struct RowLayout {
    explicit RowLayout(const std::vector<Column>& columns);

    std::vector<int> fixedOffset; // after the column count; -1 for a variable column
    std::vector<int> varIndex;    // -1 for a fixed column
    int fixedBytes = 0;
    int varCount = 0;
};

/// One row as stored. Throws std::invalid_argument for a value that does not fit its column.
QByteArray storedRow(const Format& format, const std::vector<Column>& columns, const RowLayout& layout,
                     const Row& row, bool compress, const LongValueStore& storeLongValue);

} // namespace jet::writing
