/*
 * Builds the pages of a Jet file in memory: rows packed on data pages, long values on pages of
 * their own, and the usage maps that mark sets of pages. PageFile hands out zeroed pages by number
 * and joins them at the end. A DataPage is filled apart from the file and copied into its page
 * when done, so LongValuePages needs a finish after its last add, or the last page stays blank.
 */
#include "jetwriter/JetPages.h"

#include <cmath>

namespace jet::writing {

int PageFile::allocate()
{
    m_pages.emplace_back(format.pageSize, '\0');
    return int(m_pages.size()) - 1;
}

QByteArray PageFile::bytes() const
{
    QByteArray all;
    all.reserve(qsizetype(m_pages.size()) * format.pageSize);
    for (const QByteArray& page : m_pages)
        all += page;
    return all;
}

DataPage::DataPage(const Format& format, quint32 owner)
    : m_format(format)
    , m_owner(owner)
    , m_page(format.pageSize, '\0')
    , m_top(format.pageSize)
{
}

bool DataPage::fits(int bytes, double fill) const
{
    // Rows grow down from the page's end and their 2-byte offsets grow up from the header; both
    // share this room, 4082 bytes in Jet 4.
    const int room = m_format.pageSize - m_format.rowOffsets;
    const int used = m_format.pageSize - m_top + 2 * rows();
    const int needed = used + bytes + 2;
    if (needed > room || rows() >= maxRowsOnPage)
        return false;
    // The fill limit does not hold for the first row, or a row longer than the limit would fit on
    // no page. At 0.5 a Jet 4 page takes further rows up to 2041 bytes.
    return rows() == 0 || needed <= std::floor(fill * room);
}

int DataPage::add(const QByteArray& row, bool deleted)
{
    if (!fits(int(row.size())))
        throw std::invalid_argument("A row of " + std::to_string(row.size())
                                    + " bytes is too long for a page");
    m_top -= int(row.size());
    m_page.replace(m_top, row.size(), row);
    // A deleted row keeps its bytes and its number, so the numbers of later rows do not shift.
    m_offsets.push_back(quint16(m_top | (deleted ? deletedRow : 0)));
    return rows() - 1;
}

QByteArray DataPage::bytes() const
{
    QByteArray page = m_page;
    page[0] = 0x01;
    page[1] = 0x01;
    // The free bytes between offsets and rows: one row of 100 bytes on a Jet 4 page leaves 3996 -
    // 14 - 2 = 3980.
    set16(page, 2, m_top - m_format.rowOffsets - 2 * rows());
    set32(page, 4, m_owner);
    set16(page, m_format.rowOffsets - 2, rows());
    for (int i = 0; i < rows(); ++i)
        set16(page, m_format.rowOffsets + 2 * i, m_offsets[size_t(i)]);
    return page;
}

qint64 LongValuePages::add(const QByteArray& record)
{
    // The page number is taken when the page is begun, so the pointer returned is final although
    // the page's bytes reach the file only in finish.
    if (m_currentPage < 0 || !m_current.fits(int(record.size()))) {
        finish();
        m_currentPage = m_file.allocate();
    }
    return dataPointer(m_currentPage, m_current.add(record));
}

void LongValuePages::finish()
{
    if (m_currentPage >= 0)
        m_file.page(m_currentPage) = m_current.bytes();
    m_current = DataPage(m_file.format, lvalOwner);
    m_currentPage = -1;
}

namespace {

void setBit(QByteArray& bytes, int at, int bit)
{
    bytes[at + bit / 8] = char(bytes[at + bit / 8] | 1 << (bit % 8));
}

} // namespace

QByteArray usageMap(PageFile& file, const std::set<int>& pages, bool onPages)
{
    const Format& format = file.format;
    const int first = pages.empty() ? 0 : *pages.begin();
    QByteArray map;
    // The short form has one bitmap that starts at the lowest page. In Jet 4 it spans 512 pages:
    // 100 to 611 fit, 100 to 612 do not.
    if (!onPages && (pages.empty() || *pages.rbegin() - first < 8 * format.mapBytes)) {
        put8(map, 0);
        put32(map, first);
        map.append(QByteArray(format.mapBytes, '\0'));
        for (const int page : pages)
            setBit(map, 5, page - first);
        return map;
    }

    // Each map page covers the pages from its number times what it maps.
    const int perMapPage = 8 * (format.pageSize - 4);
    put8(map, 1);
    // As long as the short form, 69 bytes in Jet 4, but holding 17 page numbers; 0 means no map
    // page for that range.
    map.append(QByteArray(format.mapBytes + 4, '\0'));
    std::vector<int> mapPages((format.mapBytes + 4) / 4, 0);
    for (const int page : pages) {
        const size_t index = size_t(page / perMapPage);
        if (index >= mapPages.size())
            throw std::invalid_argument("A file too large for its usage maps");
        // Relies on page 0 being taken already, since allocate must not return 0 here.
        if (mapPages[index] == 0) {
            mapPages[index] = file.allocate();
            QByteArray& mapPage = file.page(mapPages[index]);
            mapPage[0] = 0x05;
            mapPage[1] = 0x01;
            set32(map, 1 + 4 * int(index), mapPages[index]);
        }
        // The bitmap follows the map page's 4-byte header. In Jet 4 a map page covers 32736 pages,
        // so page 40000 is bit 7264 of the second.
        setBit(file.page(mapPages[index]), 4, page % perMapPage);
    }
    return map;
}

} // namespace jet::writing
