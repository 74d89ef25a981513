/*
 * Tests convertJetFiles, which turns Jet databases into SQLite files in the program folder and
 * returns the path of a backup folder with what it replaced. ConversionTest feeds it copies of
 * real files and checks values, backups, the password and that a failure leaves the folder as it
 * was. WrittenFilesTest writes its Jet files itself, so it can compare each row with the table it
 * came from. In both, `prices` is the program's Selvrin.mdb and `game` its Kovrin.mdb.
 */
#include "app/Conversion.h"
#include "app/Databases.h"
#include "jetwriter/GameTables.h"
#include "jetwriter/JetWriter.h"
#include "support/Files.h"

#include <QDirIterator>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Sets a variable as the user's system would. On Windows qputenv passes the 8-bit code page, which may
/// have no Korean letters.
void setVariable(const char* name, const QString& value)
{
#ifdef _WIN32
    _wputenv_s(QString(name).toStdWString().c_str(), value.toStdWString().c_str());
#else
    qputenv(name, value.toUtf8());
#endif
}

/// Every name under a folder, with the content of each file.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator all(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        // An entry holds the relative path, the first 32 bytes as 64 hex digits, and the size.
        entries.append(QDir(folder).relativeFilePath(path) + " " + TestFile(path).bytes().toHex().left(64)
                       + QString::number(TestFile(path).bytes().size()));
    }
    // QDirIterator promises no order, and two snapshots are compared as lists.
    entries.sort();
    return entries;
}

