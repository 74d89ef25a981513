/*
 * Runs reads and writes of the price and game databases inside runOperation and compares the error
 * conditions that come out. What was really stored is then read past the classes under test, with
 * plain SQL or the stored... helpers of the fixture. The tests cover which row a save edits, what
 * survives a failure, nested opens, and files that must be refused without being changed.
 */
#include "app/Databases.h"
#include "support/Files.h"

#include <QCryptographicHash>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DatabaseTest : public FilesTest {
protected:
    // Gives the condition of the error that ends the operation, or 0 if the work went through.
    static int errorOfOperation(const std::function<void()>& work)
    {
        return errorOf([&] { runOperation(work); });
    }
    // A probe for whether the price file can be opened and written: 0 means that 5 was saved.
    static int errorOfSaving()
    {
        return errorOfOperation([] { PriceDb(ReadWrite).savePrice("강철", 5); });
    }
};

TEST_F(DatabaseTest, SavingEditsTheFirstRowOfANameOrAddsOne)
{
    // Without an index, and long enough for lookups to switch from scans to the names read once.
    prices.sql(
        "DROP INDEX Materials_Name; INSERT INTO Materials (Name, Currency7) VALUES ('Ore', 1), ('Ore', 2)");
    // Both names are saved in one operation, so a row added in one round has to be found again in
    // the next. The second name changes every other round: rounds 2 and 3 both give "1", hence the
    // stored 3, and rounds 38 and 39 give "19", hence 39.
    runOperation([] {
        PriceDb file(ReadWrite);
        for (int round = 1; round <= 40; ++round) {
            file.savePrice("ORE", round);
            file.savePrice("it's \"new\"; --" + QString::number(round / 2), round);
            EXPECT_EQ(file.price("ore"), Number(round));
        }
    });
    // The first Ore row took the last price, 40, and the second kept its 2: a save edits one row
    // even where the name is there twice.
    EXPECT_EQ(storedPrice("Ore"), "40,2");
    EXPECT_EQ(storedPrice("it's \"new\"; --1"), "3");
    EXPECT_EQ(storedPrice("it's \"new\"; --19"), "39");

    // Prices belong to a server, so the 40 just saved does not show for another one.
    chooseServer(5);
    runOperation([] { EXPECT_TRUE(PriceDb().price("Ore").isNull()); });
}

TEST_F(DatabaseTest, AFailedSaveKeepsTheRowsBeforeItAndReportsOnlyThoseAsStored)
{
    prices.failWritesTo("Materials", "c");
    QStringList reported;
    // The error at "c" leaves the loop, so "d" is never tried. The rows of "a" and "b" are kept
    // although the operation ends with an error, and the callbacks registered after them still
    // run.
    EXPECT_NE(errorOfOperation([&] {
                  PriceDb file(ReadWrite);
                  for (const char* name : {"a", "b", "c", "d"}) {
                      file.savePrice(name, 1);
                      file.afterCommit([&reported, name] { reported.append(name); });
                  }
              }),
              0);
    EXPECT_THAT(prices.sql("SELECT Name FROM Materials WHERE Currency7 = 1"), ElementsAre("a", "b"));
    EXPECT_THAT(reported, ElementsAre("a", "b"));
}

TEST_F(DatabaseTest, NothingIsReportedAsStoredAfterARollback)
{
    // RAISE(ROLLBACK) makes SQLite undo the whole transaction, not just the failing statement. So
    // "a" is lost too, and its callback must not run.
    prices.sql(
        "CREATE TRIGGER undo BEFORE INSERT ON Materials WHEN new.Name = 'b' BEGIN SELECT RAISE(ROLLBACK, 'no'); END");
    EXPECT_NE(errorOfOperation([] {
                  PriceDb file(ReadWrite);
                  file.savePrice("a", 1);
                  file.afterCommit([] { ADD_FAILURE(); });
                  file.savePrice("b", 1);
              }),
              0);
    EXPECT_EQ(storedPrice("a"), "no row");
}

TEST_F(DatabaseTest, NestedOpensShareTheFileButKeepTheirMode)
{
    runOperation([] {
        // The reader stays open while a nested operation writes to the same file, and it sees the
        // new price at once. The last open asks for no write access and is refused the save, even
        // though the file was opened for writing before in this operation.
        const PriceDb reader;
        EXPECT_EQ(errorOfSaving(), 0);
        EXPECT_EQ(reader.price("강철"), Number(5));
        EXPECT_EQ(errorOf([] { PriceDb().savePrice("강철", 6); }), Error::ReadOnlyFile);
    });
    EXPECT_EQ(storedPrice("강철"), "5");
}

