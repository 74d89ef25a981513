/*
 * Writes Jet files with writeJetFile and checks them from two sides: mdbtools has to read back the
 * same cells, and the raw pages have to show that the option under test took effect. The fixture
 * runs its tests for Jet 3 and Jet 4. In it, write makes a new file and returns its path, pages
 * picks raw pages out of that file by type and owner, and expectReadBack compares mdbtools' export
 * with the table. Text compression is tested apart, for Jet 4 alone. All of it is skipped where
 * mdbtools does not run.
 */
#include "jetwriter/JetWriter.h"
#include "jet/MdbTools.h"
#include "jetwriter/GameTables.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace jet;
using mdbtools::Cell;

/// The column's type as mdb-schema names it.
QString schemaType(Version version, const Column& column)
{
    // Text and Numeric show figures taken from the column. The other types have a fixed name in
    // the map below.
    switch (column.type) {
    case Type::Text:
        // The size is in bytes and the schema shows characters: 100 bytes are Text (50) in Jet 4
        // and Text (100) in Jet 3.
        return QString("Text (%1)").arg(column.size / (version == Version::Jet4 ? 2 : 1));
    case Type::Numeric:
        return QString("Numeric (%1, %2)").arg(column.precision).arg(column.scale);
    default:
        break;
    }
    static const std::map<Type, QString> names{{Type::Boolean, "Boolean NOT NULL"},
                                               {Type::Byte, "Byte"},
                                               {Type::Integer, "Integer"},
                                               {Type::LongInteger, "Long Integer"},
                                               {Type::Money, "Currency"},
                                               {Type::Single, "Single"},
                                               {Type::Double, "Double"},
                                               {Type::DateTime, "DateTime"},
                                               {Type::Binary, "Binary"},
                                               {Type::OleObject, "OLE (255)"},
                                               {Type::Memo, "Memo/Hyperlink (255)"},
                                               {Type::Guid, "Replication ID"}};
    // Throws for a type that is not in the map, so a new column type needs an entry there.
    return names.at(column.type);
}

// Trimmed, so that the newline after a one-line answer such as "JET4" does not spoil a comparison.
QString run(const QString& program, const QStringList& arguments)
{
    return QString::fromUtf8(mdbtools::run(program, arguments)).trimmed();
}

class JetWriterTest : public testing::TestWithParam<Version> {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests of this fixture need no
    // check of their own.
    void SetUp() override
    {
        if (!mdbtools::available())
            GTEST_SKIP() << "mdbtools does not run here";
    }

    bool jet4() const { return GetParam() == Version::Jet4; }
    int pageSize() const { return jet4() ? 4096 : 2048; }
    /// Text columns are declared in bytes.
    int characters(int n) const { return jet4() ? 2 * n : n; }

