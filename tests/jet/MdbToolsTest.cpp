#include "jet/MdbTools.h"
#include "jet/File.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Every cell of every table of the real files reads as mdbtools reads it: two of Jet 4 with the
// game's tables, and one that Access 97 made on a Western system.
struct RealFile {
    const char* name;
    jet::Version version = jet::Version::Jet4;
    /// The character set in which mdbtools is to read Jet 3 text.
    const char* charset = "CP949";
    /// Where rows of the catalogue have moved, we list a table where its row stood, mdbtools where it
    /// now lies.
    bool catalogueRowsMoved = false;
};

void PrintTo(const RealFile& file, std::ostream* os)
{
    *os << file.name;
}

class RealFiles : public testing::TestWithParam<RealFile> {};

TEST_P(RealFiles, ReadAsMdbtoolsReadsThem)
{
    if (!mdbtools::available())
        GTEST_SKIP() << "mdbtools does not run here";
    const QString path = mdbtools::samplesFolder() + "/" + GetParam().name;
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "The real Jet files are not here: " << path.toStdString();
    const QString charset = GetParam().charset;

    const jet::Database database(path);
    EXPECT_EQ(database.version(), GetParam().version);
    QStringList names = database.tableNames();
    QStringList theirNames = mdbtools::tables(path, charset);
    if (GetParam().catalogueRowsMoved) {
        names.sort();
        theirNames.sort();
    }
    ASSERT_EQ(names, theirNames);
    for (const QString& name : database.tableNames()) {
        SCOPED_TRACE(name.toStdString());
        const jet::Table table = database.table(name);
        const mdbtools::Export exported = mdbtools::exportTable(path, name, charset);
        QStringList columns;
        for (const jet::Column& column : table.columns)
            columns += column.name;
        ASSERT_EQ(columns, exported.header);
        ASSERT_EQ(table.rows.size(), exported.rows.size());
        for (size_t r = 0; r < table.rows.size(); ++r) {
            ASSERT_EQ(table.rows[r].size(), exported.rows[r].size()) << "row " << r;
            for (size_t c = 0; c < table.rows[r].size(); ++c) {
                mdbtools::Cell ours = mdbtools::asExported(table.rows[r][c], table.columns[c]);
                if (database.version() == jet::Version::Jet3)
                    ours = mdbtools::withoutControls(ours);
                EXPECT_EQ(ours, exported.rows[r][c]) << "row " << r << ", " << columns[qsizetype(c)];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Jet, RealFiles,
                         testing::Values(RealFile{"Kovrin.mdb"}, RealFile{"Selvrin.mdb"},
                                         RealFile{"Western97.mdb", jet::Version::Jet3, "CP1252", true}),
                         [](const auto& info) {
                             return QFileInfo(info.param.name).baseName().toStdString();
                         });

} // namespace

namespace {

// What mdbtools cannot show: an empty text that is not Null, and money that is whole.
TEST(RealFiles, KeepEmptyTextMoneyAndLinesAsStored)
{
    const QString path = mdbtools::samplesFolder() + "/Kovrin.mdb";
    if (!QFileInfo::exists(path))
        GTEST_SKIP() << "The real Jet files are not here: " << path.toStdString();

    const jet::Table items = jet::Database(path).table("ITEMS");
    ASSERT_EQ(items.name, "Items");
    const auto cell = [&](size_t row, const char* column) {
        const auto found = std::ranges::find(items.columns, column, &jet::Column::name);
        return items.rows.at(row).at(size_t(found - items.columns.begin()));
    };
    EXPECT_EQ(cell(0, "Name"), jet::Value(u"새벽의검"_qs));
    EXPECT_EQ(cell(0, "Type2"), jet::Value(QString("")));
    EXPECT_EQ(cell(0, "Type3"), jet::Value());
    EXPECT_EQ(cell(0, "Price1"), jet::Value(jet::Money{28'700'000'000}));
    EXPECT_EQ(cell(0, "Notes"), jet::Value(u"첫째 줄, 쉼표와 \"따옴표\"\r\n둘째 줄"_qs));
    EXPECT_EQ(cell(2, "Notes"), jet::Value(QString("007")));
}

// The mask that hides the header, which Jet 3's code page lies under, reveals what real files keep
// there: code page 1252 at 0x3c and the sort order 0x409 at 0x6e.
TEST(RealFiles, TheirHeaderUnmasks)
{
    for (const char* name : {"Kovrin.mdb", "Selvrin.mdb"}) {
        QFile file(mdbtools::samplesFolder() + "/" + name);
        if (!file.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "The real Jet files are not here: " << file.fileName().toStdString();
        QByteArray header = file.read(0x18 + 128);
        const QByteArray mask = jet::detail::headerMask(jet::Version::Jet4);
        ASSERT_EQ(header.size(), 0x18 + mask.size());
        for (qsizetype i = 0; i < mask.size(); ++i)
            header[0x18 + i] = char(header[0x18 + i] ^ mask[i]);
        const jet::detail::Bytes bytes(header);
        EXPECT_EQ(bytes.u16(0x3c), 1252) << name;
        EXPECT_EQ(bytes.u32(0x6e), 0x409) << name;
        EXPECT_EQ(jet::detail::headerMask(jet::Version::Jet3), mask.left(126));
    }
    // Jet 3's shorter mask reveals the code page of the file that Access 97 made.
    const QString western = mdbtools::samplesFolder() + "/Western97.mdb";
    if (QFileInfo::exists(western)) {
        EXPECT_EQ(jet::detail::File(western).codePage()->number(), 1252);
    }
}

} // namespace
