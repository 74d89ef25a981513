#include "jet/Text.h"

namespace jet::detail {
namespace {

QString fromUcs2(QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        damaged(QString("UCS-2 텍스트의 길이(%1바이트)가 홀수입니다").arg(bytes.size()));
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8);
    return text;
}

// After the mark 0xff 0xfe, characters below 0x100 take one byte and others two; a 0x00 byte
// switches between the two. No character that takes two bytes has 0x00 as its low byte.
QString fromCompressed(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    bool compressed = true;
    for (qsizetype i = 0; i < bytes.size();) {
        if (bytes[i] == 0) {
            compressed = !compressed;
            ++i;
        } else if (compressed) {
            text += QChar(quint8(bytes[i++]));
        } else {
            if (i + 1 == bytes.size())
                damaged("압축된 텍스트가 글자 중간에서 끝납니다");
            text += QChar(quint8(bytes[i]) | quint8(bytes[i + 1]) << 8);
            i += 2;
        }
    }
    return text;
}

} // namespace

QString decodeText(Version version, const CodePage* codePage, QByteArrayView bytes)
{
    if (version == Version::Jet3) {
        std::optional<QString> text = codePage->decode(bytes);
        if (!text)
            damaged(QString("코드 페이지 %1로 읽을 수 없는 텍스트가 있습니다").arg(codePage->number()));
        return *std::move(text);
    }
    if (bytes.startsWith("\xff\xfe"))
        return fromCompressed(bytes.sliced(2));
    return fromUcs2(bytes);
}

QString unknownCodePage(int number)
{
    return QString("코드 페이지 %1의 텍스트는 읽을 수 없습니다 (읽을 수 있는 코드 페이지: %2)")
        .arg(number)
        .arg(CodePage::known());
}

} // namespace jet::detail