    QString write(const std::vector<Table>& tables, const JetWriterOptions& options = {})
    {
        // Numbered, so that a test can write several files and still read the earlier ones.
        const QString path = folder.filePath(QString("%1.mdb").arg(++files));
        writeJetFile(path, GetParam(), tables, options);
        return path;
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        // ASSERT_TRUE would not compile in a function that returns a value. If the file does not
        // open, the test is marked as failed and the bytes are empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    /// The pages of that type, and for data pages, of that owner: a table's definition page or "LVAL".
    std::vector<QByteArray> pages(const QString& path, char type, const QByteArray& owner = {}) const
    {
        const QByteArray file = bytes(path);
        std::vector<QByteArray> found;
        // A page has its type in byte 0 and, if it is a data page, its owner in bytes 4 to 7. The
        // step has to be the version's page size, or these bytes would be looked up in the middle
        // of a page.
        for (qsizetype at = 0; at < file.size(); at += pageSize())
            if (file[at] == type && (owner.isEmpty() || file.mid(at + 4, 4) == owner))
                found.push_back(file.mid(at, pageSize()));
        return found;
    }

    /// Expects mdbtools to read the table back cell for cell. It shows the rows flagged as deleted too.
    static void expectReadBack(const QString& path, const Table& table, qint64 deletedRows = 0)
    {
        const mdbtools::Export read = mdbtools::exportTable(path, table.name);
        // The row count includes deleted rows, since the export shows them. The table passed in is
        // therefore the full one, as it was given to the writer.
        ASSERT_EQ(read.rows.size(), table.rows.size()) << table.name;
        for (size_t i = 0; i < read.rows.size(); ++i) {
            std::vector<Cell> expected;
            for (size_t c = 0; c < table.columns.size(); ++c)
                expected.push_back(mdbtools::asExported(table.rows[i][c], table.columns[c]));
            ASSERT_EQ(read.rows[i], expected) << table.name << ", row " << i;
        }
        // mdb-count leaves deleted rows out: of 600 rows with 64 deleted it gives 536.
        EXPECT_EQ(run("mdb-count", {path, table.name}),
                  QString::number(qint64(table.rows.size()) - deletedRows));
    }

    QTemporaryDir folder;
    // Incremented before use, so the first file is 1.mdb.
    int files = 0;
};

// The prefix is left empty, and the version's name ends the test's name, as in
// EveryTypeReadsBackCellForCell/Jet3.
INSTANTIATE_TEST_SUITE_P(, JetWriterTest, testing::Values(Version::Jet3, Version::Jet4),
                         [](const auto& info) { return info.param == Version::Jet3 ? "Jet3" : "Jet4"; });

TEST_P(JetWriterTest, EveryTypeReadsBackCellForCell)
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
                            {"More", Type::Text, characters(255)},
                            {"Last", Type::Text, characters(10)}}};
    // Bytes 00, 11, 22 up to FF. No two are alike, so a group written in the wrong byte order
    // would show.
    QByteArray guid;
    for (int i = 0; i < 16; ++i)
        guid += char(i * 17);
    // The first row is ordinary, the second is Null wherever it can be, and the third goes to the
    // limits. Jet 3 needs two bytes for a Hangul character, so 127 of them take 254 bytes and 150
    // x with 50 Hangul take 250, both within the column's 255.
    items.rows = {
        {qint64(1), QString("새벽의검 Dawn's \"Edge\""), true, qint64(255), qint64(-32768),
         Money{28'700'000'000}, 0.1, 1.0 / 3, DateTime{46385.5}, QByteArray("\x01\x00\xff", 3),
         QString("첫째 줄, 쉼표\r\n둘째 줄"), guid, Decimal{"-1234567890123456789012345678.9012"},
         QByteArray("\x7f\x00OLE", 5), QString(127, QChar(0xac00)), QString("더"), QString("끝")},
        {qint64(INT32_MIN), QString(), false, std::monostate(), std::monostate(), std::monostate(),
         std::monostate(), std::monostate(), std::monostate(), std::monostate(), std::monostate(),
         std::monostate(), std::monostate(), std::monostate(), std::monostate(), std::monostate(),
         std::monostate()},
        {qint64(INT32_MAX), QString("plain"), true, qint64(0), qint64(32767), Money{-5}, -2.5e-8, 1e300,
         DateTime{2.75}, QByteArray(20, 'b'), QString(), QByteArray(16, '\0'), Decimal{"42949672.96"},
         QByteArray(), QString(150, 'x') + QString(50, QChar(0xd7a3)), QString(255, 'y'), QString("")},
    };
    // Rows past 256 and 512 bytes, with text on either side, for Jet 3's one-byte offsets.
    for (int i = 0; i < 12; ++i)
        items.rows.push_back({qint64(i), QString(i * 2, QChar(0xb2ec)), i % 2 == 0, qint64(i), qint64(i),
                              Money{i}, double(i), double(i), DateTime{double(i)}, QByteArray(i, char(i)),
                              QString(i * 40, 'm'), guid, Decimal{QString::number(i)},
                              QByteArray(i * 50, 'o'), QString(i * 10, QChar(0xbe5b)), QString(i * 20, 'y'),
                              QString(i % 11, 'z')});
    // A table without rows still has to be listed and to export its header.
    const Table empty{.name = "Empty", .columns = {{"Name", Type::Text, characters(50)}}};

    const QString path = write({items, empty});
    EXPECT_EQ(run("mdb-ver", {path}), jet4() ? "JET4" : "JET3");
    EXPECT_EQ(mdbtools::tables(path), QStringList({items.name, empty.name}));
    const QString schema = run("mdb-schema", {path});
    for (const Column& column : items.columns)
        EXPECT_THAT(
            schema.toStdString(),
            testing::HasSubstr(
                QString("[%1]\t\t\t%2").arg(column.name, schemaType(GetParam(), column)).toStdString()));
    expectReadBack(path, items);
    expectReadBack(path, empty);
}

