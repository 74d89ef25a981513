/*
 * Holds one SQLite handle on a database file and runs all SQL for it. Opening starts an exclusive
 * transaction and checks the file's size and password inside it, so no caller's query runs before
 * these have passed. A statement is prepared once per SQL text and kept; each run binds its
 * values, steps to the end and copies the rows out. Failures become an `Error` that names the
 * file. The transaction lasts until commit(), which hands the queued actions to its caller to run.
 */
#include "data/Connection.h"

#include "text/SearchPattern.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <sqlite3.h>

namespace {

// An SQLite file begins with a header of 100 bytes, so a shorter file cannot be one.
constexpr int FileHeaderSize = 100;
/// From this many scans of a table on, reading its names once is cheaper than scanning again.
constexpr int ScansWorthAnIndex = 16;

// The text must be fetched before its length, since fetching may convert the value to UTF-8. The
// view points into SQLite's memory and must not outlive the value.
std::string_view utf8Of(sqlite3_value* value)
{
    const auto* utf8 = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {utf8, static_cast<size_t>(sqlite3_value_bytes(value))};
}

QString textOf(sqlite3_value* value)
{
    const std::string_view utf8 = utf8Of(value);
    return QString::fromUtf8(utf8.data(), std::ssize(utf8));
}

Value columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return qint64{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    // Text, and blobs too, which are read as UTF-8.
    default:
        return textOf(sqlite3_column_value(statement, column));
    }
}

// Places count from 1, as SQLite numbers its parameters.
int bindValue(sqlite3_stmt* statement, int place, const Value& value)
{
    if (const auto* whole = std::get_if<qint64>(&value.content()))
        return sqlite3_bind_int64(statement, place, *whole);
    // SQLite would store a NaN as Null, so the number goes through RequireFinite first.
    if (const auto* real = std::get_if<double>(&value.content()))
        return sqlite3_bind_double(statement, place, RequireFinite(*real));
    if (value.isNull())
        return sqlite3_bind_null(statement, place);
    const QByteArray utf8 = value.text().toUtf8();
    // SQLITE_TRANSIENT makes SQLite take its own copy, as `utf8` is gone when this returns.
    return sqlite3_bind_text(statement, place, utf8.constData(), static_cast<int>(utf8.size()),
                             SQLITE_TRANSIENT);
}

/// The SQL function contains(text, typed). The parsed pattern is kept from row to row.
void contains(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // Null on the first row, and whenever SQLite has dropped the pattern it kept.
    auto* kept = static_cast<SearchPattern*>(sqlite3_get_auxdata(context, 1));
    auto* pattern = kept ? kept : new SearchPattern(textOf(arguments[1]));
    // A Null text contains nothing, whatever the pattern.
    const bool hasText = sqlite3_value_type(arguments[0]) != SQLITE_NULL;
    sqlite3_result_int(context, hasText && pattern->foundIn(utf8Of(arguments[0])));
    // Comes after the last use of the pattern: SQLite owns it from here on and may delete it at
    // once.
    if (!kept)
        sqlite3_set_auxdata(context, 1, pattern, [](void* old) { delete static_cast<SearchPattern*>(old); });
}

/// Equal for names that are equal under COLLATE NOCASE, which folds ASCII only.
QByteArray nameKey(const QString& name)
{
    return name.toUtf8().toLower();
}

} // namespace

Connection::Connection(QString path)
    : m_path(std::move(path))
    , m_handle(nullptr, sqlite3_close_v2)
{
    const QFileInfo file(m_path);
    if (!file.exists())
        throw errorAbout(Error::FileNotFound, "파일을 찾을 수 없습니다. 프로그램 폴더에 파일을 넣어 주세요.");
    // SQLite would take an empty file for a new database and write to it.
    if (file.size() < FileHeaderSize)
        throw unreadableFile();

    // Writable even for readers: only a writer can undo the half-done save of a killed process.
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(m_path.toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Taken over before the result is checked: a failed open usually yields a handle too, which
    // lastError() reads and which must be closed.
    m_handle.reset(handle);
    if (result != SQLITE_OK)
        throw lastError();
    // Makes a double-quoted name that fits no column an error; otherwise SQLite would take it for
    // a string.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_create_function(handle, "contains", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, contains,
                            nullptr, nullptr);

    // Shuts out other connections until the commit. Taking the lock also rolls back a journal left
    // behind, so the checks below see the restored file.
    run("BEGIN EXCLUSIVE");
    checkWholePages();
    checkPassword();
}