/// The user's Jet files in a folder of their own, and the program folder with files of ours.
class ConversionTest : public FilesTest {
protected:
    void SetUp() override
    {
        // A skip in SetUp leaves out the test's body too, so nothing below runs without both
        // samples.
        if (jetSample("Kovrin.mdb").isEmpty() || jetSample("Selvrin.mdb").isEmpty())
            GTEST_SKIP() << "The real Jet files are not here";
        // The blank and the Korean letters take such a path through each conversion that reads
        // from here.
        QDir(input.path()).mkdir("옛 자료");
        // A copy keeps the samples' read-only mark, which binds all but Linux's root.
        for (const QString& name : DatabaseNames) {
            QFile::copy(jetSample(name), jetFile(name));
            QFile::setPermissions(jetFile(name), QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    QString jetFile(const QString& name) const { return QDir(input.filePath("옛 자료")).filePath(name); }

    // Converts the copies into the program folder and returns the path of the backup folder.
    QString convert(const QStringList& names = DatabaseNames, const QString& password = {}) const
    {
        return convertJetFiles(
            {.from = input.filePath("옛 자료"), .names = names, .to = folder.path(), .password = password});
    }

    QTemporaryDir input;
};

TEST_F(ConversionTest, BothFilesConvertAndWhatTheyReplaceIsKept)
{
    prices.overwrite("old");
    // SQLite takes a file of this name for the database's rollback journal, so it has to leave
    // with the old file and not stay beside the new one.
    TestFile(prices.path() + "-journal").overwrite("old journal");
    const QStringList before = snapshot(input.path());

    const QString backup = convert();
    EXPECT_EQ(snapshot(input.path()), before);
    EXPECT_EQ(TestFile(QDir(backup).filePath("Selvrin.mdb")).bytes(), "old");
    EXPECT_EQ(TestFile(QDir(backup).filePath("Selvrin.mdb-journal")).bytes(), "old journal");
    // The list is exact, so a temporary file left behind would fail it.
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                ElementsAre(QDir(backup).dirName(), "Icons", "Kovrin.mdb", "Selvrin.mdb", "settings"));

    // A row comes back as one string with "|" between its columns. The line break is replaced by
    // "<>" to show that the CR LF pair survived.
    EXPECT_THAT(
        game.sql("SELECT NameE, Price1, replace(Notes, char(13, 10), '<>') FROM Items WHERE rowid = 1"),
        ElementsAre("Dawn's \"Edge\"|2870000|첫째 줄, 쉼표와 \"따옴표\"<>둘째 줄"));
    // quote() tells NULL from an empty text, and its apostrophes show that '007' is still text
    // with its zeros.
    EXPECT_THAT(game.sql("SELECT Name, quote(NameE), quote(Price1), quote(Notes) FROM Items WHERE rowid = 3"),
                ElementsAre("장인의'망치|NULL|NULL|'007'"));
    // The fraction of 1234.5 has to survive, and 3000000000 is too large for a signed 32-bit
    // integer.
    EXPECT_THAT(prices.sql("SELECT Currency7 FROM Materials WHERE rowid > 51 ORDER BY rowid"),
                ElementsAre("1234.5", "40000", "3000000000", "15", "9"));

    // The program reads them as its own.
    runOperation([] {
        EXPECT_EQ(PriceDb().price("달빛철"), Number(1234.5));
        EXPECT_EQ(PriceDb().holding("달빛철"), Number(30));
        EXPECT_TRUE(GameDb().hasTable("Teleport"));
    });
}

TEST_F(ConversionTest, InPlaceTheJetFileIsTheBackup)
{
    const QByteArray jet = TestFile(jetFile("Selvrin.mdb")).bytes();
    prices.overwrite(jet);
    const QString backup =
        convertJetFiles({.from = folder.path(), .names = {"Selvrin.mdb"}, .to = folder.path()});
    // Source and target are one path here, so the backup has to hold the Jet file byte for byte.
    EXPECT_EQ(TestFile(QDir(backup).filePath("Selvrin.mdb")).bytes(), jet);
    EXPECT_EQ(formatOf(prices.path()), FileFormat::SQLite);
    EXPECT_EQ(formatOf(game.path()), FileFormat::SQLite);
}

TEST_F(ConversionTest, APasswordGatesTheNewFiles)
{
    // The blanks at both ends, the Korean letters and the apostrophes have to mean the same
    // password to the conversion and to the program.
    convert({"Selvrin.mdb"}, " 비밀 'x' ");
    EXPECT_EQ(errorOf([] { runOperation([] { PriceDb(); }); }), Error::WrongPassword);
    setVariable("KOVRIN_DB_PASSWORD", " 비밀 'x' ");
    EXPECT_EQ(errorOf([] { runOperation([] { PriceDb(); }); }), 0);
    // The variable belongs to the whole process, so later tests would see it too.
    qunsetenv("KOVRIN_DB_PASSWORD");
}

TEST_F(ConversionTest, AFailureChangesNothing)
{
    const QByteArray kovrin = TestFile(jetFile("Kovrin.mdb")).bytes();
    const QByteArray selvrin = TestFile(jetFile("Selvrin.mdb")).bytes();
    // The page that holds a price of 1234.5.
    const double price = 1234.5;
    // The eight bytes of the double as they lie in memory serve as the pattern to search the file
    // for.
    const QByteArray stored(reinterpret_cast<const char*>(&price), sizeof price);
    QByteArray lostPage = selvrin;
    // Zeroes whole pages of 4096 bytes, and only those that contain the price; the rest of the
    // file stays as it was.
    for (qsizetype page = 0; page < lostPage.size(); page += 4096) {
        if (lostPage.mid(page, 4096).contains(stored))
            lostPage.replace(page, 4096, QByteArray(4096, '\0'));
    }
    // "The wrong file" is a sound Jet file under the other's name, so it has to be refused for
    // what it contains.
    const std::pair<const char*, QByteArray> cases[] = {
        {"cut short", selvrin.left(100000)},
        {"a lost page of rows", lostPage},
        {"the wrong file", kovrin},
        {"not a database", QByteArray(8192, 'x')},
    };
    // The first file converts well each time.
    for (const auto& [what, bytes] : cases) {
        TestFile(jetFile("Selvrin.mdb")).overwrite(bytes);
        const QStringList before = snapshot(folder.path());
        EXPECT_THAT([&] { convert(); }, testing::ThrowsMessage<Error>(HasSubstr("Selvrin.mdb"))) << what;
        // Both files are replaced or neither is: the new Kovrin.mdb must not appear when
        // Selvrin.mdb fails.
        EXPECT_EQ(snapshot(folder.path()), before) << what;
    }
    // Proves that the search hit a page; otherwise the case would have used an undamaged file.
    EXPECT_NE(lostPage, selvrin);
    // Selvrin.mdb still holds the last bad bytes of the loop. A target folder that did not exist
    // before must not remain after the failure.
    EXPECT_ANY_THROW(convertJetFiles(
        {.from = input.filePath("옛 자료"), .names = DatabaseNames, .to = folder.filePath("new")}));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("new")));

    // A program folder that cannot be made.
    TestFile(jetFile("Selvrin.mdb")).overwrite(selvrin);
    TestFile(folder.filePath("in the way")).overwrite("file");
    EXPECT_THAT(
        [&] {
            convertJetFiles({.from = input.filePath("옛 자료"),
                             .names = DatabaseNames,
                             .to = folder.filePath("in the way")});
        },
        testing::ThrowsMessage<Error>(HasSubstr("in the way")));
    EXPECT_EQ(TestFile(folder.filePath("in the way")).bytes(), "file");
}

