/*
 * Builds a whole Jet database in memory, page by page, and writes it to disk in one go. Pages 0 to
 * 3 are set aside for the header, the map of the file, and the catalog's definition and usage
 * maps; each table then takes a definition page, a map page and whatever its rows and long values
 * need. The catalog is written after the tables, as it lists their definition pages, and the
 * header and global map last, when the number of pages is settled. A value that does not fit
 * throws before the output file is opened.
 */
#include "jetwriter/JetWriter.h"

#include "jet/File.h"
#include "jetwriter/JetPages.h"

#include <QFile>

#include <cstring>

namespace jet {

using namespace writing;

namespace {

// Must match the order of allocation in writeJetFile, where the catalog's definition is the third
// page, counted from 0.
constexpr int catalogPage = 2;
constexpr qint64 tablesFolder = 0x0f000001;
constexpr quint32 systemObject = 0x80000000;
// 2026-12-29 at noon. Jet 4 masks the password with the whole days of the file's creation.
constexpr double createdOn = 46385.5;

/// Puts a memo or OLE value where the options say, and returns the field that the row holds.
class LongValueWriter {
public:
    LongValueWriter(PageFile& file, LongValues placement)
        : m_pages(file)
        , m_placement(placement)
        , m_pageSize(file.format.pageSize)
    {
    }

