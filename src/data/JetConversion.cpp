/*
 * Builds a new SQLite file from the tables of a Jet database, shaped by a schema of our own. The
 * constructor lets SQLite parse that schema in memory, notes its tables, indexes and page size,
 * then creates the file and begins a transaction. Each `add` merges one Jet table with ours of the
 * same name and copies its rows. `finish` creates our tables that the Jet file lacked, then the
 * indexes, commits and closes, so it must come last. Without it the transaction is rolled back
 * when the handle closes.
 */
#include "data/JetConversion.h"

#include "jet/Jet.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUuid>

#include <sqlite3.h>

#include <charconv>

namespace {

struct SchemaColumn {
    QString name;
    QString type;
};

struct SchemaTable {
    QString name;
    std::vector<SchemaColumn> columns;
};

/// Equal for names that SQLite takes for the same, as it folds ASCII only.
QByteArray nameKey(const QString& name)
{
    // Lowering the bytes rather than the QString leaves other letters alone: "Items" and "ITEMS"
    // meet, "É" and "é" stay apart.
    return name.toUtf8().toLower();
}

QString quotedName(QString name)
{
    // A doubled quote stays part of the name: a"b becomes "a""b".
    return '"' + name.replace(u'"', "\"\"") + '"';
}

bool isTextType(const QString& type)
{
    return type.contains("char", Qt::CaseInsensitive) || type.contains("text", Qt::CaseInsensitive);
}

/// The SQL type that a Jet column has in a plain translation.
QString sqlTypeOf(jet::Type type)
{
    switch (type) {
    case jet::Type::Boolean:
    case jet::Type::Byte:
    case jet::Type::Integer:
    case jet::Type::LongInteger:
        return "INTEGER";
    case jet::Type::Binary:
    case jet::Type::OleObject:
        return "BLOB";
    case jet::Type::Text:
    case jet::Type::Memo:
    case jet::Type::Guid:
        return "TEXT";
    case jet::Type::DateTime:
        // This and REAL reach the new file as NUMERIC, through the last line of `mergedType`.
        return "DateTime";
    default:
        return "REAL";
    }
}

/// Where the two disagree on text or number, the Jet file is right.
QString mergedType(const SchemaColumn* ours, const jet::Column* theirs)
{
    const QString theirType = theirs ? sqlTypeOf(theirs->type) : QString();
    // At least one side must be given, since `ours` is read when `theirs` is null. Our INTEGER
    // against a Jet Memo gives text; our VARCHAR against a Jet Double gives NUMERIC.
    if (theirs ? isTextType(theirType) : isTextType(ours->type))
        return "TEXT COLLATE NOCASE";
    if (ours && !isTextType(ours->type))
        return ours->type;
    if (theirType == "INTEGER" || theirType == "BLOB")
        return theirType;
    // REAL would turn an amount bound as 2870000 into 2870000.0. NUMERIC keeps the integer, and it
    // leaves the text of a date as it is.
    return "NUMERIC";
}

/// A single is stored as the double nearest to its shortest decimal, so that 1.1 stays 1.1.
double widened(double single)
{
    std::array<char, 32> digits{};
    // The cast decides the digits: as a float the value prints as 1.1, as a double it would print
    // as 1.100000023841858.
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<float>(single));
    double wide = single;
    std::from_chars(digits.data(), written.ptr, wide);
    return wide;
}

/// As Windows writes it: the first three fields are stored little-endian.
QString guidText(QByteArray bytes)
{
    // Needs all 16 bytes, which `bindCell` checks. Stored bytes 78 56 34 12 become 12345678; the
    // last eight bytes keep their order.
    std::reverse(bytes.begin(), bytes.begin() + 4);
    std::reverse(bytes.begin() + 4, bytes.begin() + 6);
    std::reverse(bytes.begin() + 6, bytes.begin() + 8);
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithBraces).toUpper();
}

