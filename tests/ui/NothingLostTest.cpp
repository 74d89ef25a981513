// What the machine can do to a long save: the price window stores 3,000 recipes in one click.

#include "support/ProgramTest.h"

#include <QProcess>
#include <QScopeGuard>

#include <csignal>
#include <iostream>
#include <sqlite3.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

/// Ends the process at once, as a power cut or the task manager would: no handler runs.
#ifdef _WIN32
constexpr UINT KilledCode = 137;
void killThisProcess()
{
    TerminateProcess(GetCurrentProcess(), KilledCode);
}
#else
void killThisProcess()
{
    std::raise(SIGKILL);
}
#endif

/// Runs `work` as a user whom a read-only file binds: on Linux root is not one, on Windows everybody is.
/// Returns false where there is none: Wine, run by root, writes to a read-only file as root may.
bool asBoundUser(const QString& readOnly, const std::function<void()>& work)
{
#ifdef _WIN32
    if (QFile probe(readOnly); probe.open(QIODevice::Append))
        return false;
    work();
#else
    Q_UNUSED(readOnly);
    const uid_t user = geteuid();
    constexpr uid_t Nobody = 65534;
    EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0);
    const auto restore = qScopeGuard([user] { EXPECT_EQ(seteuid(user), 0); });
    work();
#endif
    return true;
}

/// Kills the process at its 2,500th changed row, with a cache so small that the file is half written by then.
int killMidway(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    sqlite3_exec(connection, "PRAGMA cache_size = 4", nullptr, nullptr, nullptr);
    const auto count = [](void*, int, const char*, const char*, sqlite3_int64) {
        static int changed = 0;
        if (++changed == 2500)
            killThisProcess();
    };
    sqlite3_update_hook(connection, count, nullptr);
    return SQLITE_OK;
}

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

    void saveAndDie()
    {
        // Qt paints with threads, which a forked process lacks.
        entry->setUpdatesEnabled(false);
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(killMidway));
        entry.find<QPushButton>("cmdApply")->click();
    }

    /// Saves the typed prices in a process that is killed midway, and leaves its files in this folder.
    void killDuringTheSave()
    {
#ifdef _WIN32
        // Windows has no fork: another run of this program makes the same save in a folder of its own,
        // whose price file and journal are then brought here, as a disk is after a power cut.
        QProcess other;
        other.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter=NothingLostTest.DISABLED_SaveAndDie", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(other.waitForFinished(120'000));
        const QString output = QString::fromUtf8(other.readAllStandardOutput());
        ASSERT_EQ(other.exitCode(), KilledCode) << output.toStdString();
        const QDir theirs(output.section("folder: ", 1).section('\n', 0, 0).trimmed());
        for (const QString& name : {prices.path(), prices.path() + "-journal"}) {
            const QString file = QFileInfo(name).fileName();
            QFile::remove(name);
            ASSERT_TRUE(QFile::copy(theirs.filePath(file), name)) << file.toStdString();
        }
        QDir(theirs).removeRecursively();
#else
        EXPECT_EXIT(saveAndDie(), testing::KilledBySignal(SIGKILL), "");
#endif
    }

    Driver entry;
};

TEST_F(NothingLostTest, AProcessKilledDuringASaveLeavesNoneOfIt)
{
    const QByteArray before = prices.bytes();
    killDuringTheSave();
    ASSERT_NE(prices.bytes(), before) << "The kill came before the file was touched";

    // The next start only reads, and must put the file right all the same.
    startAsIs();
    EXPECT_FALSE(QFile::exists(prices.path() + "-journal"));
    EXPECT_THAT(stored(), ElementsAre("3000|1"));
}

#ifdef _WIN32
// The process that the test above kills; it names its folder first.
TEST_F(NothingLostTest, DISABLED_SaveAndDie)
{
    std::cout << "folder: " << folder.path().toStdString() << std::endl;
    saveAndDie();
}
#endif

TEST_F(NothingLostTest, AFullDiskIsReported)
{
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on a file's size to stand in for a full disk";
#else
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
#endif
}

TEST_F(NothingLostTest, AReadOnlyFileIsReported)
{
    const auto readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | readable | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(prices.path(), readable);
    if (!asBoundUser(prices.path(), [this] { entry.click("cmdApply"); }))
        GTEST_SKIP() << "No user here is bound by a read-only file";
    EXPECT_EQ(boxes.takeError(), Error::ReadOnlyFile);

    QFile::setPermissions(prices.path(), readable | QFile::WriteOwner);
    expectNothingLost();
}

TEST_F(NothingLostTest, AFileThatAnotherProcessHoldsIsReported)
{
    // The file by its name in its folder: on Windows the shell reads its arguments in the 8-bit code page,
    // which may lack the folder's Korean letters.
    QProcess other;
    other.setWorkingDirectory(folder.path());
    other.start("sqlite3", {"-batch", QFileInfo(prices.path()).fileName()});
    other.write("BEGIN; SELECT count(*) FROM Materials;\n");
    ASSERT_TRUE(other.waitForReadyRead());
    entry.click("cmdApply");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);

    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished());
    expectNothingLost();
}

} // namespace