    // The field starts with 12 bytes: the length with the kind of storage in its top bits, a data
    // pointer, and four zeros. The top bit marks a value that follows in the row itself, where the
    // pointer is 0; the bit below it marks a single record, and neither bit a chain.
    QByteArray operator()(const QByteArray& bytes)
    {
        LongValues placement = m_placement;
        // An empty value goes in the row whatever the options say. Auto keeps up to a sixteenth of
        // a page there: 256 bytes where a page has 4096.
        if (placement == LongValues::Auto || bytes.isEmpty())
            placement = bytes.size() <= m_pageSize / 16 ? LongValues::InRow : LongValues::OnePage;
        // OnePage gives way to a chain where one record cannot hold the value. InRow does not give
        // way, however long the value is.
        if (placement == LongValues::OnePage && bytes.size() > m_pages.capacity())
            placement = LongValues::Chained;

        QByteArray field;
        if (placement == LongValues::InRow) {
            put32(field, bytes.size() | 0x80000000);
            put64(field, 0);
            return field + bytes;
        }
        if (placement == LongValues::OnePage) {
            put32(field, bytes.size() | 0x40000000);
            put32(field, m_pages.add(bytes));
            put32(field, 0);
            return field;
        }
        // Each record starts with the pointer to the next; the last is written first.
        const int piece = m_pages.capacity() - 4;
        // A pointer of 0 ends the chain; the last piece gets it.
        qint64 next = 0;
        // Starts at the offset of the last piece. With pieces of 4 bytes, a value of 10 is cut at
        // 8, 4 and 0, and one of 8 at 4 and 0, so no empty piece is written.
        for (qsizetype start = (bytes.size() - 1) / piece * piece; start >= 0; start -= piece) {
            QByteArray record;
            put32(record, next);
            next = m_pages.add(record + bytes.mid(start, piece));
        }
        // By now `next` points to the value's first piece.
        put32(field, bytes.size());
        put32(field, next);
        put32(field, 0);
        return field;
    }

private:
    LongValuePages m_pages;
    LongValues m_placement;
    int m_pageSize;
};

// Lays out the definition field by field. Fields are known by their position, so each put must
// keep its place and width. `usedPages` and `freePages` are data pointers to usage map records,
// not counts of pages.
QByteArray tableDefinition(const Format& format, const Table& table, bool system, qint64 liveRows,
                           qint64 usedPages, qint64 freePages, bool compress)
{
    const RowLayout layout(table.columns);
    const int columns = int(table.columns.size());
    QByteArray t;
    put8(t, 0x02);
    put8(t, 0x01);
    t.append(format.jet4() ? QByteArray(2, '\0') : QByteArray("VC"));
    put32(t, 0); // no next page
    put32(t, 0); // the length, set below
    if (format.jet4())
        put32(t, 0);
    put32(t, liveRows);
    put32(t, 0); // autonumber
    if (format.jet4()) {
        put32(t, 1); // autonumber flag and three unknown bytes
        put32(t, 0);
        put64(t, 0);
    }
    put8(t, system ? 0x53 : 0x4e);
    put16(t, columns);
    put16(t, layout.varCount);
    put16(t, columns);
    put32(t, 0); // no indexes
    put32(t, 0);
    put32(t, usedPages);
    put32(t, freePages);

    for (int i = 0; i < columns; ++i) {
        const Column& column = table.columns[size_t(i)];
        const bool textual = column.type == Type::Text || column.type == Type::Memo;
        // Precision goes in the low byte and scale in the high one: 18 and 4 give 0x0412.
        const int decimals = column.type == Type::Numeric ? column.precision | column.scale << 8 : 0;
        put8(t, int(column.type));
        if (format.jet4())
            put32(t, 0);
        put16(t, i);
        // The layout's -1 for a fixed column is written as 0, as is the missing fixed offset of a
        // variable one further down. The flag between them, 0x03 or 0x02, tells which of the two
        // numbers counts.
        put16(t, std::max(layout.varIndex[size_t(i)], 0));
        put16(t, i);
        if (format.jet4()) {
            put16(t, textual ? 0x409 : decimals);
            put16(t, 0);
        } else {
            // As Access lays out a text column: its sort order where a number keeps its decimals, then
            // its code page.
            put16(t, 0);
            put16(t, textual ? 0x409 : decimals);
            put16(t, textual ? format.namedCodePage(column.name) : 0);
        }
        put8(t, isFixed(column.type) ? 0x03 : 0x02);
        if (format.jet4()) {
            put8(t, textual && compress ? 0x01 : 0x00);
            put32(t, 0);
        }
        put16(t, std::max(layout.fixedOffset[size_t(i)], 0));
        put16(t, declaredSize(format, column));
    }
    // The names follow all the column records and must keep the same order, since nothing else
    // ties a name to its column.
    for (const Column& column : table.columns) {
        const QByteArray name = storedName(format, column.name);
        (format.jet4() ? put16 : put8)(t, int(name.size()));
        t += name;
    }
    put16(t, 0xffff); // no long-value columns with maps of their own
    // leftJustified below pads but does not cut, so a longer definition would make a page of the
    // wrong size.
    if (t.size() > format.pageSize)
        throw std::invalid_argument("The definition of " + table.name.toStdString()
                                    + " is longer than a page");
    // The length leaves out the first 8 bytes, and is known only now that the names are in.
    set32(t, 8, t.size() - 8);
    // Jet 4 has the page's free bytes here, where Jet 3 has "VC".
    if (format.jet4())
        set16(t, 2, format.pageSize - int(t.size()));
    return t.leftJustified(format.pageSize, '\0');
}

/// Writes the rows and the usage maps of a table whose definition and map pages are given.
void writeTable(PageFile& file, const Table& table, bool system, int definitionPage, int mapPage,
                const JetWriterOptions& options)
{
    const Format& format = file.format;
    const bool compress = format.jet4() && options.compressText;
    const auto deleted = options.deletedRows.find(table.name);
    const RowLayout layout(table.columns);
    // Each table starts long-value pages of its own. The destructor finishes the last one when
    // this function returns, so the file's bytes must not be taken before that.
    LongValueWriter longValues(file, options.longValues);

    std::set<int> dataPages;
    DataPage page(format, quint32(definitionPage));
    int pageNumber = -1;
    qint64 liveRows = 0;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const QByteArray row = storedRow(format, table.columns, layout, table.rows[i], compress,
                                         [&](const QByteArray& bytes) { return longValues(bytes); });
        // Rows gather in `page`, which is copied to the file when the next row does not fit, and
        // once more after the loop. A table without rows gets no data page.
        if (pageNumber < 0 || !page.fits(int(row.size()), options.pageFill)) {
            if (pageNumber >= 0)
                file.page(pageNumber) = page.bytes();
            page = DataPage(format, quint32(definitionPage));
            pageNumber = file.allocate();
            dataPages.insert(pageNumber);
        }
        // A deleted row still takes up space and a row number, but is left out of the definition's
        // count of rows.
        const bool gone = deleted != options.deletedRows.end() && deleted->second.contains(int(i));
        page.add(row, gone);
        liveRows += gone ? 0 : 1;
    }
    if (pageNumber >= 0)
        file.page(pageNumber) = page.bytes();

