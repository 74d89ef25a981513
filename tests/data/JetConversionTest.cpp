/*
 * Builds Jet tables in memory, converts them with ConvertedFile into a new SQLite file and
 * examines that file with SQL. A conversion takes the schema first, then the tables, then an
 * optional password, and is closed by finish. The tests fix the order and types of the columns,
 * the stored form of each kind of value, the password table and the refusal of an existing target.
 */
#include "data/JetConversion.h"
#include "jet/Jet.h"
#include "support/Files.h"

#include <QCryptographicHash>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using jet::Type;

// The tables and indexes a converted file must have. CodeNo as primary key and the unique index
// are there on purpose: the tests check that neither constraint is carried over to converted rows.
const QString schema =
    "PRAGMA page_size = 16384;"
    "CREATE TABLE Items (CodeNo INTEGER PRIMARY KEY, Name TEXT COLLATE NOCASE, Grade INTEGER,"
    "                    Price1 INTEGER, Notes TEXT COLLATE NOCASE);"
    "CREATE UNIQUE INDEX Items_Name ON Items (Name);"
    "CREATE TABLE Materials (Name TEXT COLLATE NOCASE, Currency7 REAL);"
    "CREATE TABLE Teleport (Name TEXT COLLATE NOCASE, price INTEGER);";

// Jet keeps money as a whole number of ten-thousandths, so 12345 is 1.2345.
jet::Money money(qint64 tenThousandths)
{
    return {tenThousandths};
}

class JetConversionTest : public testing::Test {
protected:
    /// Converts the tables into a new file.
    TestFile convert(const std::vector<jet::Table>& tables, const QString& password = {})
    {
        // Each conversion needs a fresh name, because ConvertedFile refuses a path that exists; a
        // test may convert more than once.
        const QString path = folder.filePath(QString("converted %1.mdb").arg(++files));
        ConvertedFile file(path, schema);
        for (const jet::Table& table : tables)
            file.add(table);
        // Null means no password, which is not the same as an empty one.
        if (!password.isNull())
            file.setPassword(password);
        file.finish();
        return TestFile(path);
    }

    QTemporaryDir folder;
    int files = 0;
};

