/*
 * Turns the data pages of one table into rows of typed values. The definition's page list gives
 * the pages, and each row on them is cut up with the help of its own ends: a column count in
 * front, the null mask last and, for variable columns, an offset table before the mask. The bytes
 * of a column then become a value by its type, and memo and OLE fields are fetched as long values.
 * Jet 3 and Jet 4 differ in the width of counts and offsets. What does not fit is reported as
 * damage.
 */
#include "jet/Rows.h"

#include "jet/Text.h"

namespace jet::detail {
namespace {

// How many bytes a fixed value takes; 0 for those whose length the column gives.
int fixedSize(Type type)
{
    switch (type) {
    case Type::Boolean:
        return 0;
    case Type::Byte:
        return 1;
    case Type::Integer:
        return 2;
    case Type::LongInteger:
    case Type::Single:
        return 4;
    case Type::Money:
    case Type::Double:
    case Type::DateTime:
        return 8;
    case Type::Guid:
        return 16;
    case Type::Numeric:
        return 17;
    default:
        return 0;
    }
}

// A Numeric value: a sign byte, then a 128-bit whole number in four 32-bit words, the most
// significant first; the column's scale places the decimal point.
Decimal decimal(Bytes bytes, int scale)
{
    quint32 words[4];
    for (int i = 0; i < 4; ++i)
        words[i] = bytes.u32(1 + 4 * i);
    QString digits;
    // Long division by 10 in place: each pass yields the next digit from the right. The test for
    // empty digits makes zero come out as "0".
    while (words[0] || words[1] || words[2] || words[3] || digits.isEmpty()) {
        quint64 remainder = 0;
        for (quint32& word : words) {
            // The carried remainder is at most 9, so the quotient fits back into 32 bits.
            const quint64 part = remainder << 32 | word;
            word = quint32(part / 10);
            remainder = part % 10;
        }
        digits.prepend(QChar(u'0' + int(remainder)));
    }
    if (scale > 0) {
        // Pads until one digit stands before the point: 5 at scale 4 becomes 00005, then 0.0005.
        if (digits.size() <= scale)
            digits.prepend(QString(scale - digits.size() + 1, u'0'));
        digits.insert(digits.size() - scale, u'.');
    }
    if (bytes.u8(0) & 0x80)
        digits.prepend(u'-');
    return {digits};
}

// Booleans do not come here, as crackRow answers them from the null mask.
Value value(const File& file, const ColumnDefinition& definition, Bytes bytes)
{
    const Column& column = definition.column;
    const int size = fixedSize(column.type);
    // The fixed-width reads below rely on this check. Types of size 0, such as text, pass with
    // whatever length they have.
    if (size > 0 && bytes.size() != size)
        damaged(QString("%1 열의 값이 %2바이트입니다 (%3바이트여야 합니다)")
                    .arg(column.name)
                    .arg(bytes.size())
                    .arg(size));
    switch (column.type) {
    case Type::Byte:
        return qint64(bytes.u8(0));
    case Type::Integer:
        return qint64(bytes.as<qint16>(0));
    case Type::LongInteger:
        return qint64(bytes.as<qint32>(0));
    case Type::Money:
        return Money{bytes.i64(0)};
    case Type::Single:
        return double(bytes.as<float>(0));
    case Type::Double:
        return bytes.as<double>(0);
    case Type::DateTime:
        return DateTime{bytes.as<double>(0)};
    case Type::Numeric:
        return decimal(bytes, column.scale);
    case Type::Text:
        return decodeText(file.version(), definition.codePage, bytes.view());
    case Type::Memo:
        // The parts of a long value are joined before decoding, so a character split between two
        // pages is read whole.
        return decodeText(file.version(), definition.codePage, longValue(file, bytes));
    case Type::OleObject:
        return longValue(file, bytes);
    default:
        return bytes.view().toByteArray();
    }
}

// The offsets of a row's variable values, and where the last ends: var_len + 1 of them.
std::vector<int> variableOffsets(const File& file, Bytes row, qsizetype trailer)
{
    std::vector<int> offsets;
    if (file.jet4()) {
        // The offsets run backwards from the count: entry 0 is at trailer - 4, entry 1 at trailer
        // - 6.
        const int count = row.u16(trailer - 2);
        for (int i = 0; i <= count; ++i)
            offsets.push_back(row.u16(trailer - 4 - 2 * i));
        return offsets;
    }
    // Jet 3 keeps one byte of each offset. A jump table before the count gives, for each further
    // 256 bytes, the first entry that lies beyond them; a row of 256 bytes or more has one for
    // each whole 256 bytes of its length.
    const int count = row.u8(trailer - 1);
    // A row of 600 bytes has 2 jump entries. If they hold 2 and 5, entry 3 with the stored byte 16
    // is past the first alone and gives 16 + 256 = 272.
    const qsizetype jumps = row.size() / 256;
    for (int i = 0; i <= count; ++i) {
        int offset = row.u8(trailer - 2 - jumps - i);
        for (qsizetype j = 0; j < jumps; ++j)
            if (row.u8(trailer - 2 - j) <= i)
                offset += 256;
        offsets.push_back(offset);
    }
    return offsets;
}

Row crackRow(const File& file, const TableDefinition& table, const std::vector<int>& wanted, Bytes row)
{
    const int columnsAt = file.jet4() ? 2 : 1;
    const int columnCount = file.jet4() ? row.u16(0) : row.u8(0);
    const qsizetype nullMaskAt = row.size() - (columnCount + 7) / 8;
    const Bytes nullMask = row.mid(nullMaskAt, row.size() - nullMaskAt);
    // The limit is the row's own column count, so a column beyond it counts as absent. Column 9 is
    // bit 1 of byte 1.
    const auto present = [&](int number) {
        return number < columnCount && (nullMask.u8(number / 8) & 1 << (number % 8));
    };
    std::vector<int> offsets;
    qsizetype dataEnd = nullMaskAt;
    if (table.variableColumns > 0) {
        offsets = variableOffsets(file, row, nullMaskAt);
        dataEnd = offsets.back();
    }

    Row values;
    values.reserve(wanted.size());
    for (const int index : wanted) {
        const ColumnDefinition& c = table.columns[size_t(index)];
        // Must come before the null test: a Boolean's mask bit is its value, and a clear bit means
        // false, not null.
        if (c.column.type == Type::Boolean) {
            values.emplace_back(present(c.number));
        } else if (!present(c.number)) {
            values.emplace_back();
        } else if (c.fixed) {
            const int size = fixedSize(c.column.type) ? fixedSize(c.column.type) : c.length;
            if (columnsAt + c.fixedAt + size > dataEnd)
                damaged(QString("%1 열의 값이 행 밖에 있습니다").arg(c.column.name));
            values.push_back(value(file, c, row.mid(columnsAt + c.fixedAt, size)));
        } else if (size_t(c.variableAt) + 1 >= offsets.size()) {
            values.emplace_back(); // a column added after the row was written
        } else {
            // A value ends where the next entry starts, hence the extra entry. Equal offsets give
            // text that is empty rather than null.
            const int start = offsets[size_t(c.variableAt)];
            const int end = offsets[size_t(c.variableAt) + 1];
            if (start < columnsAt || end < start || end > nullMaskAt)
                damaged(QString("%1 열의 값이 행 밖에 있습니다").arg(c.column.name));
            values.push_back(value(file, c, row.mid(start, end - start)));
        }
    }
    return values;
}

} // namespace

void readRows(const File& file, const TableDefinition& table, const std::vector<int>& wanted,
              const std::function<void(Row&&)>& take)
{
    quint32 count = 0;
    for (const quint32 number : usedPages(file, table)) {
        const Bytes page = file.page(number, PageType::Data);
        if (page.u32(4) != table.page)
            damaged(QString("%1쪽은 다른 테이블(%2쪽)의 것입니다").arg(number).arg(page.u32(4)));
        for (int i = 0, rows = file.rowCount(page); i < rows; ++i) {
            if (const std::optional<Bytes> row = file.row(page, i)) {
                // Surplus rows are counted for the message below but not handed on.
                if (++count <= table.rowCount)
                    take(crackRow(file, table, wanted, *row));
            }
        }
    }
    // By now the callback has had its rows, so they count as complete only once this check has
    // passed.
    if (count != table.rowCount)
        damaged(QString("행이 %1개여야 하는데 %2개 있습니다").arg(table.rowCount).arg(count));
}

} // namespace jet::detail
