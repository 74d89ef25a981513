#include "jet/Rows.h"

#include <QSet>

namespace jet::detail {
namespace {

constexpr quint32 inlineFlag = 0x80000000;
constexpr quint32 onePageFlag = 0x40000000;
constexpr quint32 lengthMask = 0x3fffffff;

// The row of a long-value page, which is a data page marked "LVAL".
Bytes longValueRow(const File& file, quint32 pointer)
{
    const RowPointer at = RowPointer::from(pointer);
    if (file.page(at.page, PageType::Data).view().sliced(4, 4) != "LVAL")
        damaged(QString("%1쪽은 긴 값의 페이지가 아닙니다").arg(at.page));
    return file.row(at);
}

} // namespace

// The field: the length and where the value is in 4 bytes, a pointer to its first page in 4,
// 4 unused, and a value kept in the row after them.
QByteArray longValue(const File& file, Bytes field)
{
    const quint32 head = field.u32(0);
    const qsizetype length = head & lengthMask;
    if (length > qsizetype(file.pageCount()) * file.pageSize())
        damaged(QString("긴 값의 길이(%1바이트)가 파일보다 깁니다").arg(length));
    if (head & inlineFlag)
        return field.mid(12, length).view().toByteArray();
    if (head & onePageFlag) {
        const Bytes row = longValueRow(file, field.u32(4));
        return row.mid(0, length).view().toByteArray();
    }
    // Over several pages: each row starts with a pointer to the next.
    QByteArray value;
    QSet<quint32> seen;
    for (quint32 pointer = field.u32(4); value.size() < length;) {
        if (pointer == 0)
            damaged(QString("긴 값이 %1바이트 중 %2바이트에서 끊깁니다").arg(length).arg(value.size()));
        if (seen.contains(pointer))
            damaged("긴 값의 페이지가 돌고 돕니다");
        seen.insert(pointer);
        const Bytes row = longValueRow(file, pointer);
        const Bytes part = row.mid(4, std::min(row.size() - 4, length - value.size()));
        value += part.view();
        pointer = row.u32(0);
    }
    return value;
}

} // namespace jet::detail
