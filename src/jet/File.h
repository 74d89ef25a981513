#pragma once

// The file as pages: its header, and the row table that data pages and long-value pages share.

#include "jet/Bytes.h"
#include "jet/CodePage.h"
#include "jet/Jet.h"

#include <optional>

namespace jet::detail {

enum class PageType : quint8 {
    Definition = 0x00,
    Data = 0x01,
    TableDefinition = 0x02,
    UsageMap = 0x05,
};

/// Where a row lies: the page in the upper three bytes, its number on the page in the lowest.
struct RowPointer {
    quint32 page = 0;
    int row = 0;
    static RowPointer from(quint32 stored) { return {stored >> 8, int(stored & 0xff)}; }
    friend bool operator==(RowPointer, RowPointer) = default;
};

/// What hides the header's fields from 0x18 on: each byte there is stored XOR this mask's, over
/// 126 bytes in Jet 3 and 128 in Jet 4. It is the key stream of RC4 under a key that every file shares.
QByteArray headerMask(Version version);

class File {
public:
    /// Reads the whole file and checks its header. Throws Error.
    explicit File(const QString& path);

    const QString& path() const { return m_path; }
    Version version() const { return m_version; }
    bool jet4() const { return m_version == Version::Jet4; }
    int pageSize() const { return jet4() ? 4096 : 2048; }
    quint32 pageCount() const { return quint32(m_bytes.size() / pageSize()); }
    /// Jet 3: the code page of text whose column names none. Jet 4 keeps text in Unicode: nullptr.
    const CodePage* codePage() const { return m_codePage; }

    /// A page of the given type, or damage.
    Bytes page(quint32 number, PageType type) const;

    /// The rows on a data page, deleted ones included.
    int rowCount(Bytes page) const;
    /// One row of a data page, or nullopt where it was deleted. A row moved to another page of
    /// its table is followed there.
    std::optional<Bytes> row(Bytes page, int index) const;
    /// The row pointed at, which must exist.
    Bytes row(RowPointer pointer) const;

    /// Throws Error naming the file.
    [[noreturn]] void fail(const QString& what) const;

private:
    enum class Reach { Scan, Moved, Pointer };
    std::optional<Bytes> rowOnPage(Bytes page, int index, Reach reach) const;

    QString m_path;
    QByteArray m_bytes;
    Version m_version = Version::Jet4;
    const CodePage* m_codePage = nullptr;
};

} // namespace jet::detail
