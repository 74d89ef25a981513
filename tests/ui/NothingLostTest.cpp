// What the machine can do to a long save: the price window stores 3,000 recipes in one click.

#include "support/ProgramTest.h"

#include <QProcess>
#include <QScopeGuard>

#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

class NothingLostTest : public ProgramTest {
protected:
    NothingLostTest()
    {
        const QString names =
            "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 3000) ";
        game.sql(
            names
            + "INSERT INTO RecipeList (Name, Type, Grade, Levels) SELECT '레시피-' || n, '무기', 'A', 1 FROM r");
        prices.sql(names + "INSERT INTO Materials (Name, Currency7) SELECT '레시피-' || n, 1 FROM r");
        entry = open("mnuMaterial", "frmItemCurrency");
        entry.click("cmdSearch");
        Grid* list = entry.grid("fgrdRecipe");
        for (int row = 1; row < list->rows(); ++row)
            list->setText(row, 5, "123,456.5");
    }

    /// How many recipes have which price, once SQLite has found the file sound.
    QStringList stored() const
    {
        EXPECT_THAT(prices.sql("PRAGMA integrity_check"), ElementsAre("ok"));
        return prices.sql("SELECT count(*), Currency7 FROM Materials WHERE Name LIKE '레시피-%' GROUP BY 2");
    }

    /// What was stored and what was typed are both still there.
    void expectNothingLost()
    {
        EXPECT_THAT(stored(), ElementsAre("3000|1"));
        entry.click("cmdApply");
        EXPECT_THAT(stored(), ElementsAre("3000|123456.5"));
    }

    Driver entry;
};

/// Kills the process at its 2,500th changed row, with a cache so small that the file is half written by then.
int killMidway(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    sqlite3_exec(connection, "PRAGMA cache_size = 4", nullptr, nullptr, nullptr);
    const auto count = [](void*, int, const char*, const char*, sqlite3_int64) {
        static int changed = 0;
        if (++changed == 2500)
            std::raise(SIGKILL);
    };
    sqlite3_update_hook(connection, count, nullptr);
    return SQLITE_OK;
}

TEST_F(NothingLostTest, AProcessKilledDuringASaveLeavesNoneOfIt)
{
    const QByteArray before = prices.bytes();
    const auto saveAndDie = [this] {
        // Qt paints with threads, which a forked process lacks.
        entry->setUpdatesEnabled(false);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(killMidway));
        entry.find<QPushButton>("cmdApply")->click();
    };
    EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_NE(prices.bytes(), before) << "The kill came before the file was touched";

    // The next start only reads, and must put the file right all the same.
    startAsIs();
    EXPECT_FALSE(QFile::exists(prices.path() + "-journal"));
    EXPECT_THAT(stored(), ElementsAre("3000|1"));
}

TEST_F(NothingLostTest, AFullDiskIsReported)
{
    // No file may grow past the size that the price file has, and the new prices need more room than the old.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{static_cast<rlim_t>(prices.bytes().size()), usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    entry.click("cmdApply");
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(boxes.take().text.contains("공간"));
    expectNothingLost();
}

TEST_F(NothingLostTest, AReadOnlyFileIsReported)
{
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | readable | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(prices.path(), readable);
    {
        // Permissions do not bind root.
        const uid_t user = geteuid();
        constexpr uid_t Nobody = 65534;
        ASSERT_EQ(seteuid(user == 0 ? Nobody : user), 0);
        const auto restore = qScopeGuard([user] { EXPECT_EQ(seteuid(user), 0); });
        entry.click("cmdApply");
    }
    EXPECT_EQ(boxes.takeError(), Error::ReadOnlyFile);

    QFile::setPermissions(prices.path(), readable | QFile::WriteOwner);
    expectNothingLost();
}

TEST_F(NothingLostTest, AFileThatAnotherProcessHoldsIsReported)
{
    QProcess other;
    other.start("sqlite3", {"-batch", prices.path()});
    other.write("BEGIN; SELECT count(*) FROM Materials;\n");
    ASSERT_TRUE(other.waitForReadyRead());
    entry.click("cmdApply");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    expectNothingLost();
}

} // namespace