Recordset Connection::run(const QString& sql, std::span<const Value> values)
{
    sqlite3_stmt* statement = prepared(sql);
    // Runs on a throw as well, so that the kept statement can be bound again and holds no read
    // open.
    const auto reset = qScopeGuard([&] { sqlite3_reset(statement); });
    // Bindings survive a reset, so with too few values a place would keep the one from the run
    // before.
    Q_ASSERT(std::ssize(values) == sqlite3_bind_parameter_count(statement));
    for (int place = 1; const Value& value : values) {
        if (bindValue(statement, place++, value) != SQLITE_OK)
            throw lastError();
    }

    Record::Table table;
    for (int step = sqlite3_step(statement); step != SQLITE_DONE; step = sqlite3_step(statement)) {
        if (step != SQLITE_ROW)
            throw lastError();
        // Column names are gathered with the first row only, so a result without rows has none.
        const bool isFirstRow = table.values.empty();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            table.values.push_back(columnValue(statement, column));
            if (isFirstRow)
                table.columns.append(sqlite3_column_name(statement, column));
        }
    }
    return Recordset(std::move(table));
}

bool Connection::inTransaction() const
{
    // SQLite switches autocommit off at BEGIN and on again when the transaction ends, even if it
    // rolled back by itself after an error.
    return sqlite3_get_autocommit(m_handle.get()) == 0;
}

void Connection::afterCommit(std::function<void()> action)
{
    m_afterCommit.push_back(std::move(action));
}

// Without an open transaction nothing is written and no action is handed out. If COMMIT fails it
// throws, and the actions stay queued.
std::vector<std::function<void()>> Connection::commit()
{
    if (!inTransaction())
        return {};
    run("COMMIT");
    return std::move(m_afterCommit);
}

// Finds the first row of a name, ignoring ASCII case. SQLite is asked until 16 lookups have had to
// scan the table; the next one reads all names into a hash, which answers from then on.
std::optional<qint64> Connection::rowNamed(const QString& table, const QString& name)
{
    const auto idOf = [](const Record& row) { return std::get<qint64>(row.front().content()); };

    NameIndex& index = m_nameIndexes[table];
    if (index.scans < ScansWorthAnIndex) {
        const QString sql =
            "SELECT rowid FROM " + table + " WHERE Name = ? COLLATE NOCASE ORDER BY rowid LIMIT 1";
        const auto row = run(sql, std::array{Value(name)}).mapFirst(idOf);
        // The same SQL text gives back the statement just run. Its counter is above 0 only if the
        // table was scanned, so lookups served by an SQLite index do not count; the 1 sets the
        // counter back to 0.
        index.scans += sqlite3_stmt_status(prepared(sql), SQLITE_STMTSTATUS_FULLSCAN_STEP, 1) > 0 ? 1 : 0;
        return row;
    }
    if (!index.rows) {
        // Last to first, so that the first row of a name is the one that stays.
        const auto all = run("SELECT rowid, Name FROM " + table + " WHERE Name NOT NULL ORDER BY rowid DESC");
        index.rows.emplace().reserve(std::ssize(all));
        for (const Record& row : all)
            index.rows->insert(nameKey(row.text("Name")), idOf(row));
    }
    const auto found = index.rows->constFind(nameKey(name));
    return found == index.rows->cend() ? std::nullopt : std::optional(*found);
}

qint64 Connection::addRowNamed(const QString& table, const QString& name)
{
    run("INSERT INTO " + table + " (Name) VALUES (?)", std::array{Value(name)});
    const qint64 row = sqlite3_last_insert_rowid(m_handle.get());
    // Only a hash already built has to be told of the new row; until then SQLite itself is asked
    // and sees it.
    if (auto& rows = m_nameIndexes[table].rows)
        rows->insert(nameKey(name), row);
    return row;
}