TEST_F(JetConversionTest, OurColumnsComeFirstAndTheJetFileDecidesBetweenTextAndNumber)
{
    // Names differ from the schema in case and order, Grade is text here but a number there, and
    // Extra is unknown to the schema.
    const jet::Table items{
        .name = "items",
        .columns = {{"Extra", Type::Text},
                    {"grade", Type::Text},
                    {"name", Type::Text},
                    {"CodeNo", Type::LongInteger},
                    {"Price1", Type::Money},
                    {"Notes", Type::Memo}},
        .rows =
            {{QString("a"), QString("007"), QString("It's \"one\""), qint64{12}, money(28'700'000'000), {}},
             {QString(), {}, QString("둘"), qint64{1}, money(12'345), QString("첫째\r\n둘째")},
             {{}, QString("3"), QString("셋"), qint64{3}, {}, QString()}},
    };
    // Quotes, a semicolon and a comment mark in the names would break or end the statement if they
    // were put into the SQL unquoted.
    const jet::Table odd{
        .name = "Odd \"name\"; --", .columns = {{"x\"`); --", Type::Integer}}, .rows = {{qint64{7}}}};
    const TestFile file = convert({items, odd});

    // The names take the schema's spelling and order, and Extra goes to the end. Grade follows the
    // Jet file and becomes TEXT, which keeps "007" from turning into 7. CodeNo is no longer a
    // primary key; as one it would be the rowid, and rows 12, 1, 3 would come back sorted.
    EXPECT_THAT(
        file.sql("SELECT sql FROM sqlite_schema WHERE name = 'Items'"),
        ElementsAre("CREATE TABLE \"Items\" (\"CodeNo\" INTEGER, \"Name\" TEXT COLLATE NOCASE, "
                    "\"Grade\" TEXT COLLATE NOCASE, \"Price1\" INTEGER, \"Notes\" TEXT COLLATE NOCASE, "
                    "\"Extra\" TEXT COLLATE NOCASE)"));
    // Keys out of order keep the order of the rows; Null and empty text stay apart.
    EXPECT_THAT(
        file.sql("SELECT CodeNo, quote(Grade), quote(Price1), quote(Notes), quote(Extra) FROM Items "
                 "ORDER BY rowid"),
        ElementsAre("12|'007'|2870000|NULL|'a'", "1|NULL|1.2345|'첫째\r\n둘째'|''", "3|'3'|NULL|''|NULL"));
    // The name is found in other case, so the column kept its NOCASE collation.
    EXPECT_THAT(file.sql("SELECT Name FROM Items WHERE Name = 'IT''S \"ONE\"'"), ElementsAre("It's \"one\""));
    EXPECT_THAT(file.sql("SELECT [x\"`); --] FROM [Odd \"name\"; --]"), ElementsAre("7"));

    // Our tables that the Jet file lacks are there, empty; our indexes too, none of them unique.
    EXPECT_THAT(file.sql("SELECT count(*) FROM Teleport"), ElementsAre("0"));
    EXPECT_THAT(file.sql("SELECT name FROM pragma_table_info('Materials')"),
                ElementsAre("Name", "Currency7"));
    // The second column is SQLite's unique flag, 0 here although the schema says UNIQUE.
    EXPECT_THAT(file.sql("SELECT name, [unique] FROM pragma_index_list('Items')"),
                ElementsAre("Items_Name|0"));
    EXPECT_THAT(file.sql("PRAGMA page_size"), ElementsAre("16384"));
}

TEST_F(JetConversionTest, EachKindOfValueKeepsItsValue)
{
    // The first three groups of a GUID are stored with their lowest byte first, so 33221100 reads
    // as 00112233 and 5544 as 4455; the last eight bytes keep their order.
    const QByteArray guid = QByteArray::fromHex("33221100554477668899aabbccddeeff");
    const jet::Table values{
        .name = "Values",
        .columns = {{"Yes", Type::Boolean},
                    {"Byte", Type::Byte},
                    {"Single", Type::Single},
                    {"Double", Type::Double},
                    {"Money", Type::Money},
                    {"When", Type::DateTime},
                    {"Exact", Type::Numeric},
                    {"Id", Type::Guid},
                    {"Bytes", Type::Binary}},
        .rows = {{true, qint64{255}, double{1.1F}, 0.1 + 0.2, money(-1), jet::DateTime{45000.5},
                  jet::Decimal{"-12.50"}, guid, QByteArray("\0\1", 2)},
                 {false, qint64{0}, double{-3.0F}, 1e300, money(-5000), jet::DateTime{-1.25},
                  jet::Decimal{"12345678901234567890"}, QByteArray(), QByteArray()},
                 {{}, {}, {}, {}, {}, jet::DateTime{2.9999999}, jet::Decimal{"7.000"}, {}, {}}},
    };
    const TestFile file = convert({values});
    EXPECT_THAT(
        file.sql("SELECT quote(Yes), Byte, quote(Single), quote(Double), quote(Money), quote([When]), "
                 "quote(Exact), quote(Id), quote(Bytes) FROM [Values] ORDER BY rowid"),
        ElementsAre("1|255|1.1|3.00000000000000044408e-01|-0.0001|'2023-03-15 12:00:00'|-12.5|"
                    "'{00112233-4455-6677-8899-AABBCCDDEEFF}'|X'0001'",
                    "0|0|-3|1.0e+300|-0.5|'1899-12-29 06:00:00'|1.23456789012345671677e+19|X''|X''",
                    "NULL|NULL|NULL|NULL|NULL|'1900-01-02 00:00:00'|7|NULL|NULL"));
}

TEST_F(JetConversionTest, AMomentOutOfAnyCalendarIsRefused)
{
    const jet::Table odd{
        .name = "Odd", .columns = {{"When", Type::DateTime}}, .rows = {{jet::DateTime{1e12}}}};
    // The message has to name the table, so the user can tell where the bad value is.
    EXPECT_THAT([&] { convert({odd}); }, testing::ThrowsMessage<Error>(HasSubstr("Odd")));
}

TEST_F(JetConversionTest, APasswordIsStoredAsASaltAndTheHashOfBoth)
{
    const QString password = " 비밀 'x' ";
    const QStringList stored = convert({}, password).sql("SELECT Salt, Hash FROM FilePassword");
    ASSERT_EQ(stored.size(), 1);
    // The columns of a row come joined by "|", so the salt is the part before the first one.
    const QString salt = stored.front().section(u'|', 0, 0);
    EXPECT_EQ(salt.size(), 32);
    // The hash is taken over the UTF-8 bytes of salt and password, with the password's outer
    // blanks and quotes left in.
    EXPECT_EQ(stored.front().section(u'|', 1),
              QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
    // The same password gets a new salt each time, so equal passwords do not give equal hashes.
    EXPECT_NE(convert({}, password).sql("SELECT Salt FROM FilePassword").front(), salt);
    EXPECT_THAT(convert({}).sql("SELECT count(*) FROM sqlite_schema WHERE name = 'FilePassword'"),
                ElementsAre("0"));
}

TEST_F(JetConversionTest, AFileThatIsThereIsLeftAlone)
{
    const TestFile there(folder.filePath("there.mdb"));
    there.overwrite("mine");
    // The constructor itself throws, before any table is added, and the bytes in place are
    // untouched.
    EXPECT_THAT([&] { ConvertedFile(there.path(), schema); },
                testing::ThrowsMessage<Error>(HasSubstr("there.mdb")));
    EXPECT_EQ(there.bytes(), "mine");
}

} // namespace
