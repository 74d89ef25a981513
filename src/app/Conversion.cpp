/*
 * Turns Jet files into SQLite files and swaps them into the program folder as one step that can be
 * undone. Each file is first converted into a temporary folder inside the target; only when all
 * are finished are the old files renamed into a backup folder and the new ones renamed into place.
 * If a rename fails, the swap is rolled back. Failures of the Jet reader are rethrown as `Error`,
 * the one type that the outer clean-up and the callers handle.
 */
#include "app/Conversion.h"

#include "data/JetConversion.h"
#include "jet/Jet.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

struct Kind {
    /// Our schema, compiled in.
    QString schema;
    /// A file without it is not of this kind.
    QString mainTable;
};

// Any name but that of the price database counts as the game database.
Kind kindOf(const QString& name)
{
    if (name.compare("Selvrin.mdb", Qt::CaseInsensitive) == 0)
        return {":/data/prices/schema.sql", "Materials"};
    return {":/data/game/schema.sql", "Items"};
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString textOf(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("The schema %s is missing", qPrintable(resource));
    return QString::fromUtf8(file.readAll());
}

void convertFile(const QString& jetPath, const QString& newPath, const QString& name, const QString& password)
{
    const Kind kind = kindOf(name);
    try {
        const jet::Database jet(jetPath);
        const QStringList tables = jet.tableNames();
        if (!tables.contains(kind.mainTable, Qt::CaseInsensitive))
            throw Error(Error::TableNotFound, "'" + native(jetPath) + "'에 " + kind.mainTable
                                                  + " 테이블이 없습니다. 파일을 확인하세요.");
        ConvertedFile file(newPath, textOf(kind.schema));
        for (const QString& table : tables)
            file.add(jet.table(table));
        if (!password.isEmpty())
            file.setPassword(password);
        file.finish();
    } catch (const jet::Error& error) {
        throw Error(Error::DamagedFile, error.message());
    } catch (const Error& error) {
        // Only a damage report lacks the path of the Jet file and gets it added; other errors pass
        // through as they are.
        if (!error.is(Error::DamagedFile))
            throw;
        throw Error(Error::DamagedFile, "'" + native(jetPath) + "': " + error.description());
    }
}

/// The files that go with a database: SQLite would play a journal left behind into the new file.
QStringList filesOf(const QString& name)
{
    return {name, name + "-journal", name + "-wal", name + "-shm"};
}

bool exists(const QString& path)
{
    // exists() follows a link and is false when its target is gone, yet the link itself would
    // still be in the way.
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

/// Renames the new files into place and the old ones into `backup`, or undoes it all.
bool replaceFiles(const QDir& to, const QDir& incoming, const QDir& backup, const QStringList& names)
{
    std::vector<QString> moved;
    std::vector<QString> placed;
    bool ok = true;
    for (const QString& name : names) {
        for (const QString& file : filesOf(name)) {
            // After the first failure `ok` stays false, so the rest of both loops does nothing and
            // the undoing starts from a known point.
            if (ok && exists(to.filePath(file))) {
                ok = QDir().rename(to.filePath(file), backup.filePath(file));
                if (ok)
                    moved.push_back(file);
            }
        }
        ok = ok && QDir().rename(incoming.filePath(name), to.filePath(name));
        if (ok)
            placed.push_back(name);
    }
    if (!ok) {
        // The new files go first, because a rename back would fail while its old name is taken.
        for (const QString& name : placed)
            QFile::remove(to.filePath(name));
        for (const QString& file : moved)
            QDir().rename(backup.filePath(file), to.filePath(file));
    }
    return ok;
}

} // namespace

FileFormat formatOf(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return FileFormat::Missing;
    // A file that cannot be opened gives no bytes and so counts as Other. Twenty bytes are enough:
    // the Jet signature takes the 15 from byte 4 to byte 18.
    const QByteArray start = file.open(QIODevice::ReadOnly) ? file.read(20) : QByteArray();
    if (start.startsWith("SQLite format 3"))
        return FileFormat::SQLite;
    if (start.mid(4).startsWith("Standard Jet DB"))
        return FileFormat::Jet;
    return FileFormat::Other;
}

QString convertJetFiles(const Conversion& conversion, const std::function<void(const QString& path)>& reading)
{
    const QDir from(conversion.from);
    const QDir to(conversion.to);
    const Error unwritable(
        Error::EngineFailure,
        "'" + native(to.absolutePath())
            + "' 폴더의 파일을 바꾸지 못했습니다. 다른 프로그램이 그 파일을 쓰고 있지 않은지, "
              "폴더의 쓰기 권한이 있는지 확인하세요.");
    // Remembered so that a failure removes the folder only if this call made it.
    const bool madeFolder = !to.exists();
    if (!to.mkpath("."))
        throw unwritable;
    try {
        // Built beside the files they replace, so that putting them in place is a rename.
        const QTemporaryDir incoming(to.filePath(".incoming.XXXXXX"));
        if (!incoming.isValid())
            throw unwritable;
        for (const QString& name : conversion.names) {
            if (reading)
                reading(from.filePath(name));
            convertFile(from.filePath(name), incoming.filePath(name), name, conversion.password);
        }

        const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd-HHmmss");
        QTemporaryDir backup(to.filePath("backup-" + stamp + ".XXXXXX"));
        if (!backup.isValid())
            throw unwritable;
        // The backup has to outlive this function, unlike the folder of incoming files.
        backup.setAutoRemove(false);
        const bool replaced = replaceFiles(to, QDir(incoming.path()), QDir(backup.path()), conversion.names);
        // Also asked after a failed swap: if an old file could not be moved back, the backup
        // folder stays and still holds it.
        const bool keptSomething = !QDir(backup.path()).isEmpty();
        if (!keptSomething)
            QDir().rmdir(backup.path());
        if (!replaced)
            throw unwritable;
        return keptSomething ? backup.path() : QString();
    } catch (const Error&) {
        // By now unwinding has deleted the temporary folder, so a folder made here is empty again;
        // rmdir() would refuse one that is not.
        if (madeFolder)
            QDir().rmdir(to.absolutePath());
        throw;
    }
}