    // One record maps the data pages and the other is empty; long-value pages are in neither. The
    // definition has to follow, as it needs the row count and both record numbers.
    DataPage maps(format, 0);
    const int used = maps.add(usageMap(file, dataPages, options.mapPages));
    const int free = maps.add(usageMap(file, {}, false));
    file.page(mapPage) = maps.bytes();
    file.page(definitionPage) = tableDefinition(format, table, system, liveRows, dataPointer(mapPage, used),
                                                dataPointer(mapPage, free), compress);
}

// Lists the "Tables" folder, the catalog itself and then the given tables, whose Id is their
// definition page. `definitionPages` must run parallel to `tables`.
Table catalog(const Format& format, const std::vector<Table>& tables, const std::vector<int>& definitionPages)
{
    Table objects{.name = "MSysObjects",
                  .columns = {{"Id", Type::LongInteger},
                              {"ParentId", Type::LongInteger},
                              {"Name", Type::Text, format.jet4() ? 510 : 255},
                              {"Type", Type::Integer},
                              {"DateCreate", Type::DateTime},
                              {"DateUpdate", Type::DateTime},
                              {"Flags", Type::LongInteger},
                              {"LvProp", Type::OleObject}}};
    // systemObject is above what a LongInteger may hold, and storedRow would refuse it, so the
    // flags become the negative number of the same 32 bits.
    const auto object = [&](qint64 id, qint64 parent, const QString& name, qint64 type, quint32 flags) {
        objects.rows.push_back({id, parent, name, type, DateTime{createdOn}, DateTime{createdOn},
                                qint64(qint32(flags)), std::monostate()});
    };
    object(tablesFolder, 0x0f000000, "Tables", 3, systemObject);
    object(catalogPage, tablesFolder, "MSysObjects", 1, systemObject);
    for (size_t i = 0; i < tables.size(); ++i)
        object(definitionPages[i], tablesFolder, tables[i].name, 1, 0);
    return objects;
}

/// The database definition page. Its fields from 0x18 on are hidden under a fixed RC4 key.
QByteArray header(const Format& format, const QString& password)
{
    QByteArray page(format.pageSize, '\0');
    page[1] = 0x01;
    page.replace(4, 15, "Standard Jet DB");
    page[0x14] = format.jet4() ? 0x01 : 0x00;
    set16(page, 0x3c, format.jet4() ? 1252 : format.codePage);
    if (format.jet4()) {
        set32(page, 0x6e, 0x409);
        // The header must carry the same date that masks the password, or the mask could not be
        // worked out from the file.
        qint64 bits = 0;
        std::memcpy(&bits, &createdOn, sizeof bits);
        set32(page, 0x72, bits & 0xffffffff);
        set32(page, 0x76, bits >> 32 & 0xffffffff);
        QByteArray secret = storedName(format, password).leftJustified(40, '\0', true);
        QByteArray mask;
        // The whole days, 46385, fill ten 32-bit words, each the bytes 31 b5 00 00, to cover the
        // 40 bytes that the password is cut or padded to.
        for (int i = 0; i < 10; ++i)
            put32(mask, qint64(createdOn));
        for (int i = 0; i < 40; ++i)
            page[0x42 + i] = char(secret[i] ^ mask[i]);
    } else {
        set16(page, 0x3a, 0x409);
        page.replace(0x42, 20, storedName(format, password).leftJustified(20, '\0', true));
    }

    // Has to come after every field from 0x18 on is set. A second XOR with the same bytes brings
    // the fields back.
    const QByteArray mask = detail::headerMask(format.version);
    for (qsizetype n = 0; n < mask.size(); ++n)
        page[0x18 + n] = char(page[0x18 + n] ^ mask[n]);
    return page;
}

/// Page 1 maps the pages of the whole file: a set bit is a page past its end, free for use.
QByteArray globalMap(const Format& format, int pages)
{
    QByteArray map;
    put8(map, 0);
    put32(map, 0);
    map.append(QByteArray(format.mapBytes, '\0'));
    // The bits start after a head of 5 bytes. In a file of 20 pages the first bit set is bit 4 of
    // byte 7. A file with more pages than the map covers leaves all the bits clear.
    for (int page = pages; page < 8 * format.mapBytes; ++page)
        map[5 + page / 8] = char(map[5 + page / 8] | 1 << (page % 8));
    DataPage page(format, 1);
    page.add(map);
    page.add(QByteArray(map.size(), '\0'));
    return page.bytes();
}

} // namespace

void writeJetFile(const QString& path, Version version, const std::vector<Table>& tables,
                  const JetWriterOptions& options)
{
    Format format = formatOf(version);
    // PageFile keeps its own copy of the format, so the code pages must be set before it is made.
    format.codePage = options.codePage;
    format.columnCodePages = options.columnCodePages;
    PageFile file(format);
    file.allocate(); // the header
    file.allocate(); // the map of the file's pages
    file.allocate(); // the catalog's definition
    const int catalogMaps = file.allocate();

    std::vector<int> definitionPages;
    for (const Table& table : tables) {
        // The first table gets pages 4 and 5, and its rows and long values start at page 6.
        const int definition = file.allocate();
        definitionPages.push_back(definition);
        writeTable(file, table, false, definition, file.allocate(), options);
    }
    // The catalog takes over the choice of compression and nothing else, so page fill, long-value
    // placement or deleted rows asked for by the caller do not touch it.
    JetWriterOptions plain;
    plain.compressText = options.compressText;
    writeTable(file, catalog(file.format, tables, definitionPages), true, catalogPage, catalogMaps, plain);
    file.page(0) = header(file.format, options.password);
    file.page(1) = globalMap(file.format, file.count());

    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(file.bytes()) != file.count() * file.format.pageSize)
        throw std::runtime_error("Cannot write " + path.toStdString() + ": "
                                 + out.errorString().toStdString());
}

} // namespace jet