// The text is the key, so values belong in parameters: spliced into the SQL, each would leave
// another statement here. When preparing fails the entry stays empty and the next call tries
// again.
sqlite3_stmt* Connection::prepared(const QString& sql)
{
    auto& kept = m_statements[sql];
    if (!kept) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &statement, nullptr)
            != SQLITE_OK)
            throw lastError();
        kept.reset(statement, sqlite3_finalize);
    }
    return kept.get();
}

/// SQLite notices missing pages, but pads a last page that is cut short.
void Connection::checkWholePages()
{
    // With pages of 4096 bytes, 40960 is ten whole pages, while 41000 leaves 40 bytes over and is
    // refused.
    if (QFileInfo(m_path).size() % run("PRAGMA page_size").first().whole("page_size") != 0)
        throw unreadableFile();
}

void Connection::checkPassword()
{
    // A file without this table needs no password.
    if (run("SELECT 1 FROM sqlite_master WHERE name = 'FilePassword'").isEmpty())
        return;
    for (const Record& row : run("SELECT Salt, Hash FROM FilePassword")) {
        const QString salted = row.text("Salt") + qEnvironmentVariable("KOVRIN_DB_PASSWORD");
        // The stored hash must be lower-case hex, as toHex() writes it, of the salt followed by
        // the password.
        if (QCryptographicHash::hash(salted.toUtf8(), QCryptographicHash::Sha256).toHex()
            != row.text("Hash").toUtf8())
            throw errorAbout(Error::WrongPassword,
                             "암호가 맞지 않습니다. 환경 변수 KOVRIN_DB_PASSWORD를 확인하세요.");
    }
}

// Reads the handle's latest message, so it must be called before another SQLite call replaces
// that.
Error Connection::lastError() const
{
    const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle.get()));
    // The last word is the name at fault: "no such table: Items" gives "Items", and "table Items
    // has no column named Price" gives "Price".
    const QString subject = message.section(u' ', -1);
    if (message.startsWith("no such table"))
        return errorAbout(Error::TableNotFound, subject + " 테이블이 없습니다.");
    if (message.startsWith("no such column") || message.contains("has no column named"))
        return errorAbout(Error::ItemNotFound, subject + " 열이 없습니다. 선택한 서버와 파일을 확인하세요.");

    // These kinds are told apart by code, since their messages name no table or column.
    switch (sqlite3_errcode(m_handle.get())) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return errorAbout(Error::FileLocked,
                          "다른 프로그램이 사용 중입니다. 그 프로그램을 닫고 다시 시도하세요.");
    case SQLITE_READONLY:
        return errorAbout(Error::ReadOnlyFile,
                          "읽기 전용이라 저장할 수 없습니다. 파일과 폴더의 쓰기 권한을 확인하세요.");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return errorAbout(Error::EngineFailure, "파일을 열 수 없습니다. 파일과 폴더의 권한을 확인하세요.");
    case SQLITE_FULL:
        return errorAbout(Error::DiskFull, "디스크 공간이 부족합니다. 공간을 확보하고 다시 시도하세요.");
    case SQLITE_IOERR:
        return errorAbout(Error::EngineFailure,
                          "디스크를 읽거나 쓰지 못했습니다. 디스크의 상태와 남은 공간을 확인하세요.");
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return unreadableFile();
    default:
        return errorAbout(Error::EngineFailure, "작업을 마치지 못했습니다. (" + message + ")");
    }
}

Error Connection::errorAbout(Error::Condition condition, const QString& description) const
{
    return {condition, "'" + QDir::toNativeSeparators(m_path) + "': " + description};
}

Error Connection::unreadableFile() const
{
    QFile file(m_path);
    // SQLite cannot tell a Jet file from a damaged one, so the first bytes are read directly; the
    // signature starts at byte 4.
    if (file.open(QIODevice::ReadOnly) && file.read(FileHeaderSize).mid(4).startsWith("Standard Jet DB"))
        return errorAbout(Error::JetFormat,
                          "Jet 형식의 파일입니다. 프로그램을 다시 시작하면 변환할지 묻습니다.");
    return errorAbout(Error::DamagedFile,
                      "손상되었거나 데이터베이스 파일이 아닙니다. 백업한 파일로 바꿔 주세요.");
}