QString momentText(const jet::DateTime moment, const QString& table)
{
    // The negated form also refuses NaN, for which `<` is false. The bound keeps the cast to whole
    // days in range.
    if (!(std::abs(moment.days) < 1e7))
        throw Error(Error::DamagedFile, table + " 테이블에 읽을 수 없는 날짜가 있습니다.");
    // Before 1899-12-30 the whole days count back, and the fraction still counts forward.
    qint64 days = static_cast<qint64>(std::trunc(moment.days));
    // -1.25 gives -1 day and 21600 seconds, which is 1899-12-29 06:00:00.
    qint64 seconds = std::llround(std::abs(moment.days - std::trunc(moment.days)) * 86400);
    // Rounding can reach a full day, as 0.999999 does. `QTime` would wrap to midnight of the same
    // day, so the day is carried by hand.
    if (seconds == 86400) {
        seconds = 0;
        ++days;
    }
    const QDate date = QDate(1899, 12, 30).addDays(days);
    return date.toString(u"yyyy-MM-dd")
           + QTime(0, 0).addSecs(static_cast<int>(seconds)).toString(u" HH:mm:ss");
}

/// Binds one cell as the column's value is to be stored.
int bindCell(sqlite3_stmt* insert, int place, const jet::Value& value, const jet::Column& column,
             const QString& table)
{
    const auto bindText = [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        // SQLite must copy the bytes, because `utf8` is gone before the statement runs.
        return sqlite3_bind_text(insert, place, utf8.constData(), static_cast<int>(utf8.size()),
                                 SQLITE_TRANSIENT);
    };
    // Picks the binding by the type that the cell holds. A type without a branch of its own lands
    // in the last one, which treats it as bytes.
    const auto bind = [&]<typename T>(const T& content) {
        if constexpr (std::is_same_v<T, std::monostate>)
            return sqlite3_bind_null(insert, place);
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, qint64>)
            return sqlite3_bind_int64(insert, place, content);
        else if constexpr (std::is_same_v<T, double>)
            return sqlite3_bind_double(insert, place,
                                       column.type == jet::Type::Single ? widened(content) : content);
        else if constexpr (std::is_same_v<T, jet::Money>) {
            // An amount of whole units must show without decimals, as 2870000.
            if (content.tenThousandths % 10000 == 0)
                return sqlite3_bind_int64(insert, place, content.tenThousandths / 10000);
            // 12345 ten-thousandths become 1.2345 here, while 28700000000 took the branch above as
            // 2870000.
            return sqlite3_bind_double(insert, place, static_cast<double>(content.tenThousandths) / 10000);
        } else if constexpr (std::is_same_v<T, jet::DateTime>)
            return bindText(momentText(content, table));
        else if constexpr (std::is_same_v<T, jet::Decimal>)
            return bindText(content.text); // the column's type makes it a number
        else if constexpr (std::is_same_v<T, QString>)
            return bindText(content);
        else if (column.type == jet::Type::Guid && content.size() == 16)
            return bindText(guidText(content));
        else
            return sqlite3_bind_blob64(insert, place, content.constData(),
                                       static_cast<sqlite3_uint64>(content.size()), SQLITE_TRANSIENT);
    };
    return std::visit(bind, value);
}

} // namespace

// What the constructor learned from our schema, kept for `add` and `finish`. Only names and types
// of columns are held, so no key or NOT NULL of ours can refuse a Jet row.
struct ConvertedFile::Schema {
    std::vector<SchemaTable> tables;
    QStringList indexes;
    int pageSize = 0;
    /// Our tables that the Jet file has, by `nameKey`.
    QSet<QByteArray> added;
};