TEST_P(JetWriterTest, TablesSpanManyPagesMappedInlineOrOnMapPages)
{
    // Written second, to show that the pages of a small table stay apart from those of the large
    // one before it.
    Table few = gameItems(GetParam(), 10);
    // gameItems calls its table Items, and the two tables in the file need different names.
    few.name = "Few";
    struct Case {
        int rows;
        double pageFill;
        bool mapPages;
        size_t expectedMapPages;
    };
    // An inline map reaches 1024 pages in Jet 3 and 512 in Jet 4; one row a page goes past that.
    for (const Case& c : {Case{2000, 0.5, false, 0}, Case{2000, 0.5, true, 2}, Case{1100, 0.01, false, 1}}) {
        // With mapPages set, both tables get a map page, hence 2. With 1100 pages Items outgrows
        // the inline map of either version and gets one, while the ten rows of Few still fit
        // inline, hence 1.
        const Table items = gameItems(GetParam(), c.rows);
        const QString path = write({items, few}, {.pageFill = c.pageFill, .mapPages = c.mapPages});
        // The owner is page 4 in little-endian order, the definition page of the table written
        // first. For 2000 rows there have to be more than 50 pages.
        EXPECT_GT(int(pages(path, 0x01, QByteArray("\x04\0\0\0", 4)).size()), c.rows / 40);
        EXPECT_EQ(pages(path, 0x05).size(), c.expectedMapPages);
        expectReadBack(path, items);
        expectReadBack(path, few);
    }
}

TEST_P(JetWriterTest, PageFillLeavesRoomOnEveryPage)
{
    const Table items = gameItems(GetParam(), 500);
    const auto dataPages = [&](double fill) {
        return pages(write({items}, {.pageFill = fill}), 0x01, QByteArray("\x04\0\0\0", 4));
    };
    const auto full = dataPages(1.0);
    const auto third = dataPages(0.34);
    // A fill of 0.34 needs about 1 / 0.34 = 2.9 times the pages. The bound of 2.5 leaves room for
    // rounding to whole rows.
    EXPECT_GE(double(third.size()), 2.5 * double(full.size()));
    for (const QByteArray& page : third) {
        // Bytes 2 and 3 of a data page give its free space, low byte first. At a fill of 0.34
        // about two thirds stay free, so more than half is a bound with some slack.
        const int free = quint8(page[2]) | quint8(page[3]) << 8;
        EXPECT_GT(free, pageSize() / 2);
    }
}

TEST_P(JetWriterTest, LongValuesInTheRowOnOnePageOrOverSeveral)
{
    Table notes{.name = "Notes",
                .columns = {{"ID", Type::LongInteger}, {"Note", Type::Memo}, {"Data", Type::OleObject}}};
    // The pattern repeats after 251 bytes, which divides neither page size, so a piece that is
    // lost or out of order changes the value.
    QByteArray data;
    for (int i = 0; i < 9000; ++i)
        data += char(i % 251);
    // The Hangul character takes two bytes in both versions: 1000 of them are 2000 bytes, and 1025
    // are 2050, just more than a whole Jet 3 page.
    for (const int length : {0, 1, 40, 200, 1000, 1025, 6000})
        notes.rows.push_back({qint64(length), QString(length, QChar(0xd55c)), data.left(length)});
    // A row cannot be longer than its page, so InRow gets the first four rows. The largest of them
    // has 400 bytes of memo and 200 of data.
    Table shortNotes = notes;
    shortNotes.rows.resize(4);

    for (const LongValues placement :
         {LongValues::Auto, LongValues::InRow, LongValues::OnePage, LongValues::Chained}) {
        const Table& table = placement == LongValues::InRow ? shortNotes : notes;
        const QString path = write({table}, {.longValues = placement});
        expectReadBack(path, table);
        // Pages that hold long values have "LVAL" in place of an owning table. The bound below
        // comes to 18000 / 2048 + 1 = 9 pages in Jet 3 and 18000 / 4096 + 1 = 5 in Jet 4.
        const int valuePages = int(pages(path, 0x01, "LVAL").size());
        if (placement == LongValues::InRow)
            EXPECT_EQ(valuePages, 0);
        else
            // The longest memo and OLE value take 12,000 and 6,000 bytes, and need several pages.
            EXPECT_GE(valuePages, 18000 / pageSize() + 1);
    }
}

