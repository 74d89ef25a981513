/*
 * Damages copies of Jet files in set and random ways and reads each copy back whole. SetUp loads
 * the bytes of one sample and reads its tables as the yardstick; readDamaged applies a damage to a
 * fresh copy of those bytes, writes it out and reads it. Two checks judge the result: the strict
 * one compares all rows, the weaker one just their number, for damage that can change a value
 * without a trace. A separate test gives the reader files that are not Jet at all.
 */
#include "jet/MdbTools.h"
#include "jetwriter/GameTables.h"
#include "jetwriter/JetWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <functional>

// Damaged copies of the real files and of a written Jet 3 file: each is refused, naming the file,
// or read whole.
namespace {

// The outcome of reading a file: a refusal with its message, or the tables. With a refusal the
// tables are empty.
struct Reading {
    std::optional<QString> refusal;
    std::vector<jet::Table> tables;
};

// Catches jet::Error alone, so an exception of another kind fails the test instead of passing for
// a refusal.
Reading readAll(const QString& path)
{
    Reading reading;
    try {
        const jet::Database database(path);
        for (const QString& name : database.tableNames())
            reading.tables.push_back(database.table(name));
    } catch (const jet::Error& error) {
        reading.refusal = error.message();
        // Tables read before the error are dropped, so that a refused file does not look partly
        // read.
        reading.tables.clear();
    }
    return reading;
}

// The pointer leads into the reading and is valid as long as its tables are unchanged; null if no
// table has the name.
const jet::Table* find(const Reading& reading, const QString& name)
{
    const auto found = std::ranges::find(reading.tables, name, &jet::Table::name);
    return found == reading.tables.end() ? nullptr : &*found;
}

using Damage = std::function<void(QByteArray&)>;

// Both a parameter and a marker: SetUp writes this file itself instead of taking it from the
// samples folder.
constexpr const char* writtenJet3 = "Jet3.mdb";

class DamagedCopies : public testing::TestWithParam<const char*> {
protected:
    // The real files, and a Jet 3 file of the test writer with long values over several pages.
    void SetUp() override
    {
        QString path = mdbtools::samplesFolder() + "/" + GetParam();
        if (QString(GetParam()) == writtenJet3) {
            // Named unlike the parameter, because the damaged copy goes into the same folder under
            // the parameter's name.
            path = m_folder.filePath("original.mdb");
            jet::Table notes{.name = "Notes",
                             .columns = {{"ID", jet::Type::LongInteger}, {"Note", jet::Type::Memo}}};
            // The lengths run from no text to one that cannot fit a page: 5000 Hangul characters
            // of two bytes are 10000 bytes, against pages of 2048.
            for (const int length : {0, 300, 1500, 5000})
                notes.rows.push_back({qint64(length), QString(length, QChar(0xd55c))});
            writeJetFile(path, jet::Version::Jet3, {jet::gameItems(jet::Version::Jet3, 300), notes},
                         {.longValues = jet::LongValues::Chained, .deletedRows = {{"Items", {3, 150}}}});
        } else if (!QFileInfo::exists(path)) {
            // Skipping in SetUp also keeps the test body from running, so without the real files
            // the written one is still tested.
            GTEST_SKIP() << "The real Jet files are not here: " << path.toStdString();
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        m_bytes = file.readAll();
        // The byte at 0x14 tells the version: 0 is Jet 3 with pages of 2048 bytes, later versions
        // use 4096.
        m_pageSize = m_bytes.at(0x14) == 0 ? 2048 : 4096;
        m_original = readAll(path);
        // Without a clean reading of the undamaged file there is nothing to compare with, so the
        // test ends here.
        ASSERT_FALSE(m_original.refusal) << *m_original.refusal;
        m_copy = m_folder.filePath(GetParam());
    }

    int pages() const { return int(m_bytes.size() / m_pageSize); }

    // The damage works on a copy of m_bytes, so damages do not add up from one call to the next.
    // The file on disk is overwritten each time.
    Reading readDamaged(const Damage& damage) const
    {
        QByteArray bytes = m_bytes;
        damage(bytes);
        QFile file(m_copy);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        // Closing writes out what is still buffered; the reader opens the file anew by its path.
        file.close();
        return readAll(m_copy);
    }

    /// Refused with the file's name, or every table as in the original.
    void expectRefusedOrWhole(const Damage& damage, const std::string& what) const
    {
        const Reading reading = readDamaged(damage);
        if (reading.refusal) {
            // The path is compared in the platform's notation, as the message shows it to the
            // user.
            EXPECT_TRUE(reading.refusal->startsWith(QDir::toNativeSeparators(m_copy)))
                << what << ": " << *reading.refusal;
            return;
        }
        ASSERT_EQ(reading.tables.size(), m_original.tables.size()) << what;
        for (size_t i = 0; i < reading.tables.size(); ++i)
            EXPECT_TRUE(reading.tables[i].rows == m_original.tables[i].rows)
                << what << ", " << reading.tables[i].name;
    }

    /// Where a value may have changed unseen: refused, or each table that still has its name
    /// has all its rows. True if refused.
    bool expectRefusedOrAllRows(const Damage& damage, const std::string& what) const
    {
        const Reading reading = readDamaged(damage);
        if (reading.refusal) {
            EXPECT_TRUE(reading.refusal->startsWith(QDir::toNativeSeparators(m_copy)))
                << what << ": " << *reading.refusal;
            return true;
        }
        for (const jet::Table& table : reading.tables) {
            // Damage may have changed the name itself. Such a table has no original to be compared
            // with and is passed over, and the number of tables is not checked either.
            const jet::Table* original = find(m_original, table.name);
            EXPECT_TRUE(!original || table.rows.size() == original->rows.size())
                << what << ", " << table.name;
        }
        return false;
    }

    QByteArray m_bytes;
    int m_pageSize = 4096;
    // What the undamaged file gives; the yardstick for each damaged copy.
    Reading m_original;
    QTemporaryDir m_folder;
    QString m_copy;
};

TEST_P(DamagedCopies, CutAtAPageBoundaryOrZeroedPage)
{
    // Starts at page 0, so a file cut to nothing and a file without its header are covered too.
    for (int page = 0; page < pages(); ++page) {
        expectRefusedOrWhole([&](QByteArray& bytes) { bytes.truncate(page * m_pageSize); },
                             "cut after " + std::to_string(page) + " pages");
        expectRefusedOrWhole(
            [&](QByteArray& bytes) {
                // The length stays the same, so the file size gives no hint of this damage.
                bytes.replace(page * m_pageSize, m_pageSize, QByteArray(m_pageSize, 0));
            },
            "page " + std::to_string(page) + " zeroed");
    }
    expectRefusedOrWhole([](QByteArray& bytes) { bytes.chop(1); }, "cut inside the last page");
}

TEST_P(DamagedCopies, PagesSwappedOrBytesFlipped)
{
    // Page 0 stays in place, and the last page has no next one to be swapped with.
    for (int page = 1; page + 1 < pages(); ++page) {
        expectRefusedOrAllRows(
            [&](QByteArray& bytes) {
                // Has to be saved before the next line overwrites it.
                const QByteArray first = bytes.mid(page * m_pageSize, m_pageSize);
                bytes.replace(page * m_pageSize, m_pageSize, bytes.mid((page + 1) * m_pageSize, m_pageSize));
                bytes.replace((page + 1) * m_pageSize, m_pageSize, first);
            },
            "pages " + std::to_string(page) + " and the next swapped");
    }
    // A fixed seed damages the same places in each run, so a failure can be repeated.
    QRandomGenerator random(15);
    for (int i = 0; i < 300; ++i) {
        const auto at = random.bounded(qsizetype(m_bytes.size()));
        // From 1 to 255: a mask of 0 would leave the byte as it was.
        const auto mask = char(random.bounded(1, 256));
        expectRefusedOrAllRows([&](QByteArray& bytes) { bytes[at] = char(bytes[at] ^ mask); },
                               "byte " + std::to_string(at) + " flipped");
    }
}

// Each definition page made to go on to itself: those of the tables read are refused.
TEST_P(DamagedCopies, ALoopOfPagesIsRefused)
{
    int loops = 0;
    for (int page = 1; page < pages(); ++page) {
        // The first byte of a page tells its kind, and 0x02 marks a table definition.
        if (m_bytes[page * m_pageSize] != 0x02)
            continue;
        const Damage loop = [&](QByteArray& bytes) {
            // The number of the following page is stored at offset 4, lowest byte first: page 300
            // becomes 2c 01 00 00.
            for (int i = 0; i < 4; ++i)
                bytes[page * m_pageSize + 4 + i] = char(page >> 8 * i);
        };
        // A definition that the reading does not need may loop unnoticed; then the tables must be
        // just as in the original.
        if (const Reading reading = readDamaged(loop); reading.refusal) {
            ++loops;
            EXPECT_THAT(reading.refusal->toStdString(), testing::HasSubstr("돌고 돕니다")) << page;
        } else {
            expectRefusedOrWhole(loop, "page " + std::to_string(page) + " goes on to itself");
        }
    }
    // Keeps the test from passing when no loop was met at all.
    EXPECT_GT(loops, 2);
}

// Each definition page copied over each other: a table must not take another's columns and rows,
// also where that one has no rows to tell it by.
TEST_P(DamagedCopies, ADefinitionCopiedOverAnotherIsRefused)
{
    std::vector<int> definitions;
    for (int page = 1; page < pages(); ++page)
        if (m_bytes[page * m_pageSize] == 0x02)
            definitions.push_back(page);
    ASSERT_GT(definitions.size(), 2);
    for (const int from : definitions) {
        for (const int to : definitions) {
            // Each ordered pair is tried, since copying A over B is other damage than B over A:
            // three definitions give six copies.
            if (from != to)
                expectRefusedOrWhole(
                    [&](QByteArray& bytes) {
                        // mid returns a copy of the source page, so replacing inside the same
                        // array does not disturb it.
                        bytes.replace(to * m_pageSize, m_pageSize, bytes.mid(from * m_pageSize, m_pageSize));
                    },
                    "page " + std::to_string(from) + " copied over " + std::to_string(to));
        }
    }
}

// The password is kept in the header's masked part; none of that is needed for reading, but for
// Jet 3's code page at 0x3c.
TEST_P(DamagedCopies, APasswordDoesNotStopTheReading)
{
    const Reading reading = readDamaged([](QByteArray& bytes) {
        // Covers 0x18 to 0x97. The two bytes at 0x3c are left alone because changing them would
        // change how the text of a Jet 3 file is decoded.
        for (int at = 0x18; at < 0x18 + 128; ++at)
            if (at != 0x3c && at != 0x3d)
                bytes[at] = char(bytes[at] ^ 0x5a);
    });
    ASSERT_FALSE(reading.refusal) << *reading.refusal;
    ASSERT_EQ(reading.tables.size(), m_original.tables.size());
    for (size_t i = 0; i < reading.tables.size(); ++i)
        EXPECT_TRUE(reading.tables[i].rows == m_original.tables[i].rows) << reading.tables[i].name;
    // A single changed bit in that range must not cause a refusal either.
    EXPECT_FALSE(readDamaged([](QByteArray& bytes) { bytes[0x42] = char(bytes[0x42] ^ 1); }).refusal);
}

// Many copies, each damaged in a few random ways. Too slow for every run; run it under the
// sanitizers with --gtest_also_run_disabled_tests, JET_DAMAGE_COPIES (5000) and JET_DAMAGE_SEED (15).
TEST_P(DamagedCopies, DISABLED_ManyRandomlyDamagedCopies)
{
    // A variable that is set but is not a number counts as 0, and then no copies are made.
    const int copies = qEnvironmentVariableIsSet("JET_DAMAGE_COPIES")
                           ? qEnvironmentVariableIntValue("JET_DAMAGE_COPIES")
                           : 5000;
    QRandomGenerator random(
        qEnvironmentVariableIsSet("JET_DAMAGE_SEED") ? qEnvironmentVariableIntValue("JET_DAMAGE_SEED") : 15);
    // The start of a random page, counted by the size of the undamaged file.
    const auto pageAt = [&] { return qsizetype(random.bounded(pages())) * m_pageSize; };
    const std::function<void(QByteArray&)> damages[] = {
        [&](QByteArray& bytes) {
            // The upper bound is exclusive, so 1 to 16 bytes are overwritten.
            for (int n = random.bounded(1, 17); n > 0; --n)
                bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        },
        [&](QByteArray& bytes) { bytes.replace(pageAt(), m_pageSize, QByteArray(m_pageSize, 0)); },
        [&](QByteArray& bytes) { bytes.replace(pageAt(), m_pageSize, bytes.mid(pageAt(), m_pageSize)); },
        [&](QByteArray& bytes) { bytes.truncate(std::min(bytes.size(), pageAt())); },
        [&](QByteArray& bytes) {
            const qsizetype at = random.bounded(bytes.size() - 2);
            bytes[at] = bytes[at + 1] = char(random.bounded(2) ? 0xff : 0);
        },
        [&](QByteArray& bytes) {
            const qsizetype at = random.bounded(bytes.size() - 64);
            for (int i = 0; i < 64; ++i)
                bytes[at + i] = char(random.bounded(256));
        },
    };
    int refused = 0;
    for (int copy = 0; copy < copies; ++copy) {
        // One to three damages for each copy, applied in turn; the same kind may come up twice.
        std::vector<int> chosen(size_t(random.bounded(1, 4)));
        for (int& kind : chosen)
            kind = random.bounded(int(std::size(damages)));
        const Damage damage = [&](QByteArray& bytes) {
            for (const int kind : chosen)
                if (bytes.size() > m_pageSize)
                    damages[kind](bytes);
        };
        // True counts as 1, so this adds up the refused copies.
        refused += expectRefusedOrAllRows(damage, "copy " + std::to_string(copy));
    }
    std::cout << copies << " damaged copies of " << GetParam() << ": " << refused
              << " refused, the others gave all their rows\n";
}

INSTANTIATE_TEST_SUITE_P(Jet, DamagedCopies,
                         testing::Values("Kovrin.mdb", "Selvrin.mdb", "Western97.mdb", writtenJet3),
                         [](const auto& info) { return QFileInfo(info.param).baseName().toStdString(); });

TEST(JetFiles, WhatIsNoJetFileIsRefusedByName)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("Kovrin.mdb");
    // There is no file at the path yet, and this refusal too must begin with its name.
    EXPECT_THAT(readAll(path).refusal->toStdString(),
                testing::StartsWith(QDir::toNativeSeparators(path).toStdString()));
    for (const QByteArray& bytes : {QByteArray(), QByteArray("SQLite format 3\0", 16), QByteArray(8192, 0)}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_EQ(readAll(path).refusal,
                  QDir::toNativeSeparators(path) + ": Jet 데이터베이스 파일이 아닙니다");
    }
    // Larger than Jet allows, and not read into memory: the rest of the file is a hole.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The header is that of a Jet 4 file: byte 0x14, the last of the 21, is 1.
    file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01", 21));
    // 2147487744 bytes are one page of 4096 above 2 GiB. The size is still a whole number of
    // pages, so it is refused for being too large, not for a torn last page.
    ASSERT_TRUE(file.resize((qint64(1) << 31) + 4096));
    file.close();
    EXPECT_EQ(readAll(path).refusal, QDir::toNativeSeparators(path) + ": Jet 데이터베이스 파일이 아닙니다");
}

} // namespace