ConvertedFile::ConvertedFile(const QString& path, const QString& schema)
    : m_path(path)
    , m_handle(nullptr, sqlite3_close_v2)
    , m_ours(std::make_unique<Schema>())
{
    // Opening with the create flag would accept an existing file and write into it.
    if (QFileInfo::exists(m_path))
        throw Error(Error::EngineFailure,
                    "'" + QDir::toNativeSeparators(m_path) + "': 파일이 이미 있습니다.");

    // Our schema is read from a database of its own in memory.
    sqlite3* handle = nullptr;
    sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE, nullptr);
    m_handle.reset(handle);
    run(schema);
    // Calls `each` for every row of a query on the database in memory. The `text` it passes reads
    // a column of the current row, so it is of use only during that call.
    const auto rows = [&](const QString& sql, const auto& each) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
            throw failure();
        const auto done = qScopeGuard([&] { sqlite3_finalize(statement); });
        const auto text = [&](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        while (sqlite3_step(statement) == SQLITE_ROW)
            each(text);
    };
    // The order brings the columns of a table together, so a change of name starts the next table.
    // In GLOB the underscore is a plain character, so just SQLite's own tables are left out.
    rows("SELECT t.name, c.name, c.type FROM sqlite_schema t, pragma_table_info(t.name) c "
         "WHERE t.type = 'table' AND t.name NOT GLOB 'sqlite_*' ORDER BY t.rowid, c.cid",
         [&](const auto& text) {
             if (m_ours->tables.empty() || m_ours->tables.back().name != text(0))
                 m_ours->tables.push_back({text(0), {}});
             m_ours->tables.back().columns.push_back({text(1), text(2)});
         });
    // Without UNIQUE, duplicate rows in the Jet file cannot make `finish` fail. Indexes that
    // SQLite made for a key have no SQL and are skipped.
    rows("SELECT replace(sql, 'CREATE UNIQUE INDEX', 'CREATE INDEX') FROM sqlite_schema "
         "WHERE type = 'index' AND sql NOT NULL ORDER BY rowid",
         [&](const auto& text) { m_ours->indexes.append(text(0)); });
    rows("PRAGMA page_size", [&](const auto& text) { m_ours->pageSize = text(0).toInt(); });

    handle = nullptr;
    sqlite3_open_v2(m_path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                    nullptr);
    // This closes the database in memory. The new handle is owned before its error is checked,
    // because `failure` reads the code from `m_handle` and a failed open still leaves a handle to
    // close.
    m_handle.reset(handle);
    if (sqlite3_errcode(handle) != SQLITE_OK)
        throw failure();
    // The page size takes effect only while the file is empty and outside a transaction, so it
    // precedes BEGIN.
    run(QString("PRAGMA page_size = %1; BEGIN").arg(m_ours->pageSize));
}

ConvertedFile::~ConvertedFile() = default;

