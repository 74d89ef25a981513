/*
 * Gives tests direct access to the two database files through SQLite, and sets up a fresh program
 * folder for each test. Each sql call opens its own connection and closes it again, so no lock
 * outlasts the call. FilesTest runs the schemas, redirects the settings and chooses server 7,
 * whose columns setPrice and setHolding write and storedPrice and storedHolding read.
 */
#include "support/Files.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "rules/Goods.h"

#include <QSettings>

#include <sqlite3.h>

namespace {

std::shared_ptr<sqlite3> openFile(const QString& path)
{
    sqlite3* handle = nullptr;
    // SQLite hands out a handle even when opening fails, and that one must be closed as well.
    sqlite3_open(path.toUtf8().constData(), &handle);
    return {handle, sqlite3_close};
}

QString literal(QString text)
{
    return "'" + text.replace("'", "''") + "'";
}

void setValue(const TestFile& file, const QString& table, const QString& column, const QString& name,
              Number value)
{
    // The row is made first where it is missing, because an UPDATE alone would change nothing. The
    // arguments are put in by one call, so a percent sign in a name is not taken for a place
    // marker.
    file.sql(QString("INSERT INTO %1 (Name) SELECT %3 WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE Name = %3);"
                     "UPDATE %1 SET %2 = %4 WHERE Name = %3")
                 .arg(table, column, literal(name), value.isNull() ? "NULL" : value.text()));
}

QString stored(const TestFile& file, const QString& table, const QString& column, const QString& name)
{
    const QStringList rows =
        file.sql(QString("SELECT %2 FROM %1 WHERE Name = %3").arg(table, column, literal(name)));
    return rows.isEmpty() ? "no row" : rows.join(u',');
}

} // namespace

QStringList TestFile::sql(const QString& statements) const
{
    const auto collect = [](void* rows, int count, char** values, char**) {
        QStringList row;
        for (int i = 0; i < count; ++i) {
            const QString value = values[i] ? values[i] : "NULL";
            // A whole number from a REAL column reads as 100.0 and is returned as 100; 0.5 stays.
            row.append(value.endsWith(".0") ? value.chopped(2) : value);
        }
        static_cast<QStringList*>(rows)->append(row.join(u'|'));
        return 0;
    };
    QStringList rows;
    const auto file = openFile(m_path);
    const QString all = "PRAGMA synchronous = OFF; BEGIN; " + statements + "\n; COMMIT";
    if (sqlite3_exec(file.get(), all.toUtf8().constData(), collect, &rows, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(file.get()) << " in: " << statements;
    return rows;
}

std::shared_ptr<sqlite3> TestFile::lock() const
{
    auto file = openFile(m_path);
    // Nothing ends this transaction; closing the connection rolls it back and frees the file.
    EXPECT_EQ(sqlite3_exec(file.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    return file;
}

void TestFile::failWritesTo(const QString& table, const QString& name) const
{
    // The trigger is stored in the file, so it also binds the program's own connections.
    sql(QString(
            "CREATE TRIGGER failing BEFORE UPDATE ON %1 WHEN new.Name = %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(table, literal(name)));
}

QByteArray TestFile::bytes() const
{
    QFile file(m_path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestFile::overwrite(const QByteArray& bytes) const
{
    QFile file(m_path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void TestFile::remove() const
{
    QFile::remove(m_path);
}

QString jetSample(const QString& name)
{
    const QFileInfo file(QDir(JET_DIR).filePath(name));
    return file.exists() ? file.absoluteFilePath() : QString();
}

FilesTest::FilesTest()
{
    game.sql(QString::fromUtf8(TestFile(SCHEMA_DIR "/game/schema.sql").bytes()));
    prices.sql(QString::fromUtf8(TestFile(SCHEMA_DIR "/prices/schema.sql").bytes()));
    QDir(folder.path()).mkdir("Icons");
    // setPath counts only for QSettings objects made later, so it precedes the saving in
    // chooseServer.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.filePath("settings"));
    chooseServer(7);
}

void FilesTest::useSample() const
{
    game.overwrite(TestFile(SAMPLE_DIR "/Kovrin.mdb").bytes());
    prices.overwrite(TestFile(SAMPLE_DIR "/Selvrin.mdb").bytes());
    for (const QFileInfo& picture : QDir(SAMPLE_DIR "/Icons").entryInfoList(QDir::Files))
        QFile::copy(picture.filePath(), IconPath + picture.fileName());
}

void FilesTest::chooseServer(int id) const
{
    Setting::ServerID.save(id);
    initState(folder.path());
}

void FilesTest::setPrice(const QString& name, Number price) const
{
    setValue(prices, "Materials", "Currency7", name, price);
}

void FilesTest::setHolding(const QString& name, Number count) const
{
    runOperation([] { PriceDb(ReadWrite).CreateHoldingsTable(); });
    setValue(prices, "MyItem", "My7", name, count);
}

void FilesTest::addBasePrices() const
{
    // Two goods a and b give VALUES ('a'), ('b'), whose single column SQLite names column1.
    prices.sql("INSERT INTO Materials (Name, Currency7) SELECT column1, 100 FROM (VALUES ('"
               + baseGoods().join("'), ('") + "')) WHERE column1 NOT IN (SELECT Name FROM Materials)");
}

QString FilesTest::storedPrice(const QString& name) const
{
    return stored(prices, "Materials", "Currency7", name);
}

QString FilesTest::storedHolding(const QString& name) const
{
    return stored(prices, "MyItem", "My7", name);
}
