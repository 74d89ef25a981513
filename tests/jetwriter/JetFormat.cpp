/*
 * Turns values into the bytes that a Jet file stores and knows the sizes that differ between Jet 3
 * and Jet 4. Numbers go out low byte first, either appended with the put functions or written over
 * existing bytes with the set functions. Text takes one of two ways by version: Jet 3 uses a code
 * page, found from the column, the header or a default in that order, while Jet 4 uses UTF-16,
 * compressed if that is allowed and saves space. Text that its code page cannot hold throws and is
 * never replaced.
 */
#include "jetwriter/JetFormat.h"

#include "jet/CodePage.h"

#include <optional>

namespace jet::writing {

Format formatOf(Version version)
{
    if (version == Version::Jet3)
        return {.version = version, .pageSize = 2048, .rowOffsets = 10, .mapBytes = 128};
    return {.version = version, .pageSize = 4096, .rowOffsets = 14, .mapBytes = 64};
}

int Format::namedCodePage(const QString& column) const
{
    const auto named = columnCodePages.find(column);
    return named == columnCodePages.end() ? codePage : named->second;
}

int Format::textCodePage(const QString& column) const
{
    const int named = namedCodePage(column);
    // A column listed with 0 is treated like one not listed under a header of 0: its definition
    // names none, and its text falls back to the file's code page.
    return named ? named : fileCodePage();
}

void put8(QByteArray& bytes, int value)
{
    bytes.append(char(value & 0xff));
}

void put16(QByteArray& bytes, int value)
{
    put8(bytes, value);
    put8(bytes, value >> 8);
}

void put32(QByteArray& bytes, qint64 value)
{
    // Each half is cut out by shift and mask, so negative numbers come out in two's complement: -5
    // is stored as fb ff ff ff. The qint64 parameter also lets unsigned 32-bit values through
    // unchanged.
    put16(bytes, int(value & 0xffff));
    put16(bytes, int(value >> 16 & 0xffff));
}

void put64(QByteArray& bytes, qint64 value)
{
    put32(bytes, value & 0xffffffff);
    put32(bytes, value >> 32 & 0xffffffff);
}

// Overwrites in place, so the bytes at both positions must already exist.
void set16(QByteArray& bytes, int at, int value)
{
    bytes[at] = char(value & 0xff);
    bytes[at + 1] = char(value >> 8 & 0xff);
}

void set32(QByteArray& bytes, int at, qint64 value)
{
    set16(bytes, at, int(value & 0xffff));
    set16(bytes, at + 2, int(value >> 16 & 0xffff));
}

bool isFixed(Type type)
{
    switch (type) {
    case Type::Text:
    case Type::Binary:
    case Type::Memo:
    case Type::OleObject:
        return false;
    default:
        return true;
    }
}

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
    // The variable types give 0 just as Boolean does, so only isFixed tells them apart.
    default:
        return 0;
    }
}

int declaredSize(const Format& format, const Column& column)
{
    switch (column.type) {
    case Type::Boolean:
        // Declared as 1 although it takes no bytes in the row, so this must not be used to lay out
        // rows.
        return 1;
    case Type::Text:
    case Type::Binary:
        // A column without a size gets the largest: 255 bytes in Jet 3, 510 in Jet 4, which is 255
        // characters.
        return column.size > 0 ? column.size : format.jet4() ? 510 : 255;
    case Type::Memo:
    case Type::OleObject:
        return 0;
    default:
        return fixedSize(column.type);
    }
}

QByteArray codePageText(int codePage, const QString& text)
{
    const CodePage* known = CodePage::find(codePage);
    std::optional<QByteArray> bytes;
    if (known)
        bytes = known->encode(text);
    else if (std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; }))
        bytes = text.toLatin1();
    // Empty either because the table has no bytes for a character or because the code page has no
    // table here and the text is not plain ASCII.
    if (!bytes)
        throw std::invalid_argument("Not in code page " + std::to_string(codePage) + ": "
                                    + text.toStdString());
    return *bytes;
}

namespace {

QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    // A character beyond U+FFFF goes out as its two surrogates.
    for (const QChar c : text)
        put16(bytes, c.unicode());
    return bytes;
}

/// Starts narrow, where a character with a high byte of 0 takes one byte; a 0 byte switches
/// between that and two bytes a character. A character whose low byte is 0 would read as a switch.
std::optional<QByteArray> compressedText(const QString& text)
{
    QByteArray bytes("\xff\xfe");
    bool narrow = true;
    for (const QChar c : text) {
        if ((c.unicode() & 0xff) == 0)
            return std::nullopt;
        // The switch byte comes before the first character of the other width. Four x and U+D7A3
        // give ff fe 78 78 78 78 00 a3 d7, 9 bytes instead of 10.
        if ((c.unicode() < 0x100) != narrow) {
            put8(bytes, 0);
            narrow = !narrow;
        }
        if (narrow)
            put8(bytes, c.unicode());
        else
            put16(bytes, c.unicode());
    }
    // A tie counts as no gain: two ASCII characters need 4 bytes either way, three need 5 instead
    // of 6. Empty text also ends here and so is stored as no bytes, without the two leading ones.
    if (bytes.size() >= 2 * text.size())
        return std::nullopt;
    return bytes;
}

} // namespace

QByteArray storedText(const Format& format, const QString& column, const QString& text, bool compress)
{
    if (!format.jet4())
        return codePageText(format.textCodePage(column), text);
    if (compress)
        if (auto bytes = compressedText(text))
            return *bytes;
    return utf16(text);
}

QByteArray storedName(const Format& format, const QString& name)
{
    // Names are not compressed in Jet 4, and in Jet 3 they ignore the code pages set for single
    // columns.
    return format.jet4() ? utf16(name) : codePageText(format.fileCodePage(), name);
}

} // namespace jet::writing
