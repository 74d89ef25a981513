/*
 * Keeps one connection for each file path while an operation runs, so that `Database` objects on
 * the same path share a transaction. A `Database` holds only its path and mode; each call looks
 * the connection up in `openFiles` and opens it when it is absent. The outermost `runOperation`,
 * or a pause, empties that list: it commits the files one after another, closes them and only then
 * runs the actions that waited.
 */
#include "data/Database.h"

#include "data/Connection.h"

#include <QScopedValueRollback>

#include <list>

namespace {

int operationDepth = 0;
std::list<Connection> openFiles;

/// Commits and closes whatever is open.
void releaseFiles()
{
    std::vector<std::function<void()>> actions;
    std::exception_ptr failure;
    // The list is emptied first, so an action that opens a file gets a new connection. A commit
    // that fails does not stop the others, and their actions still run before the last failure is
    // thrown.
    for (Connection& file : std::exchange(openFiles, {})) {
        try {
            std::ranges::move(file.commit(), std::back_inserter(actions));
        } catch (const Error&) {
            failure = std::current_exception();
        }
    }
    for (const auto& action : actions)
        action();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace

void runOperation(const std::function<void()>& work)
{
    std::exception_ptr failure;
    ++operationDepth;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // A failed commit is the graver news, so it is the one that is thrown.
    if (--operationDepth == 0)
        releaseFiles();
    if (failure)
        std::rethrow_exception(failure);
}

void pauseOperation(const std::function<void()>& wait)
{
    releaseFiles();
    // Depth 0 makes an operation started by `wait` an outermost one with a commit of its own. The
    // old depth comes back even when `wait` throws.
    const QScopedValueRollback paused(operationDepth, 0);
    wait();
}

Database::Database(QString path, OpenMode mode)
    : m_path(std::move(path))
    , m_mode(mode)
{
    // Opening at once makes a missing file or a wrong password fail at construction.
    connection();
}

Recordset Database::query(const QString& sql, const std::vector<Value>& values) const
{
    return connection().run(sql, values);
}

void Database::execute(const QString& sql, const std::vector<Value>& values)
{
    writableConnection().run(sql, values);
}

bool Database::hasTable(const QString& table) const
{
    return !query("SELECT 1 FROM sqlite_master WHERE name = ? COLLATE NOCASE", {table}).isEmpty();
}

void Database::afterCommit(std::function<void()> action)
{
    connection().afterCommit(std::move(action));
}

std::optional<Value> Database::valueByName(const QString& table, const QString& name,
                                           const QString& column) const
{
    const auto row = connection().rowNamed(table, name);
    if (!row)
        return std::nullopt;
    return query("SELECT [" + column + "] FROM " + table + " WHERE rowid = ?", {*row}).first().front();
}

qint64 Database::ensureRow(const QString& table, const QString& name)
{
    const auto row = connection().rowNamed(table, name);
    return row ? *row : writableConnection().addRowNamed(table, name);
}

void Database::UpsertByName(const QString& table, const QString& name, const QString& column,
                            const Value& value)
{
    const qint64 row = ensureRow(table, name);
    execute("UPDATE " + table + " SET [" + column + "] = ? WHERE rowid = ?", {value, row});
}

Connection& Database::connection() const
{
    if (operationDepth == 0)
        qFatal("A database file was used outside an operation");
    // A connection whose transaction the engine rolled back is dropped together with its waiting
    // actions, and the file is opened afresh.
    openFiles.remove_if([](const Connection& file) { return !file.inTransaction(); });
    const auto open = std::ranges::find(openFiles, m_path, &Connection::path);
    return open != openFiles.end() ? *open : openFiles.emplace_back(m_path);
}

Connection& Database::writableConnection()
{
    // Checked here because connections are shared by path alone, whatever the mode.
    if (m_mode == ReadOnly)
        throw Error(Error::ReadOnlyFile, "읽기 전용으로 연 파일에는 저장할 수 없습니다.");
    return connection();
}
