#include "jet/Jet.h"

#include "jet/Rows.h"

#include <optional>

namespace jet {
namespace {

using namespace detail;

constexpr quint32 catalogPage = 2;
constexpr qint64 tableObject = 1;
constexpr qint64 systemFlags = 0x80000002;
constexpr qint64 pageMask = 0x00ffffff;

struct CatalogEntry {
    QString name;
    quint32 page = 0;
    bool system = false; // the engine's or Access's own: neither listed nor opened
};

int columnIndex(const TableDefinition& table, const QString& name)
{
    for (size_t i = 0; i < table.columns.size(); ++i)
        if (table.columns[i].column.name == name)
            return int(i);
    damaged(QString("카탈로그에 %1 열이 없습니다").arg(name));
}

// The tables among the catalogue's objects, in stored order.
std::vector<CatalogEntry> readCatalog(const File& file)
{
    const TableDefinition objects = readDefinition(file, catalogPage);
    const std::vector<int> wanted = {columnIndex(objects, "Id"), columnIndex(objects, "Name"),
                                     columnIndex(objects, "Type"), columnIndex(objects, "Flags")};
    std::vector<CatalogEntry> tables;
    readRows(file, objects, wanted, [&](Row&& row) {
        const auto* id = std::get_if<qint64>(&row[0]);
        const auto* name = std::get_if<QString>(&row[1]);
        const auto* type = std::get_if<qint64>(&row[2]);
        const auto* flags = std::get_if<qint64>(&row[3]);
        if (id && name && type && *type == tableObject)
            tables.push_back({*name, quint32(*id & pageMask), flags && (*flags & systemFlags)});
    });
    return tables;
}

// A definition page copied over another would give that table's columns and rows under this
// name. A user table's definition is marked as one, and no two tables share a list of pages.
// Access's own tables are marked as user tables, so only their lists of pages show a copy of one.
void checkOwnDefinition(const File& file, const std::vector<CatalogEntry>& tables, const CatalogEntry& entry,
                        const TableDefinition& definition)
{
    if (definition.system)
        damaged("정의가 시스템 테이블의 것입니다");
    for (const CatalogEntry& other : tables)
        if (other.page != entry.page && usedPagesOf(file, other.page) == definition.usedPages)
            damaged(QString("정의가 %1 테이블과 같은 페이지 목록을 가리킵니다").arg(other.name));
}

} // namespace

struct Database::Impl {
    File file;
    std::vector<CatalogEntry> tables;

    /// Work on the file, whose damage is told as that of the table named.
    template <typename Work>
    auto guarded(const QString& table, Work work) const
    {
        try {
            return work();
        } catch (const Damage& damage) {
            file.fail(QString("%1 테이블: %2").arg(table, damage.what));
        }
    }
};

Database::Database(const QString& path)
    : d(new Impl{File(path), {}})
{
    d->tables = d->guarded("MSysObjects", [&] { return readCatalog(d->file); });
}

Database::~Database() = default;

Version Database::version() const
{
    return d->file.version();
}

QStringList Database::tableNames() const
{
    QStringList names;
    for (const CatalogEntry& entry : d->tables)
        if (!entry.system)
            names += entry.name;
    return names;
}

Table Database::table(const QString& name) const
{
    const auto entry = std::ranges::find_if(d->tables, [&](const CatalogEntry& e) {
        return !e.system && e.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    if (entry == d->tables.end())
        d->file.fail(QString("%1 테이블이 없습니다").arg(name));
    return d->guarded(entry->name, [&] {
        const TableDefinition definition = readDefinition(d->file, entry->page);
        checkOwnDefinition(d->file, d->tables, *entry, definition);
        Table table{entry->name, {}, {}};
        std::vector<int> all;
        for (const ColumnDefinition& c : definition.columns) {
            all.push_back(int(table.columns.size()));
            table.columns.push_back(c.column);
        }
        readRows(d->file, definition, all, [&](Row&& row) { table.rows.push_back(std::move(row)); });
        return table;
    });
}

} // namespace jet
