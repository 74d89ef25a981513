/*
 * Turns one row of typed values into the bytes that a Jet data page stores, checking each value
 * against its column on the way. storedRow drives it: it writes the column count, the fixed-size
 * values at the offsets that a RowLayout worked out, the variable-length values one after another,
 * their offsets and the null mask. Memo and OLE values go to the caller's storeLongValue, and the
 * row keeps only the field that comes back. A value that does not fit throws std::invalid_argument
 * with the column's name.
 */
#include "jetwriter/JetFormat.h"

#include <QStringList>

#include <array>
#include <cstring>

namespace jet::writing {

// Fixed columns share a running byte offset and variable ones a running index; -1 marks the one
// that does not apply. Columns of 4 bytes, 2 bytes and text give fixedOffset 0, 4, -1 and varIndex
// -1, -1, 0. The offsets leave out the column count at the row's start, which storedRow adds.
RowLayout::RowLayout(const std::vector<Column>& columns)
{
    for (const Column& column : columns) {
        const bool fixed = isFixed(column.type);
        fixedOffset.push_back(fixed ? fixedBytes : -1);
        varIndex.push_back(fixed ? -1 : varCount);
        fixedBytes += fixedSize(column.type);
        varCount += fixed ? 0 : 1;
    }
}

namespace {

[[noreturn]] void misfit(const Column& column, const char* what)
{
    throw std::invalid_argument(QString("%1 (%2)").arg(column.name, what).toStdString());
}

// Nothing is converted: a qint64 given for a Double column is refused. Null is an alternative of
// its own, so callers must sort it out first.
template <class T>
const T& as(const Value& value, const Column& column)
{
    if (const T* v = std::get_if<T>(&value))
        return *v;
    misfit(column, "a value of another type");
}

// The range is checked on the full 64 bits, before the caller narrows the number to its column's
// width.
qint64 integer(const Value& value, const Column& column, qint64 least, qint64 most)
{
    const qint64 n = as<qint64>(value, column);
    if (n < least || n > most)
        misfit(column, "out of range");
    return n;
}

void putDouble(QByteArray& bytes, double value)
{
    qint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    put64(bytes, bits);
}

/// A sign byte, then the unscaled amount as 128 bits in four 32-bit words, each little-endian.
QByteArray numeric(const Decimal& value, const Column& column)
{
    QString text = value.text.trimmed();
    const bool negative = text.startsWith('-');
    if (negative)
        text.remove(0, 1);
    QStringList parts = text.split('.');
    if (parts.size() > 2 || parts[0].isEmpty())
        misfit(column, "not a decimal");
    QString fraction = parts.size() == 2 ? parts[1] : QString();
    // Zeros beyond the scale carry no value: at scale 2, 1.500 is taken as 1.50, while 1.505 is
    // refused below.
    while (fraction.size() > column.scale && fraction.endsWith('0'))
        fraction.chop(1);
    if (fraction.size() > column.scale)
        misfit(column, "more decimals than the scale");
    // Padding to the scale makes the digits the unscaled amount: 1.5 at scale 2 becomes 150. 38
    // digits stay below 2^128, so nothing is carried out of the highest word.
    const QString digits = parts[0] + fraction.leftJustified(column.scale, '0');
    if (digits.size() > 38)
        misfit(column, "more digits than a decimal holds");
    std::array<quint32, 4> words{}; // the lowest first
    for (const QChar c : digits) {
        if (!c.isDigit())
            misfit(column, "not a decimal");
        // Multiplies the whole 128-bit number by ten and adds the digit, passing what overflows
        // one word up to the next.
        quint64 carry = quint64(c.digitValue());
        for (quint32& word : words) {
            carry += quint64(word) * 10;
            word = quint32(carry);
            carry >>= 32;
        }
    }
    QByteArray bytes;
    // Zero is not stored as negative: -0.00 gets the sign byte 0.
    const bool zero = words == std::array<quint32, 4>{};
    put8(bytes, negative && !zero ? 0x80 : 0);
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        put32(bytes, *word);
    return bytes;
}

// The result must be exactly fixedSize bytes, as storedRow puts it in place of that many zeros;
// another length would shift the values after it. A Boolean yields nothing here, its value being a
// bit of the null mask.
QByteArray fixedValue(const Value& value, const Column& column)
{
    QByteArray bytes;
    switch (column.type) {
    case Type::Byte:
        put8(bytes, int(integer(value, column, 0, 255)));
        break;
    case Type::Integer:
        put16(bytes, int(integer(value, column, -32768, 32767)));
        break;
    case Type::LongInteger:
        put32(bytes, integer(value, column, INT32_MIN, INT32_MAX));
        break;
    case Type::Money:
        put64(bytes, as<Money>(value, column).tenThousandths);
        break;
    case Type::Single: {
        const float f = float(as<double>(value, column));
        qint32 bits = 0;
        std::memcpy(&bits, &f, sizeof bits);
        put32(bytes, bits);
        break;
    }
    case Type::Double:
        putDouble(bytes, as<double>(value, column));
        break;
    case Type::DateTime:
        putDouble(bytes, as<DateTime>(value, column).days);
        break;
    case Type::Guid:
        bytes = as<QByteArray>(value, column);
        if (bytes.size() != 16)
            misfit(column, "a GUID of other than 16 bytes");
        break;
    case Type::Numeric:
        bytes = numeric(as<Decimal>(value, column), column);
        break;
    default:
        break;
    }
    return bytes;
}

QByteArray varValue(const Format& format, const Value& value, const Column& column, bool compress,
                    const LongValueStore& storeLongValue)
{
    QByteArray bytes;
    switch (column.type) {
    case Type::Text: {
        const QString& text = as<QString>(value, column);
        bytes = storedText(format, column.name, text, compress);
        // In Jet 4 the limit is held against two bytes a character even where the stored form is
        // compressed, so compression does not let a longer text in.
        if ((format.jet4() ? 2 * text.size() : bytes.size()) > declaredSize(format, column))
            misfit(column, "longer than the column");
        return bytes;
    }
    case Type::Binary:
        bytes = as<QByteArray>(value, column);
        if (bytes.size() > declaredSize(format, column))
            misfit(column, "longer than the column");
        return bytes;
    case Type::Memo: {
        // Only a memo of at most 1024 characters may be compressed.
        const QString& text = as<QString>(value, column);
        return storeLongValue(storedText(format, column.name, text, compress && text.size() <= 1024));
    }
    default:
        return storeLongValue(as<QByteArray>(value, column));
    }
}

/// Jet 3 keeps offsets in single bytes. The jump table gives, for each 256 bytes of the row, the
/// first offset (the end of the data counting as one more) that lies past them, 0xff for none.
QByteArray jet3Tail(const QByteArray& data, std::vector<int> offsets, int nullMaskBytes, int& padding)
{
    // The end of the data joins as one more entry, so that the last value's length follows from
    // two offsets like the others.
    offsets.push_back(int(data.size()));
    const int varCount = int(offsets.size()) - 1;
    int jumps = 0;
    int length = 0;
    // The jump table counts towards the length that sets its own size, so this repeats until both
    // agree. Data of 254 bytes, one variable column and a one-byte mask make 258, which asks for
    // one jump; with it the length is 259, still one jump.
    for (;;) {
        length = int(data.size()) + padding + varCount + 1 + jumps + 1 + nullMaskBytes;
        // A length of a whole multiple of 256 would leave the count of jumps in doubt.
        if (length % 256 == 0) {
            ++padding;
            continue;
        }
        if (length / 256 == jumps)
            break;
        jumps = length / 256;
    }
    QByteArray tail;
    for (auto offset = offsets.rbegin(); offset != offsets.rend(); ++offset)
        put8(tail, *offset);
    // The highest jump comes first. Offsets 5 and 300 with the data ending at 310 give a single
    // jump of 1, as entry 1 is the first at 256 or more.
    for (int jump = jumps; jump >= 1; --jump) {
        int first = 0xff;
        for (int i = 0; i <= varCount; ++i)
            if (offsets[i] >= 256 * jump) {
                first = i;
                break;
            }
        put8(tail, first);
    }
    put8(tail, varCount);
    return tail;
}

} // namespace

// Values must come in column order, one for each column. In Jet 4 a single variable column holding
// 4 bytes gives the column count, the value at offset 2, then the end 6, the offset 2 and the
// count 1 in two bytes each, and one mask byte: 13 bytes in all.
QByteArray storedRow(const Format& format, const std::vector<Column>& columns, const RowLayout& layout,
                     const Row& row, bool compress, const LongValueStore& storeLongValue)
{
    if (row.size() != columns.size())
        throw std::invalid_argument("A row of " + std::to_string(row.size()) + " values for "
                                    + std::to_string(columns.size()) + " columns");
    const int countBytes = format.jet4() ? 2 : 1;
    QByteArray data;
    (format.jet4() ? put16 : put8)(data, int(columns.size()));
    data.append(QByteArray(layout.fixedBytes, '\0'));

    QByteArray nullMask((columns.size() + 7) / 8, '\0');
    std::vector<int> varOffsets;
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const Value& value = row[i];
        const bool null = std::holds_alternative<std::monostate>(value);
        if (column.type == Type::Boolean && null)
            misfit(column, "Null, which a Boolean cannot hold");
        // A set bit means that a value is present, but for a Boolean it is the value itself.
        // Column 9 is bit 1 of byte 1.
        const bool bit = column.type == Type::Boolean ? as<bool>(value, column) : !null;
        if (bit)
            nullMask[int(i / 8)] = char(nullMask[int(i / 8)] | 1 << (i % 8));

        if (isFixed(column.type)) {
            // A null leaves its zeros in place, so the other fixed values keep their offsets.
            if (!null)
                data.replace(countBytes + layout.fixedOffset[i], fixedSize(column.type),
                             fixedValue(value, column));
        } else {
            // Offsets count from the row's start, column count included. A null adds no bytes, so
            // its offset equals the next one, and only the null mask tells it from a value of no
            // bytes.
            varOffsets.push_back(int(data.size()));
            if (!null)
                data.append(varValue(format, value, column, compress, storeLongValue));
        }
    }
    if (layout.varCount == 0)
        return data + nullMask;

    if (!format.jet4()) {
        // The padding goes after the recorded end of the data, so it does not become part of the
        // last value.
        int padding = 0;
        const QByteArray tail = jet3Tail(data, varOffsets, int(nullMask.size()), padding);
        return data + QByteArray(padding, '\0') + tail + nullMask;
    }
    QByteArray tail;
    put16(tail, int(data.size()));
    for (auto offset = varOffsets.rbegin(); offset != varOffsets.rend(); ++offset)
        put16(tail, *offset);
    put16(tail, layout.varCount);
    return data + tail + nullMask;
}

} // namespace jet::writing
