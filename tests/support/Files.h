#pragma once

#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

struct sqlite3;

/// A database file, reached past the program's own layer.
class TestFile {
public:
    explicit TestFile(QString path)
        : m_path(std::move(path))
    {
    }

    const QString& path() const { return m_path; }
    /// Runs statements and returns the rows they select, each as its values joined by "|". Null is "NULL".
    QStringList sql(const QString& statements) const;
    /// Holds the file as another program would, for as long as the result lives.
    [[nodiscard]] std::shared_ptr<sqlite3> lock() const;
    /// Makes every write to the row of that name fail.
    void failWritesTo(const QString& table, const QString& name) const;
    QByteArray bytes() const;
    void overwrite(const QByteArray& bytes) const;
    void remove() const;

private:
    QString m_path;
};

/// The real Jet files of that name ("Kovrin.mdb"), kept outside the project; empty where they are absent.
QString jetSample(const QString& name);

/// A program folder with both files, without rows, and settings of its own. Server 7 is chosen.
class FilesTest : public testing::Test {
protected:
    FilesTest();

    /// Replaces both files and the pictures by the sample.
    void useSample() const;
    /// 0 for none.
    void chooseServer(int id) const;

    /// These write server 7's column. The first holding creates `MyItem`.
    void setPrice(const QString& name, Number price) const;
    void setHolding(const QString& name, Number count) const;
    /// Gives the 51 base rows a price of 100, unless they have a row.
    void addBasePrices() const;
    /// Server 7's values, "NULL" for Null, "no row", or several joined by ",".
    QString storedPrice(const QString& name) const;
    QString storedHolding(const QString& name) const;

    /// Its name has Korean letters and blanks, as a player's folder may.
    QTemporaryDir folder{QDir::temp().filePath("코브린 폴더 XXXXXX")};
    TestFile game{folder.filePath("Kovrin.mdb")};
    TestFile prices{folder.filePath("Selvrin.mdb")};
};
