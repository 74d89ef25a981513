#include "jet/Cp949.h"

#include <QFile>
#include <QHash>

#include <array>

namespace jet::cp949 {
namespace {

constexpr int firstLead = 0x81;
constexpr int codeCount = (0xff - firstLead) * 256;

struct Tables {
    std::array<char16_t, codeCount> characters{}; // by (lead - firstLead) * 256 + trail; 0 is none
    QHash<char16_t, quint16> codes;
};

// Lines of "8141 AC02": the two bytes and the character, in hex.
Tables load()
{
    QFile file(":/jet/cp949.txt");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The code page 949 table is missing from the program.");
    Tables tables;
    tables.codes.reserve(17100);
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const quint16 code = line.left(4).toUShort(nullptr, 16);
        const auto character = char16_t(line.mid(5).toUShort(nullptr, 16));
        tables.characters[code - firstLead * 256] = character;
        tables.codes.insert(character, code);
    }
    return tables;
}

const Tables& tables()
{
    static const Tables loaded = load();
    return loaded;
}

} // namespace

std::optional<QString> decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = quint8(bytes[i]);
        if (lead < 0x80) {
            text += QChar(lead);
            continue;
        }
        if (lead < firstLead || lead == 0xff || i + 1 == bytes.size())
            return std::nullopt;
        const char16_t character = tables().characters[(lead - firstLead) * 256 + quint8(bytes[++i])];
        if (character == 0)
            return std::nullopt;
        text += QChar(character);
    }
    return text;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            bytes += char(c.unicode());
            continue;
        }
        const auto found = tables().codes.constFind(c.unicode());
        if (found == tables().codes.constEnd())
            return std::nullopt;
        bytes += char(*found >> 8);
        bytes += char(*found & 0xff);
    }
    return bytes;
}

} // namespace jet::cp949