void ConvertedFile::add(const jet::Table& table)
{
    const auto ours = std::ranges::find(m_ours->tables, nameKey(table.name),
                                        [](const SchemaTable& t) { return nameKey(t.name); });
    const bool known = ours != m_ours->tables.end();

    QStringList definitions;
    QStringList names;
    std::vector<const jet::Column*> matched;
    // Our columns come first, in our order, and are defined even when the Jet table lacks them.
    // With ours CodeNo and Name and theirs Name and Extra, the table gets CodeNo, Name, Extra, and
    // CodeNo stays Null.
    for (const SchemaColumn& column : known ? ours->columns : std::vector<SchemaColumn>()) {
        const auto theirs = std::ranges::find(table.columns, nameKey(column.name),
                                              [](const jet::Column& c) { return nameKey(c.name); });
        const jet::Column* found = theirs != table.columns.end() ? &*theirs : nullptr;
        definitions.append(quotedName(column.name) + " " + mergedType(&column, found));
        if (found)
            matched.push_back(found);
    }
    for (const jet::Column& column : table.columns) {
        // Compares addresses, which works because `matched` points into `table.columns` itself.
        if (std::ranges::find(matched, &column) == matched.end())
            definitions.append(quotedName(column.name) + " " + mergedType(nullptr, &column));
    }
    // The INSERT lists the columns in Jet order, since the cells of a row come in that order and
    // not in that of the definitions.
    for (const jet::Column& column : table.columns)
        names.append(quotedName(column.name));

    const QString name = quotedName(known ? ours->name : table.name);
    run("CREATE TABLE " + name + " (" + definitions.join(", ") + ")");
    if (known)
        m_ours->added.insert(nameKey(ours->name));
    if (table.columns.empty())
        return;

    sqlite3_stmt* insert = nullptr;
    const QString sql = "INSERT INTO " + name + " (" + names.join(", ") + ") VALUES ("
                        + QStringList(names.size(), "?").join(", ") + ")";
    if (sqlite3_prepare_v2(m_handle.get(), sql.toUtf8().constData(), -1, &insert, nullptr) != SQLITE_OK)
        throw failure();
    // An unfinalized statement would make `sqlite3_close` in `finish` report the file as busy.
    const auto done = qScopeGuard([&] { sqlite3_finalize(insert); });

    for (const jet::Row& row : table.rows) {
        // Must precede the binding, which uses the cell's place to index the columns: place 1
        // belongs to column 0.
        if (row.size() != table.columns.size())
            throw Error(Error::DamagedFile, table.name + " 테이블의 행과 열이 맞지 않습니다.");
        for (int place = 1; const jet::Value& value : row) {
            if (bindCell(insert, place, value, table.columns[place - 1], table.name) != SQLITE_OK)
                throw failure();
            ++place;
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw failure();
        // A reset keeps the old bindings, but the next row has as many cells and replaces each of
        // them.
        sqlite3_reset(insert);
    }
}

void ConvertedFile::setPassword(const QString& password)
{
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    // The salt is hashed as its 32 hex digits, not as the 16 raw bytes, so whoever checks a
    // password must join the same text. Hex digits also need no escaping in the SQL below.
    const QString salt =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toHex());
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash((salt + password).toUtf8(), QCryptographicHash::Sha256).toHex());
    // The DELETE leaves a single row, so a second call replaces the password.
    run("CREATE TABLE IF NOT EXISTS FilePassword (Salt TEXT, Hash TEXT); DELETE FROM FilePassword; "
        "INSERT INTO FilePassword VALUES ('"
        + salt + "', '" + hash + "')");
}

void ConvertedFile::finish()
{
    for (const SchemaTable& table : m_ours->tables) {
        if (m_ours->added.contains(nameKey(table.name)))
            continue;
        QStringList definitions;
        for (const SchemaColumn& column : table.columns)
            definitions.append(quotedName(column.name) + " " + mergedType(&column, nullptr));
        run("CREATE TABLE " + quotedName(table.name) + " (" + definitions.join(", ") + ")");
    }
    // Follows the tables and rows, as an index needs its table. The columns of ours that it names
    // exist in each table, whether `add` or the loop above created it.
    run(m_ours->indexes.join(";\n"));
    run("COMMIT");
    // Unlike `sqlite3_close_v2`, this reports a handle that is still in use instead of putting the
    // closing off.
    if (sqlite3_close(m_handle.get()) != SQLITE_OK)
        throw failure();
    // The handle is already closed, and the deleter must not close it again. After a failure above
    // it stays owned and the destructor closes it.
    m_handle.release();
}

void ConvertedFile::run(const QString& sql)
{
    // Takes several statements separated by semicolons and stops at the first that fails.
    if (sqlite3_exec(m_handle.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw failure();
}

Error ConvertedFile::failure() const
{
    const QString where = "'" + QDir::toNativeSeparators(m_path) + "': ";
    // The code belongs to the latest call on the handle, so `failure` has to run before any other
    // call, finalizing included.
    switch (sqlite3_errcode(m_handle.get())) {
    case SQLITE_FULL:
        return {Error::DiskFull, where + "디스크 공간이 부족합니다. 공간을 확보하고 다시 시도하세요."};
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_READONLY:
        return {Error::EngineFailure, where + "파일을 만들 수 없습니다. 폴더의 쓰기 권한을 확인하세요."};
    default:
        return {Error::EngineFailure, where + "변환한 파일을 쓰지 못했습니다. ("
                                          + QString::fromUtf8(sqlite3_errmsg(m_handle.get())) + ")"};
    }
}
