#include "jet/TableDefinition.h"

#include "jet/Text.h"

#include <QSet>

#include <algorithm>

namespace jet::detail {
namespace {

// Where the fields of a definition lie, from the start of its first page.
struct Layout {
    int rowCount, tableType, variableColumns, columnCount, indexCount, usedPages, indexes, indexSize;
    // and within each column's block
    int columnSize, type, number, variableAt, order, precision, flags, fixedAt, size;
};

constexpr Layout jet3{12, 20, 23, 25, 31, 35, 43, 8, 18, 0, 1, 3, 5, 9, 13, 14, 16};
constexpr Layout jet4{16, 40, 43, 45, 51, 55, 63, 12, 25, 0, 5, 7, 9, 11, 15, 21, 23};

// Within a Jet 3 column's block, a text or memo column keeps its sort order at 9 (where a number
// keeps its precision and scale) and its code page at 11.
constexpr int jet3CodePageAt = 11;

constexpr quint8 systemTable = 0x53;
constexpr quint8 fixedColumn = 0x01;

bool knownType(int type)
{
    return (type >= 0x01 && type <= 0x0c) || type == 0x0f || type == 0x10;
}

// A definition may go on over further pages; each adds what follows its 8-byte header.
QByteArray definitionBytes(const File& file, quint32 first)
{
    QByteArray bytes;
    QSet<quint32> seen;
    for (quint32 page = first; page != 0;) {
        if (seen.contains(page))
            damaged(QString("%1쪽 테이블 정의의 페이지가 돌고 돕니다").arg(first));
        seen.insert(page);
        const Bytes definition = file.page(page, PageType::TableDefinition);
        bytes += (page == first ? definition : definition.mid(8, definition.size() - 8)).view();
        page = definition.u32(4);
    }
    return bytes;
}

} // namespace

TableDefinition readDefinition(const File& file, quint32 page)
{
    const Layout& at = file.jet4() ? jet4 : jet3;
    const QByteArray stored = definitionBytes(file, page);
    const Bytes bytes(stored);

    TableDefinition table;
    table.page = page;
    table.rowCount = bytes.u32(at.rowCount);
    table.system = bytes.u8(at.tableType) == systemTable;
    table.variableColumns = bytes.u16(at.variableColumns);
    table.usedPages = RowPointer::from(bytes.u32(at.usedPages));
    const int columnCount = bytes.u16(at.columnCount);

    std::vector<int> namedCodePages;
    qint64 next = at.indexes + qint64(bytes.u32(at.indexCount)) * at.indexSize;
    for (int i = 0; i < columnCount; ++i, next += at.columnSize) {
        const Bytes block = bytes.mid(next, at.columnSize);
        ColumnDefinition c;
        const int type = block.u8(at.type);
        if (!knownType(type))
            damaged(QString("%1쪽 테이블에 모르는 형식(0x%2)의 열이 있습니다")
                        .arg(page)
                        .arg(type, 2, 16, QChar(u'0')));
        c.column.type = Type(type);
        c.length = block.u16(at.size);
        if (c.column.type == Type::Text || c.column.type == Type::Binary)
            c.column.size = c.length;
        c.column.precision = block.u8(at.precision);
        c.column.scale = block.u8(at.precision + 1);
        c.number = block.u16(at.number);
        c.order = block.u16(at.order);
        c.variableAt = block.u16(at.variableAt);
        c.fixedAt = block.u16(at.fixedAt);
        c.fixed = block.u8(at.flags) & fixedColumn;
        table.columns.push_back(std::move(c));
        namedCodePages.push_back(file.jet4() ? 0 : block.u16(jet3CodePageAt));
    }
    // Names are in the file's code page. A Jet 3 text or memo column names its own; 0 is the file's.
    for (size_t i = 0; i < table.columns.size(); ++i) {
        ColumnDefinition& c = table.columns[i];
        const int length = file.jet4() ? bytes.u16(next) : bytes.u8(next);
        next += file.jet4() ? 2 : 1;
        c.column.name = decodeText(file.version(), file.codePage(), bytes.mid(next, length).view());
        next += length;
        if (!file.jet4() && (c.column.type == Type::Text || c.column.type == Type::Memo)) {
            const int named = namedCodePages[i];
            c.codePage = named ? CodePage::find(named) : file.codePage();
            if (!c.codePage)
                damaged(QString("%1 열: %2").arg(c.column.name, unknownCodePage(named)));
        }
    }
    std::ranges::stable_sort(table.columns, {}, &ColumnDefinition::order);
    return table;
}

std::optional<RowPointer> usedPagesOf(const File& file, quint32 page)
{
    try {
        return RowPointer::from(
            file.page(page, PageType::TableDefinition).u32((file.jet4() ? jet4 : jet3).usedPages));
    } catch (const Damage&) {
        return std::nullopt;
    }
}

std::vector<quint32> usedPages(const File& file, const TableDefinition& table)
{
    const Bytes map = file.row(table.usedPages);
    std::vector<quint32> pages;
    // Each page once, in ascending order, and within the file: no bad map makes a long list.
    const auto addBits = [&](Bytes bits, qint64 first) {
        for (qsizetype i = 0; i < bits.size(); ++i) {
            const quint8 byte = bits.u8(i);
            for (int bit = 0; byte && bit < 8; ++bit) {
                if (!(byte & 1 << bit))
                    continue;
                const qint64 page = first + i * 8 + bit;
                if (page >= file.pageCount() || (!pages.empty() && page <= pages.back()))
                    damaged(QString("%1쪽 테이블의 페이지 목록에 %2쪽이 잘못 있습니다")
                                .arg(table.page)
                                .arg(page));
                pages.push_back(quint32(page));
            }
        }
    };
    switch (map.u8(0)) {
    case 0: // the bits are here, from a first page on
        addBits(map.mid(5, map.size() - 5), map.u32(1));
        break;
    case 1: // the bits are on pages of their own, each covering the same number of pages
        for (qsizetype i = 1; i + 4 <= map.size(); i += 4) {
            if (const quint32 page = map.u32(i)) {
                const Bytes bits = file.page(page, PageType::UsageMap);
                addBits(bits.mid(4, bits.size() - 4), (i - 1) / 4 * (bits.size() - 4) * 8);
            }
        }
        break;
    default:
        damaged(QString("%1쪽 테이블의 페이지 목록이 모르는 형식(%2)입니다").arg(table.page).arg(map.u8(0)));
    }
    return pages;
}

} // namespace jet::detail