TEST_P(JetWriterTest, DeletedRowsAreFlaggedAndLeftOut)
{
    const Table items = gameItems(GetParam(), 600);
    // The first two rows, one in the middle and the last. The loop adds the 60 numbers that end in
    // 5, none of which is here already, so 64 rows are deleted.
    std::set<int> deleted{0, 1, 299, 599};
    for (int i = 5; i < 600; i += 10)
        deleted.insert(i);
    const QString path = write({items}, {.deletedRows = {{"Items", deleted}}});
    expectReadBack(path, items, qint64(deleted.size()));

    size_t flagged = 0;
    for (const QByteArray& page : pages(path, 0x01, QByteArray("\x04\0\0\0", 4))) {
        // The table of row offsets starts here, two bytes a row, with the row count just before
        // it. The low byte of the count is enough as long as a page has fewer than 256 rows.
        const int offsets = jet4() ? 14 : 10;
        const int rows = quint8(page[offsets - 2]);
        // The top bit of an offset marks the row as deleted. Offsets are little-endian, so the bit
        // is in the second byte.
        for (int row = 0; row < rows; ++row)
            flagged += (quint8(page[offsets + 2 * row + 1]) & 0x80) != 0;
    }
    EXPECT_EQ(flagged, deleted.size());
}

TEST_P(JetWriterTest, APasswordChangesOnlyTheHeader)
{
    const std::vector<Table> tables{gameItems(GetParam(), 20)};
    const QString path = write(tables, {.password = "달빛철7"});
    const QByteArray locked = bytes(path);
    // The same tables without a password. The writer has to give equal bytes for equal input, or
    // differences would turn up outside the password's field.
    const QByteArray open = bytes(write(tables));
    ASSERT_EQ(locked.size(), open.size());
    std::vector<qsizetype> changed;
    for (qsizetype at = 0; at < locked.size(); ++at)
        if (locked[at] != open[at])
            changed.push_back(at);
    // Without a difference, front and back below would have nothing to refer to.
    ASSERT_FALSE(changed.empty());
    // The positions were collected in ascending order, so the first and the last bound them all.
    // The field ends before 0x6a in Jet 4 and before 0x56 in Jet 3.
    EXPECT_GE(changed.front(), 0x42);
    EXPECT_LT(changed.back(), 0x42 + (jet4() ? 40 : 20));
    // mdbtools is given no password and still reads the rows.
    expectReadBack(path, tables[0]);
}

TEST(JetWriterJet4Test, TextIsCompressedWhereThatIsShorterAndAllowed)
{
    if (!mdbtools::available())
        GTEST_SKIP() << "mdbtools does not run here";
    const Table names{.name = "Names",
                      .columns = {{"Name", Type::Text, 100}, {"Note", Type::Memo}},
                      .rows = {{QString("Oriharukon ore"), QString("ASCII memo")},
                               {QString("가죽 armour"), QString(1100, 'm')},
                               {QString("달빛 steel"), QString("달빛")}}};
    QTemporaryDir folder;
    const auto written = [&](bool compress) {
        const QString path = folder.filePath(compress ? "compressed.mdb" : "plain.mdb");
        writeJetFile(path, Version::Jet4, {names}, {.compressText = compress});
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return std::pair(path, file.readAll());
    };
    // Copies the characters in the machine's own byte order, which matches the file on a
    // little-endian machine.
    const auto utf16 = [](const QString& text) {
        return QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
    };

    // "달빛 steel" takes 16 bytes at two a character. Compressed it takes 14: the mark FF FE, a
    // switch, four bytes for 달빛, a switch back and six for " steel".
    const auto [compressed, bytes] = written(true);
    EXPECT_TRUE(bytes.contains("\xff\xfeOriharukon ore"));
    // The literal is split because the A of ASCII is a hex digit and would be taken into the
    // escape \xfe.
    EXPECT_TRUE(bytes.contains("\xff\xfe"
                               "ASCII memo"));
    // 달빛 has no byte of 0 and is shorter with the switch to two bytes a character and back.
    EXPECT_TRUE(bytes.contains(QByteArray("\xff\xfe\0", 3) + utf16("달빛") + QByteArray("\0 steel", 7)));
    // The low byte of 가 (U+AC00) would read as a switch; a memo past 1024 characters stays as it is.
    EXPECT_TRUE(bytes.contains(utf16("가죽 armour")));
    EXPECT_TRUE(bytes.contains(utf16(QString(1100, 'm'))));

    const auto [plain, plainBytes] = written(false);
    // The search starts after the first page, which holds the file's header and no table text.
    EXPECT_FALSE(plainBytes.mid(4096).contains("\xff\xfe"));
    for (const QString& path : {compressed, plain})
        EXPECT_EQ(mdbtools::exportTable(path, "Names").rows,
                  (std::vector<std::vector<Cell>>{{"Oriharukon ore", "ASCII memo"},
                                                  {"가죽 armour", QString(1100, 'm')},
                                                  {"달빛 steel", "달빛"}}));
}

} // namespace
