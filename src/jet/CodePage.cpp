#include "jet/CodePage.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <array>
#include <vector>

namespace jet {
namespace {

// Bytes below 0x80 are ASCII. In a double-byte code page each byte from 0x80 on leads a pair.
struct Table {
    bool doubleByte = false;
    std::vector<char16_t> characters; // by code, the lead byte high; 0 is none
    QHash<char16_t, quint16> codes;
};

constexpr std::array numbers{949, 1252};

// Lines of "8141 AC02" or "80 20AC": the code and the character, in hex.
Table load(int number, bool doubleByte)
{
    QFile file(QString(":/jet/cp%1.txt").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The code page %d table is missing from the program.", number);
    Table table;
    table.doubleByte = doubleByte;
    table.characters.assign(doubleByte ? 0x10000 : 0x100, 0);
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype space = line.indexOf(' ');
        const quint16 code = line.left(space).toUShort(nullptr, 16);
        const auto character = char16_t(line.mid(space + 1).toUShort(nullptr, 16));
        table.characters[code] = character;
        table.codes.insert(character, code);
    }
    return table;
}

// Loaded on first use: most files never need the large Korean table.
const Table& tableOf(int number)
{
    if (number == 949) {
        static const Table korean = load(949, true);
        return korean;
    }
    static const Table western = load(1252, false);
    return western;
}

} // namespace

const CodePage* CodePage::find(int number)
{
    static const std::array pages{CodePage(numbers[0]), CodePage(numbers[1])};
    const auto found = std::ranges::find(pages, number, &CodePage::number);
    return found == pages.end() ? nullptr : &*found;
}

QString CodePage::known()
{
    QStringList names;
    for (const int number : numbers)
        names += QString::number(number);
    return names.join(", ");
}

std::optional<QString> CodePage::decode(QByteArrayView bytes) const
{
    const Table& t = tableOf(m_number);
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        quint16 code = quint8(bytes[i]);
        if (code < 0x80) {
            text += QChar(code);
            continue;
        }
        if (t.doubleByte) {
            if (i + 1 == bytes.size())
                return std::nullopt;
            code = quint16(code << 8 | quint8(bytes[++i]));
        }
        const char16_t character = t.characters[code];
        if (character == 0)
            return std::nullopt;
        text += QChar(character);
    }
    return text;
}

std::optional<QByteArray> CodePage::encode(QStringView text) const
{
    const Table& t = tableOf(m_number);
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto found = t.codes.constFind(c.unicode());
        if (found == t.codes.constEnd())
            return std::nullopt;
        if (*found > 0xff)
            bytes += char(*found >> 8);
        bytes += char(*found & 0xff);
    }
    return bytes;
}

} // namespace jet
