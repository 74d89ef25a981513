/*
 * Checks that tables written by writeJetFile come back from Database with the same columns and
 * rows, once as Jet 3 and once as Jet 4. The earlier tests build tables in memory, pass them
 * through writeAndRead, which writes a new file in a temporary folder and reads it again, and
 * compare the result with expectSame. The last two write a file and then alter chosen bytes in it,
 * to see a refusal or a row followed to another page. Their offsets depend on the version and must
 * stay in step with what the writer lays down.
 */
#include "jet/CodePage.h"
#include "jetwriter/GameTables.h"
#include "jetwriter/JetWriter.h"
#include "support/Printers.h"

#include <QDir>
#include <QFile>

#include <map>

#include <QTemporaryDir>

// Files of both versions from the test writer, whose files mdbtools reads back exactly: larger
// and odder than the real ones.
namespace {

using namespace jet;

// googletest builds a new fixture for each test and version, so the folder and the file count
// start afresh every time.
class WrittenFiles : public testing::TestWithParam<Version> {
protected:
    // Column sizes are in bytes, and a Jet 4 character takes two: 50 characters are a size of 100
    // there and 50 in Jet 3.
    int characters(int n) const { return GetParam() == Version::Jet4 ? 2 * n : n; }

    /// Writes the tables and reads them back whole.
    std::vector<Table> writeAndRead(const std::vector<Table>& tables, const JetWriterOptions& options = {})
    {
        // The count goes up before each write, so a test that calls this in a loop gets 1.mdb,
        // 2.mdb and so on, not one file written over.
        const QString path = m_folder.filePath(QString("%1.mdb").arg(++m_files));
        writeJetFile(path, GetParam(), tables, options);
        const Database database(path);
        EXPECT_EQ(database.version(), GetParam());
        std::vector<Table> read;
        // The result has the order of tableNames. Callers check its size and then index it in the
        // order in which they wrote the tables.
        for (const QString& name : database.tableNames())
            read.push_back(database.table(name));
        return read;
    }

    // A failed ASSERT leaves only this function, not the test that called it. The counts are
    // asserted because the loops after them index both tables alike.
    static void expectSame(const Table& read, const Table& written)
    {
        EXPECT_EQ(read.name, written.name);
        ASSERT_EQ(read.columns.size(), written.columns.size());
        for (size_t c = 0; c < read.columns.size(); ++c) {
            EXPECT_EQ(read.columns[c].name, written.columns[c].name);
            EXPECT_EQ(read.columns[c].type, written.columns[c].type) << read.columns[c].name;
            const Column& column = written.columns[c];
            const bool sized = column.type == Type::Text || column.type == Type::Binary;
            // Only Text and Binary carry a size of their own; for the other types the reader is
            // expected to give 0, whatever the written column says.
            EXPECT_EQ(read.columns[c].size, sized ? column.size : 0) << column.name;
            if (column.type == Type::Numeric) {
                EXPECT_EQ(std::pair(read.columns[c].precision, read.columns[c].scale),
                          std::pair(column.precision, column.scale));
            }
        }
        ASSERT_EQ(read.rows.size(), written.rows.size()) << read.name;
        for (size_t r = 0; r < read.rows.size(); ++r)
            for (size_t c = 0; c < read.columns.size(); ++c)
                EXPECT_TRUE(read.rows[r][c] == written.rows[r][c])
                    << read.name << ", row " << r << ", " << read.columns[c].name;
    }