TEST_F(DatabaseTest, ConditionsAreToldApart)
{
    // A whole number stored as a real reads as "202", without a fraction.
    game.sql("INSERT INTO Items (Name, Price1) VALUES ('a', 202.0)");
    runOperation([] {
        const GameDb file;
        const Record row = file.query("SELECT * FROM Items").first();
        // Column names are matched without regard to case. A column that exists but holds Null
        // gives a null value, while an unknown column is an error.
        EXPECT_EQ(row.text("price1"), "202");
        EXPECT_TRUE(row["Weight"].isNull());
        EXPECT_EQ(errorOf([&] { row["Nothing"]; }), Error::ItemNotFound);
        EXPECT_EQ(errorOf([&] { file.query("SELECT * FROM Items WHERE 0").first(); }),
                  Error::NoCurrentRecord);
        // No holding was set in this test, so the table for them is absent, which is told apart
        // from a missing row.
        EXPECT_EQ(errorOf([] { PriceDb().holding("a"); }), Error::TableNotFound);
    });

    setPrice("강철", 1);
    // With server 0 a read gives Null, but a save is an error, since it must not drop the price
    // silently.
    chooseServer(0);
    runOperation([] { EXPECT_TRUE(PriceDb().price("강철").isNull()); });
    EXPECT_EQ(errorOfSaving(), Error::ItemNotFound);
}

TEST_F(DatabaseTest, ValuesThatDoNotFitAreRefusedBeforeAnythingIsWritten)
{
    setHolding("other", 1);
    // Infinity fits no column, and 3e9 is above 2147483647, the largest signed 32-bit number.
    EXPECT_EQ(errorOfOperation([] { PriceDb(ReadWrite).savePrice("a", qInf()); }), Error::Overflow);
    EXPECT_EQ(errorOfOperation([] { PriceDb(ReadWrite).saveHolding("a", 3e9); }), Error::Overflow);
    EXPECT_EQ(errorOfOperation([] { PriceDb(ReadWrite).savePrice("정령석", 3e9); }), Error::Overflow);
    // The three results are joined without a separator; each is "no row", so a refused value
    // leaves no half-filled row behind.
    EXPECT_EQ(storedPrice("a") + storedPrice("정령석") + storedHolding("a"), "no rowno rowno row");

    const QStringList columns = prices.sql("SELECT name FROM pragma_table_info('MyItem')");
    // ID and Name plus My1 to My40 make 42 columns.
    EXPECT_EQ(columns.size(), 42);
    EXPECT_EQ(columns.first(3).join(u' ') + " " + columns.last(), "ID Name My1 My40");
}

TEST_F(DatabaseTest, AnUnusableFileIsRefusedAndLeftAsItWas)
{
    const QByteArray sound = prices.bytes();
    // The sound file is cut once to its first 4096 bytes and once by just its last 10, so a valid
    // beginning is not enough. The last case carries the Jet signature and gets a condition of its
    // own, for which the user is offered a conversion.
    const std::pair<QByteArray, int> cases[] = {
        {"", Error::DamagedFile},
        {"x", Error::DamagedFile},
        {QByteArray(9000, 'x'), Error::DamagedFile},
        {sound.left(4096), Error::DamagedFile},
        {sound.chopped(10), Error::DamagedFile},
        {QByteArray("\0\1\0\0Standard Jet DB", 19).leftJustified(8192, '\0'), Error::JetFormat},
    };
    for (const auto& [bytes, condition] : cases) {
        prices.overwrite(bytes);
        EXPECT_EQ(errorOfSaving(), condition) << bytes.size();
        // The save had asked for write access, so this shows that the check comes before any
        // write.
        EXPECT_EQ(prices.bytes(), bytes);
    }
    EXPECT_THAT([] { runOperation([] { PriceDb(); }); },
                testing::ThrowsMessage<Error>(HasSubstr("다시 시작하면 변환할지 묻습니다")));

    prices.remove();
    EXPECT_EQ(errorOfSaving(), Error::FileNotFound);
    // Opening must not create the missing file, as SQLite does by default.
    EXPECT_FALSE(QFile::exists(prices.path()));

    prices.overwrite(sound);
    // The lock has to be kept in a variable to last through the save below.
    const auto held = prices.lock();
    EXPECT_EQ(errorOfSaving(), Error::FileLocked);
}

TEST_F(DatabaseTest, AFileWithAPasswordOpensWithThatOneOnly)
{
    // The hash covers the salt followed by the password, here "salt" and "letmein", and is stored
    // as hexadecimal text.
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash("saltletmein", QCryptographicHash::Sha256).toHex());
    prices.sql("CREATE TABLE FilePassword (Salt, Hash); INSERT INTO FilePassword VALUES ('salt', '" + hash
               + "')");
    EXPECT_EQ(errorOfSaving(), Error::WrongPassword);
    qputenv("KOVRIN_DB_PASSWORD", "letmein");
    EXPECT_EQ(errorOfSaving(), 0);
    // The environment belongs to the whole process, so a password left there would reach the tests
    // that run later.
    qunsetenv("KOVRIN_DB_PASSWORD");
}

} // namespace