TEST_F(ConversionTest, AFileHeldByAnotherProgramIsReplacedOnlyWhereTheSystemAllowsIt)
{
    const QStringList before = snapshot(folder.path());
    const QByteArray old = prices.bytes();
    // Lives to the end of the test, so the file is held while convert runs.
    const auto held = prices.lock();
#ifdef _WIN32
    // Windows renames no file that another program holds open, so the game file goes back too.
    EXPECT_THAT([&] { convert(); },
                testing::ThrowsMessage<Error>(HasSubstr("다른 프로그램이 그 파일을 쓰고")));
    EXPECT_EQ(snapshot(folder.path()), before);
#else
    // Elsewhere an open file can be renamed, so the conversion succeeds and the held file is found
    // in the backup.
    EXPECT_EQ(TestFile(QDir(convert()).filePath("Selvrin.mdb")).bytes(), old);
#endif
}

struct Written {
    jet::Version version;
    /// Jet 3's.
    int codePage = 949;
};

/// Files of both versions written here: many pages, long memos, deleted rows, and Korean text, which
/// Jet 3 holds in code page 949; or French text, in Jet 3's code page 1252.
class WrittenFilesTest : public FilesTest, public testing::WithParamInterface<Written> {};

TEST_P(WrittenFilesTest, ConvertWholeAndInTheirOrder)
{
    const jet::Table items = jet::gameItems(GetParam().version, 3000, GetParam().codePage);
    // Row indexes: the first, one further on, and the last of 3000.
    const std::set<int> deleted = {0, 5, 2999};
    QTemporaryDir input;
    jet::writeJetFile(QDir(input.path()).filePath("Kovrin.mdb"), GetParam().version, {items},
                      {.codePage = GetParam().codePage, .deletedRows = {{"Items", deleted}}});
    convertJetFiles({.from = input.path(), .names = {"Kovrin.mdb"}, .to = folder.path()});

    // Gives a column's index by its name. An unknown name yields the number of columns, which is
    // no valid index.
    const auto at = [&](const QString& name) {
        return std::ranges::find(items.columns, name, &jet::Column::name) - items.columns.begin();
    };
    QStringList expected;
    for (int i = 0; i < std::ssize(items.rows); ++i) {
        const jet::Row& row = items.rows[i];
        // get_if gives a null pointer when the cell holds another type, which becomes "NULL" in
        // the expected line. Money is counted in ten-thousandths: 12345000 is written as 1234.5.
        const auto* price = std::get_if<jet::Money>(&row[at("Price1")]);
        const auto* notes = std::get_if<QString>(&row[at("Notes")]);
        // The texts go in through one arg() call, which does not look for place markers inside a
        // text it has just inserted.
        if (!deleted.contains(i))
            expected.append(QString("%1|%2|%3|%4")
                                .arg(std::get<qint64>(row[at("CodeNo")]))
                                .arg(std::get<QString>(row[at("Name")]),
                                     price ? QString::number(price->tenThousandths / 1e4, 'g', 15) : "NULL",
                                     notes ? *notes : "NULL"));
    }
    // The expected rows stand in the order of writing, without the deleted ones, so one comparison
    // covers number, content and order.
    EXPECT_EQ(game.sql("SELECT CodeNo, Name, Price1, Notes FROM Items ORDER BY rowid"), expected);
    // A long note, an empty text, and a whole amount of money as a whole number.
    EXPECT_THAT(game.sql("SELECT length(Notes) > 500 FROM Items WHERE CodeNo = 11"), ElementsAre("1"));
    EXPECT_THAT(game.sql("SELECT quote(SoulOreG), typeof(Price1) FROM Items WHERE CodeNo = 2"),
                ElementsAre("''|integer"));
}

INSTANTIATE_TEST_SUITE_P(Jet, WrittenFilesTest,
                         testing::Values(Written{jet::Version::Jet3}, Written{jet::Version::Jet3, 1252},
                                         Written{jet::Version::Jet4}),
                         [](const auto& info) {
                             // GoogleTest wants a unique name of letters and digits for each
                             // parameter. These come out as Jet3, Jet3Cp1252 and Jet4.
                             return info.param.version == jet::Version::Jet4 ? std::string("Jet4")
                                    : info.param.codePage == 949
                                        ? std::string("Jet3")
                                        : "Jet3Cp" + std::to_string(info.param.codePage);
                         });

} // namespace