    QTemporaryDir m_folder;
    int m_files = 0;
};

INSTANTIATE_TEST_SUITE_P(, WrittenFiles, testing::Values(Version::Jet3, Version::Jet4),
                         [](const auto& info) { return info.param == Version::Jet3 ? "Jet3" : "Jet4"; });

TEST_P(WrittenFiles, EveryTypeNullAndEmptyTextAsWritten)
{
    Table items{.name = "아이템 목록",
                .columns = {{"번호", Type::LongInteger},
                            {"이름", Type::Text, characters(50)},
                            {"Ok", Type::Boolean},
                            {"Byte", Type::Byte},
                            {"Integer", Type::Integer},
                            {"Money", Type::Money},
                            {"Single", Type::Single},
                            {"Double", Type::Double},
                            {"Date", Type::DateTime},
                            {"Binary", Type::Binary, 20},
                            {"설명", Type::Memo},
                            {"Guid", Type::Guid},
                            {"Numeric", Type::Numeric, 17, 38, 4},
                            {"Ole", Type::OleObject},
                            {"Long", Type::Text, characters(255)},
                            {"Last", Type::Text, characters(10)}}};
    QByteArray guid;
    // Gives the bytes 0x00, 0x11, 0x22 up to 0xff, all different, so a GUID read back with its
    // parts in another order would not compare equal.
    for (int i = 0; i < 16; ++i)
        guid += char(i * 17);
    // The first row has a value in every column, the second is Null wherever it can be, and the
    // third holds limits and empty values. Boolean has no Null, hence the false in the second row.
    // Byte arrays with a 0 inside are given their length, as the literal would otherwise end
    // there. The Long texts go to the Jet 3 limit of 255 bytes: 127 syllables take 254, and 145
    // letters with 55 syllables take 145 + 110 = 255. U+AC00 has a low byte of 0, so in Jet 4 it
    // also makes compressedText give up.
    items.rows = {
        {qint64(1), QString("새벽의검 Dawn's \"Edge\""), true, qint64(255), qint64(-32768),
         Money{28'700'000'000}, 0.5, 1.0 / 3, DateTime{46385.5}, QByteArray("\x01\x00\xff", 3),
         QString("첫째 줄, 쉼표\r\n둘째 줄"), guid, Decimal{"-1234567890123456789012345678.9012"},
         QByteArray("\x7f\x00OLE", 5), QString(127, QChar(0xac00)), QString("끝")},
        {qint64(INT32_MIN), QString(), false, Value(), Value(), Value(), Value(), Value(), Value(), Value(),
         Value(), Value(), Value(), Value(), Value(), Value()},
        {qint64(INT32_MAX), QString("plain"), true, qint64(0), qint64(32767), Money{-5}, -1048576.25, 1e300,
         DateTime{-2.75}, QByteArray(20, 'b'), QString(), QByteArray(16, '\0'), Decimal{"0.0000"},
         QByteArray(), QString(145, 'x') + QString(55, QChar(0xd7a3)), QString("")},
    };
    // Rows of all lengths past 256 and 512 bytes, which Jet 3 reaches through its jump table.
    for (int i = 0; i < 24; ++i)
        items.rows.push_back({qint64(i), QString(i % 12 * 2, QChar(0xb2ec)), i % 2 == 0, qint64(i),
                              qint64(-i), Money{-i * 10001}, double(i) / 4, double(i) / 7,
                              DateTime{double(i)}, QByteArray(i % 21, char(i)), QString(i * 9, 'm'), guid,
                              Decimal{QString("%1.%2").arg(i * 1000003).arg(i % 10, 4, 10, QChar('0'))},
                              QByteArray(i * 13, 'o'), QString(i * 5, QChar(0xbe5b)), QString(i % 11, 'z')});
    // A table without rows must still come back with its column.
    const Table empty{.name = "Empty", .columns = {{"Name", Type::Text, characters(50)}}};

    // Only Jet 4 text is compressed; storedText ignores the setting for Jet 3.
    for (const bool compress : {true, false}) {
        const std::vector<Table> read = writeAndRead({items, empty}, {.compressText = compress});
        ASSERT_EQ(read.size(), 2);
        expectSame(read[0], items);
        expectSame(read[1], empty);
    }
}

TEST_P(WrittenFiles, ManyPagesAndDeletedRowsInStoredOrder)
{
    Table items = gameItems(GetParam(), 4000);
    // The first two rows, one in the middle and the last, then 5, 15, 25 up to 3995: 404 rows in
    // all, which leaves 3596.
    std::set<int> deleted{0, 1, 1999, 3999};
    for (int i = 5; i < 4000; i += 10)
        deleted.insert(i);
    const JetWriterOptions options{.pageFill = 0.5, .deletedRows = {{"Items", deleted}}};
    Table left = items;
    // Goes from the highest index down, because each erase shifts the rows behind it and would
    // make the larger indices wrong.
    for (auto at = deleted.rbegin(); at != deleted.rend(); ++at)
        left.rows.erase(left.rows.begin() + *at);

    for (const bool mapPages : {false, true}) {
        JetWriterOptions these = options;
        these.mapPages = mapPages;
        const std::vector<Table> read = writeAndRead({items}, these);
        ASSERT_EQ(read.size(), 1);
        expectSame(read[0], left);
    }
}

TEST_P(WrittenFiles, LongValuesInTheRowOnOnePageOrOverSeveral)
{
    Table notes{.name = "Notes",
                .columns = {{"ID", Type::LongInteger}, {"Note", Type::Memo}, {"Data", Type::OleObject}}};
    QByteArray data;
    // The pattern repeats every 251 bytes, which divides neither page size, so pieces joined in
    // the wrong order or at the wrong place show up as a difference.
    for (int i = 0; i < 30000; ++i)
        data += char(i % 251);
    // In UTF-16 and in code page 949 alike a syllable takes two bytes, so memo and OLE value are
    // equally long. 1025 characters make 2050 bytes, just over a whole Jet 3 page, and 15000 use
    // all 30000 bytes of the data.
    for (const int length : {0, 1, 40, 200, 1000, 1025, 6000, 15000})
        notes.rows.push_back({qint64(length), QString(length, QChar(0xd55c)), data.left(2 * length)});
    // The only note that gets shorter in compressedText: 2 + 11 = 13 bytes instead of 22.
    notes.rows.push_back({qint64(-1), QString("short ASCII"), Value()});
    Table shortNotes = notes;
    // Keeps the lengths 0, 1, 40 and 200. With both values in the row the longest is about 800
    // bytes; the next length would need 4000, more than a Jet 3 page.
    shortNotes.rows.resize(4);

    for (const LongValues placement :
         {LongValues::Auto, LongValues::InRow, LongValues::OnePage, LongValues::Chained}) {
        const Table& table = placement == LongValues::InRow ? shortNotes : notes;
        const std::vector<Table> read = writeAndRead({table}, {.longValues = placement});
        ASSERT_EQ(read.size(), 1);
        expectSame(read[0], table);
    }
}

TEST_P(WrittenFiles, APasswordDoesNotStopTheReading)
{
    const Table items = gameItems(GetParam(), 50);
    // writeAndRead opens the file by its path alone, so the reader is never given the password.
    const std::vector<Table> read = writeAndRead({items}, {.password = "달빛철7"});
    ASSERT_EQ(read.size(), 1);
    expectSame(read[0], items);
}

// A column of a type it does not know, and Jet 3 text outside the code page, are refused with
// the file's and the table's names.
TEST_P(WrittenFiles, WhatCannotBeDecodedIsRefused)
{
    const bool jet4 = GetParam() == Version::Jet4;
    const int pageSize = jet4 ? 4096 : 2048;
    const Table items{.name = "Items",
                      .columns = {{"ID", Type::LongInteger}, {"Name", Type::Text, characters(20)}},
                      .rows = {{qint64(1), QString("달빛")}}};
    const QString path = m_folder.filePath("changed.mdb");
    writeJetFile(path, GetParam(), {items});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray written = file.readAll();
    // Puts the bytes at the given place, tries to read the table and returns the error's message.
    // After a refusal the written bytes go back, so the next call starts from the file as it was.
    // A read that succeeds gives "read", which none of the expectations match.
    const auto refusal = [&](qsizetype at, const QByteArray& bytes) -> std::string {
        file.seek(at);
        file.write(bytes);
        // Database opens the file by its path, so the change must have left this QFile's buffer
        // first.
        file.flush();
        try {
            Database(path).table("Items");
        } catch (const jet::Error& error) {
            file.seek(at);
            file.write(written.mid(at, bytes.size()));
            file.flush();
            return error.message().toStdString();
        }
        return "read";
    };

    // The user table's definition: its type and, without indexes, its first column's type.
    qsizetype definition = 0;
    // Goes through whole pages and stops at the first that matches; 0 stands for none found.
    for (qsizetype at = 3 * pageSize; at < written.size() && !definition; at += pageSize)
        if (written[at] == 0x02 && written[at + (jet4 ? 40 : 20)] == 0x4e)
            definition = at;
    ASSERT_NE(definition, 0);
    // These four bytes must be 0, or index entries would lie before the columns and the offset
    // used next would not be the first column's type.
    ASSERT_EQ(written.mid(definition + (jet4 ? 51 : 31), 4), QByteArray(4, 0));
    EXPECT_THAT(refusal(definition + (jet4 ? 63 : 43), QByteArray(1, 0x0d)),
                testing::AllOf(testing::StartsWith(QDir::toNativeSeparators(path).toStdString()),
                               testing::HasSubstr("Items"), testing::HasSubstr("0x0d")));

    if (!jet4) {
        // Each of the two syllables takes two bytes in code page 949, so text + 2 is the start of
        // the second, and the new pair replaces just that one.
        const qsizetype text = written.indexOf(*CodePage::find(949)->encode(u"달빛"));
        ASSERT_GT(text, 0);
        EXPECT_THAT(refusal(text + 2, QByteArray::fromHex("c9a1")), testing::HasSubstr("949"));
    }
}

// A row that has moved leaves a pointer to its new place, and is read there, in its old place
// in the order; the new place is marked so that a scan passes over it.
TEST_P(WrittenFiles, AMovedRowIsReadWhereItWent)
{
    const int pageSize = GetParam() == Version::Jet4 ? 4096 : 2048;
    const int tableAt = GetParam() == Version::Jet4 ? 14 : 10;
    const Table items = gameItems(GetParam(), 300);
    const QString path = m_folder.filePath("moved.mdb");
    // Row 250 is written as deleted, so a scan skips it where it lies while its bytes stay on the
    // page for the pointer to reach.
    writeJetFile(path, GetParam(), {items}, {.deletedRows = {{"Items", {250}}}});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();

    // Where each row lies: the written rows in order over the data pages of their table, which
    // is the owner of the most rows.
    std::map<QByteArray, std::vector<std::pair<qsizetype, int>>> byOwner;
    // Pages that begin with 0x01 hold rows: their owner is in bytes 4 to 7 and their row count
    // just before the row offsets. One byte of the count is enough, since a page has at most 255
    // rows. Long value pages begin alike but have another owner, so they form a group of their
    // own.
    for (qsizetype at = 0; at < bytes.size(); at += pageSize)
        if (bytes[at] == 0x01)
            for (int row = 0; row < quint8(bytes[at + tableAt - 2]); ++row)
                byOwner[bytes.mid(at + 4, 4)].emplace_back(at, row);
    const auto& places =
        std::ranges::max_element(byOwner, {}, [](const auto& owner) { return owner.second.size(); })->second;
    // Deleted rows keep their entry in the offsets, so all 300 are counted and places[i] is where
    // items.rows[i] lies.
    ASSERT_EQ(places.size(), 300);
    const auto [from, fromRow] = places[10];
    const auto [to, toRow] = places[250];
    ASSERT_NE(from, to);
    const qsizetype entry = from + tableAt + 2 * fromRow;
    // The top bits of a row offset are flags; the lower 13 are the place in the page.
    const int start = (quint8(bytes[entry]) | quint8(bytes[entry + 1]) << 8) & 0x1fff;
    // The same form as dataPointer: page 20, row 3 gives 0x1403, stored low byte first over the
    // start of the old row.
    const quint32 pointer = quint32(to / pageSize) << 8 | quint32(toRow);
    for (int i = 0; i < 4; ++i)
        bytes[from + start + i] = char(pointer >> 8 * i);
    // Sets 0x4000 in the little-endian entry, which marks the row as a pointer; the place in the
    // lower bits stays.
    bytes[entry + 1] = char(bytes[entry + 1] | 0x40);
    file.seek(0);
    file.write(bytes);
    file.close();

    Table expected = items;
    // The old place now shows the contents of row 250, and row 250 itself no longer appears, which
    // leaves 299 rows. The copy comes before the erase.
    expected.rows[10] = items.rows[250];
    expected.rows.erase(expected.rows.begin() + 250);
    expectSame(Database(path).table("Items"), expected);
}

} // namespace
