#include "jet/File.h"

#include "jet/Text.h"

#include <QDir>
#include <QFile>

#include <array>

namespace jet::detail {
namespace {

constexpr QByteArrayView signature("\x00\x01\x00\x00Standard Jet DB", 19);
constexpr qsizetype versionAt = 0x14;
constexpr qint64 maximumSize = qint64(1) << 31;
constexpr qsizetype maskedAt = 0x18;
constexpr qsizetype codePageAt = 0x3c;
// A Jet 3 file that names no code page is taken to be Korean, as the players' own files are.
constexpr int unnamedCodePage = 949;

constexpr quint16 deletedFlag = 0x8000;
constexpr quint16 movedFlag = 0x4000;
constexpr quint16 offsetMask = 0x1fff;

} // namespace

QByteArray headerMask(Version version)
{
    std::array<quint8, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[size_t(i)] = quint8(i);
    const std::array<quint8, 4> key{0xc7, 0xda, 0x39, 0x6b};
    for (size_t i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + key[i % 4]) & 0xff;
        std::swap(s[i], s[j]);
    }
    QByteArray mask(version == Version::Jet4 ? 128 : 126, Qt::Uninitialized);
    for (size_t n = 0, i = 0, j = 0; n < size_t(mask.size()); ++n) {
        i = (i + 1) & 0xff;
        j = (j + s[i]) & 0xff;
        std::swap(s[i], s[j]);
        mask[qsizetype(n)] = char(s[(s[i] + s[j]) & 0xff]);
    }
    return mask;
}

File::File(const QString& path)
    : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QString("파일을 열 수 없습니다 (%1)").arg(file.errorString()));
    // Jet holds at most 2 GB; what is larger is no Jet file, and is not read into memory.
    if (file.size() > maximumSize || !file.peek(signature.size()).startsWith(signature))
        fail("Jet 데이터베이스 파일이 아닙니다");
    m_bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        fail(QString("파일을 읽을 수 없습니다 (%1)").arg(file.errorString()));

    if (!QByteArrayView(m_bytes).startsWith(signature) || m_bytes.size() <= versionAt)
        fail("Jet 데이터베이스 파일이 아닙니다");
    const int version = quint8(m_bytes[versionAt]);
    if (version > 1)
        fail(QString("모르는 Jet 버전(%1)입니다").arg(version));
    m_version = version == 0 ? Version::Jet3 : Version::Jet4;
    if (m_bytes.size() % pageSize() != 0 || pageCount() < 3)
        fail(QString("파일이 잘렸습니다 (%1바이트는 %2바이트 페이지로 나뉘지 않습니다)")
                 .arg(m_bytes.size())
                 .arg(pageSize()));

    if (!jet4()) {
        QByteArray header = headerMask(m_version);
        for (qsizetype i = 0; i < header.size(); ++i)
            header[i] = char(header[i] ^ m_bytes[maskedAt + i]);
        const int named = Bytes(header).u16(codePageAt - maskedAt);
        m_codePage = CodePage::find(named ? named : unnamedCodePage);
        if (!m_codePage)
            fail(unknownCodePage(named));
    }
}

Bytes File::page(quint32 number, PageType type) const
{
    if (number == 0 || number >= pageCount())
        damaged(QString("%1쪽은 파일(%2쪽) 밖에 있습니다").arg(number).arg(pageCount()));
    const Bytes page(QByteArrayView(m_bytes).sliced(qsizetype(number) * pageSize(), pageSize()));
    if (page.u8(0) != quint8(type) || page.u8(1) != 0x01)
        damaged(QString("%1쪽의 종류(%2)가 %3이어야 합니다").arg(number).arg(page.u8(0)).arg(quint8(type)));
    return page;
}

int File::rowCount(Bytes page) const
{
    return page.u16(jet4() ? 12 : 8);
}

std::optional<Bytes> File::row(Bytes page, int index) const
{
    return rowOnPage(page, index, Reach::Scan);
}

Bytes File::row(RowPointer pointer) const
{
    const std::optional<Bytes> found =
        rowOnPage(page(pointer.page, PageType::Data), pointer.row, Reach::Pointer);
    if (!found)
        damaged(QString("%1쪽 %2번 행은 지워졌습니다").arg(pointer.page).arg(pointer.row));
    return *found;
}

// Rows lie from the end of the page towards its start: each ends where the one before it begins.
// A row that has moved leaves a pointer to where it went, which must be a row of the same table;
// that row is read whatever its marks where it lies.
std::optional<Bytes> File::rowOnPage(Bytes page, int index, Reach reach) const
{
    const int tableAt = jet4() ? 14 : 10;
    const int count = rowCount(page);
    const auto number = quint32((page.view().data() - m_bytes.constData()) / pageSize());
    if (index < 0 || index >= count)
        damaged(QString("%1쪽에 %2번 행이 없습니다 (%3행)").arg(number).arg(index).arg(count));
    const quint16 entry = page.u16(tableAt + 2 * index);
    if ((entry & deletedFlag) && reach != Reach::Moved)
        return std::nullopt;
    const int start = entry & offsetMask;
    const int end = index == 0 ? pageSize() : page.u16(tableAt + 2 * (index - 1)) & offsetMask;
    if (start < tableAt + 2 * count || end <= start || end > pageSize())
        damaged(
            QString("%1쪽 %2번 행의 자리(%3–%4)가 맞지 않습니다").arg(number).arg(index).arg(start).arg(end));
    const Bytes row = page.mid(start, end - start);
    if (!(entry & movedFlag) || reach == Reach::Moved)
        return row;
    if (reach == Reach::Pointer)
        damaged(QString("%1쪽 %2번 행은 옮겨 갔습니다").arg(number).arg(index));
    const RowPointer to = RowPointer::from(row.u32(0));
    const Bytes target = this->page(to.page, PageType::Data);
    if (target.u32(4) != page.u32(4))
        damaged(QString("%1쪽 %2번 행이 다른 테이블의 %3쪽으로 옮겨 갔습니다")
                    .arg(number)
                    .arg(index)
                    .arg(to.page));
    return rowOnPage(target, to.row, Reach::Moved);
}

void File::fail(const QString& what) const
{
    throw Error(QString("%1: %2").arg(QDir::toNativeSeparators(m_path), what));
}

} // namespace jet::detail
