#pragma once

// The file as a list of pages, and the pages that hold rows: data, long values and usage maps.

#include "jetwriter/JetFormat.h"

#include <set>

namespace jet::writing {

class PageFile {
public:
    explicit PageFile(const Format& format)
        : format(format)
    {
    }

    /// A new page of zeros at the end; its number.
    int allocate();
    QByteArray& page(int number) { return m_pages.at(size_t(number)); }
    int count() const { return int(m_pages.size()); }
    QByteArray bytes() const;

    const Format format;

private:
    std::vector<QByteArray> m_pages;
};

/// A data page, filled with rows from its end towards its row offsets.
class DataPage {
public:
    /// `owner` is the table definition's page, or the word "LVAL" for long values.
    DataPage(const Format& format, quint32 owner);

    /// Whether a row of that many bytes fits within `fill` of the page's room; an empty page takes
    /// any row that fits at all.
    bool fits(int bytes, double fill = 1.0) const;
    /// The row's number on the page.
    int add(const QByteArray& row, bool deleted = false);
    int rows() const { return int(m_offsets.size()); }
    QByteArray bytes() const;

private:
    Format m_format;
    quint32 m_owner;
    QByteArray m_page;
    int m_top;
    std::vector<quint16> m_offsets;
};

/// Long-value records, packed onto "LVAL" pages as they come.
class LongValuePages {
public:
    explicit LongValuePages(PageFile& file)
        : m_file(file)
        , m_current(file.format, lvalOwner)
    {
    }
    ~LongValuePages() { finish(); }

    /// The most one record can hold.
    int capacity() const { return m_file.format.pageSize - m_file.format.rowOffsets - 2; }
    /// Stores the record and returns its data pointer.
    qint64 add(const QByteArray& record);
    void finish();

private:
    static constexpr quint32 lvalOwner = 'L' | 'V' << 8 | 'A' << 16 | quint32('L') << 24;

    PageFile& m_file;
    DataPage m_current;
    int m_currentPage = -1;
};

/// A usage map record of the pages given: inline where they lie close enough together and
/// `onPages` is false, otherwise pointing to map pages, which it allocates.
QByteArray usageMap(PageFile& file, const std::set<int>& pages, bool onPages);

} // namespace jet::writing
