/*
 * Writes Jet 3 files whose text is in chosen code pages into a temporary folder and reads them
 * back through Database. The first test compares that reading with the tables that were written,
 * and with mdbtools' reading where a single character set fits the whole file. The second asks for
 * code pages that cannot be read and checks that a jet::Error comes at the right step, on opening
 * or on reading the table, with a message that starts with the file's path.
 */
#include "jet/CodePage.h"
#include "jet/MdbTools.h"
#include "jetwriter/JetWriter.h"

#include <QDir>
#include <QTemporaryDir>

// Jet 3 text is read in its column's code page, else in the file's; mdbtools, told the code page,
// is the independent reading.
namespace {

using namespace jet;

// The last row holds the five characters that code page 1252 leaves unassigned. mdbtools gives "?"
// for them, so the comparison passes our cells through withoutControls first.
const Table western{
    .name = "Prix réduits",
    .columns = {{"Désignation", Type::Text, 50}, {"Note", Type::Memo}, {"Code", Type::Integer}},
    .rows = {{QString("Åland"), QString("Åbo"), qint64(1)},
             {QString("Épée de Lune"), QString("« façonné » à 95 % — Œuvre, 12 €"), qint64(2)},
             {QString("\u0081\u008d\u008f\u0090\u009d"), QString("ÿ¡¿ß"), qint64(3)}}};
const Table korean{.name = "아이템",
                   .columns = {{"이름", Type::Text, 50}, {"설명", Type::Memo}},
                   .rows = {{QString("달빛철"), QString("새벽의검 Dawn's \"Edge\"")}}};
// Hangul in one column and accented Latin letters in the other: no single character set reads
// both, so the case that uses this table has no charset.
const Table both{
    .name = "Items",
    .columns = {{"Name", Type::Text, 50}, {"NameE", Type::Text, 50}},
    .rows = {{QString("달빛의검"), QString("Épée de Lune")}, {QString("강철"), QString("Åland")}}};

struct Written {
    const char* what;
    int codePage;
    // Keyed by column name alone, without a table, so an entry for "Name" also reaches the Name
    // column of the catalogue. An entry of 0 names no code page and leaves the column to the
    // file's.
    std::map<QString, int> columnCodePages;
    std::vector<Table> tables;
    /// The character set in which mdbtools reads the whole file; none where columns differ.
    const char* charset;
};

/// Our reading gives the tables as written, and so does mdbtools' where it can read the whole file in
/// one character set.
void expectReadAsWritten(const QString& path, const Written& c)
{
    QStringList names;
    for (const Table& table : c.tables)
        names += table.name;
    const Database database(path);
    // A failed ASSERT leaves this function but not the caller's loop, so the remaining cases still
    // run.
    ASSERT_EQ(database.tableNames(), names);
    for (const Table& written : c.tables) {
        const Table read = database.table(written.name);
        ASSERT_EQ(read.columns.size(), written.columns.size());
        for (size_t i = 0; i < read.columns.size(); ++i)
            EXPECT_EQ(read.columns[i].name, written.columns[i].name);
        EXPECT_EQ(read.rows, written.rows) << written.name.toStdString();

        // Our own reading has been checked by now. Just the comparison with mdbtools is left out.
        if (!c.charset || !mdbtools::available())
            continue;
        EXPECT_EQ(mdbtools::tables(path, c.charset), names);
        const mdbtools::Export exported = mdbtools::exportTable(path, written.name, c.charset);
        // The loops below index the exported rows by our row numbers, so the counts have to agree
        // first.
        ASSERT_EQ(exported.rows.size(), read.rows.size());
        for (size_t r = 0; r < read.rows.size(); ++r)
            for (size_t i = 0; i < read.columns.size(); ++i)
                EXPECT_EQ(mdbtools::withoutControls(mdbtools::asExported(read.rows[r][i], read.columns[i])),
                          exported.rows[r][i])
                    << written.name.toStdString() << ", row " << r << ", column " << i;
    }
}

TEST(Jet3CodePages, TextReadsInTheCodePageOfItsColumnElseOfItsFile)
{
    // Å is the byte C5, which in 949 starts a two-byte character: "Ål" is C5 6C and reads as one
    // Korean character. A wrong choice of code page would give other text here and no error, which
    // the loop below confirms before the files are written.
    const Table ports{.name = "Ports",
                      .columns = {{"Name", Type::Text, 50}},
                      .rows = {{QString("Åland")}, {QString("Åbo")}}};
    // Their bytes in code page 1252 are also Korean text in 949, and would read as such.
    for (const Row& row : ports.rows) {
        const QString& word = std::get<QString>(row[0]);
        const std::optional<QString> asKorean =
            CodePage::find(949)->decode(*CodePage::find(1252)->encode(word));
        ASSERT_TRUE(asKorean);
        EXPECT_NE(*asKorean, word);
    }
    const Written cases[] = {
        {"a Western file", 1252, {}, {western}, "CP1252"},
        {"a Western file whose text is also Korean", 1252, {}, {ports}, "CP1252"},
        {"a Western file whose columns name none",
         1252,
         {{"Désignation", 0}, {"Note", 0}, {"Name", 0}},
         {western},
         "CP1252"},
        {"a Korean file", 949, {}, {korean}, "CP949"},
        {"a file that names none", 0, {}, {korean}, "CP949"},
        {"a Korean file with a Western column", 949, {{"NameE", 1252}}, {both}, nullptr},
        {"a Korean file with a Western catalogue",
         949,
         {{"Name", 1252}},
         {{.name = "Prix réduits", .columns = ports.columns, .rows = ports.rows}},
         nullptr},
    };
    QTemporaryDir folder;
    for (const Written& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is named after its case, so the descriptions within a test have to differ and
        // be valid file names.
        const QString path = folder.filePath(QString(c.what) + ".mdb");
        writeJetFile(path, Version::Jet3, c.tables,
                     {.codePage = c.codePage, .columnCodePages = c.columnCodePages});
        // An error is recorded as a failure of this case, and the loop goes on to the next.
        try {
            expectReadAsWritten(path, c);
        } catch (const jet::Error& error) {
            ADD_FAILURE() << error.message().toStdString();
        }
    }
}

TEST(Jet3CodePages, ACodePageWithoutATableIsRefusedNamingTheFileAndTheCodePage)
{
    const struct {
        const char* what;
        int codePage;
        std::map<QString, int> columnCodePages;
        bool opens; // the refusal comes with the table's reading
        std::vector<std::string> told;
    } cases[] = {
        {"the file's",
         1251,
         {},
         false,
         {"코드 페이지 1251의 텍스트는 읽을 수 없습니다 (읽을 수 있는 코드 페이지: 949, 1252)"}},
        {"a column's", 1252, {{"Note", 437}}, true, {"Plain 테이블: Note 열: 코드 페이지 437의 텍스트는"}},
        {"the catalogue's",
         949,
         {{"Name", 65001}},
         false,
         {"MSysObjects 테이블: Name 열: 코드 페이지 65001의"}},
    };
    // Name and text are plain ASCII, so the refusal depends on the code page's number and not on
    // bytes that fail to decode.
    const Table notes{.name = "Plain", .columns = {{"Note", Type::Memo}}, .rows = {{QString("ASCII")}}};
    QTemporaryDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder.filePath(QString(c.what) + ".mdb");
        writeJetFile(path, Version::Jet3, {notes},
                     {.codePage = c.codePage, .columnCodePages = c.columnCodePages});
        try {
            const Database database(path);
            // Reached when the constructor did not throw, which is wrong for the file's and the
            // catalogue's code page: both are needed to list the tables.
            EXPECT_TRUE(c.opens);
            database.table("Plain");
            // Reached when nothing was refused at all.
            ADD_FAILURE() << "read";
        } catch (const jet::Error& error) {
            const std::string message = error.message().toStdString();
            EXPECT_THAT(message, testing::StartsWith(QDir::toNativeSeparators(path).toStdString() + ": "));
            for (const std::string& told : c.told)
                EXPECT_THAT(message, testing::HasSubstr(told));
        }
    }
}

} // namespace
