/*
 * Reads and writes the prices and holdings of one server, whose two columns the constructor fixes.
 * `price` and `holding` answer Null when that column is missing, while `findPrice` and
 * `findHolding` throw, for callers that must tell the cases apart. Amounts are checked before a
 * row is written. The holdings functions need the table that `CreateHoldingsTable` makes.
 */
#include "data/PriceFile.h"

#include "rules/Goods.h"
#include "text/Error.h"

namespace {

const QString Materials = "Materials";
const QString MyItem = "MyItem";
constexpr int HoldingColumns = 40;

} // namespace

// Server 3 reads and writes the columns `Currency3` and `My3`.
PriceFile::PriceFile(QString path, OpenMode mode, int server)
    : Database(std::move(path), mode)
    , m_priceColumn("Currency" + QString::number(server))
    , m_holdingColumn("My" + QString::number(server))
{
}

Number PriceFile::price(const QString& name) const
{
    try {
        return valueByName(Materials, name, m_priceColumn).value_or(Value()).number();
    } catch (const Error& error) {
        // A file without prices for this server is an ordinary case here and counts as no price;
        // any other failure goes on to the caller.
        if (error.is(Error::ItemNotFound) || error.is(Error::TableNotFound))
            return {};
        throw;
    }
}

std::optional<Number> PriceFile::findPrice(const QString& name) const
{
    // Asked first, so that a missing column is reported even for a name without a row.
    requirePriceColumn();
    const auto value = valueByName(Materials, name, m_priceColumn);
    // A row without a value gives a Null number, which is not the same as nothing.
    return value ? std::optional(value->number()) : std::nullopt;
}

void PriceFile::requirePriceColumn() const
{
    // LIMIT 0 reads no rows, yet SQLite must still resolve the table and the column, and fails if
    // either is missing.
    query("SELECT [" + m_priceColumn + "] FROM Materials LIMIT 0");
}

QString PriceFile::nameAsPriced(const QString& name) const
{
    return valueByName(Materials, name, "Name").value_or(name).text();
}

void PriceFile::ensurePriceRow(const QString& name)
{
    ensureRow(Materials, name);
}

void PriceFile::savePrice(const QString& name, double price)
{
    // The result is not used: the call is there for the error it throws when the price does not
    // fit 32 bits. A price of 3000000000 is thus refused for one of these goods but stored for
    // other names.
    if (baseGoods().contains(name, Qt::CaseInsensitive))
        ToInt32(price);
    UpsertByName(Materials, name, m_priceColumn, RequireFinite(price));
}

bool PriceFile::hasHoldingsTable() const
{
    return hasTable(MyItem);
}

void PriceFile::CreateHoldingsTable()
{
    if (hasHoldingsTable())
        return;
    QString columns = "ID INTEGER, Name TEXT COLLATE NOCASE";
    // Makes `My1` to `My40`, so a file created here has a column for servers up to 40.
    for (int server = 1; server <= HoldingColumns; ++server)
        columns += QString(", My%1 INTEGER").arg(server);
    execute("CREATE TABLE MyItem (" + columns + ")");
}

Number PriceFile::holding(const QString& name) const
{
    try {
        return findHolding(name).value_or(Number());
    } catch (const Error& error) {
        // Only the missing column counts as no holding; unlike in `price`, a missing table is
        // still thrown.
        if (error.is(Error::ItemNotFound))
            return {};
        throw;
    }
}

std::optional<Number> PriceFile::findHolding(const QString& name) const
{
    const auto value = valueByName(MyItem, name, m_holdingColumn);
    // A missing column is an error whether or not the name has a row.
    if (!value)
        query("SELECT [" + m_holdingColumn + "] FROM MyItem LIMIT 0");
    return value ? std::optional(value->number()) : std::nullopt;
}

QString PriceFile::nameAsHeld(const QString& name) const
{
    return valueByName(MyItem, name, "Name").value_or(name).text();
}

std::vector<Holding> PriceFile::holdings() const
{
    // Both %1 are replaced by the one `arg` call. The alias `Held` lets the rows be read without
    // knowing the server's column.
    const QString sql =
        "SELECT Name, [%1] AS Held FROM MyItem WHERE [%1] > 0 ORDER BY Name COLLATE NOCASE, rowid";
    return query(sql.arg(m_holdingColumn)).map([](const Record& row) {
        return Holding{row.text("Name"), row.number("Held")};
    });
}

void PriceFile::ensureHoldingRow(const QString& name)
{
    ensureRow(MyItem, name);
}

void PriceFile::saveHolding(const QString& name, double count)
{
    // The conversion runs before the call it is an argument of, so a count that does not fit
    // leaves the file untouched.
    UpsertByName(MyItem, name, m_holdingColumn, ToInt32(count));
}

void PriceFile::saveHoldingsTogether(const std::vector<Holding>& holdings)
{
    // The connection remembers the rows it has added, so adding them must not be undone.
    for (const Holding& holding : holdings)
        ensureHoldingRow(holding.name);

    // A savepoint, unlike BEGIN, may also be opened while a transaction is already running.
    execute("SAVEPOINT together");
    try {
        for (const Holding& holding : holdings)
            saveHolding(holding.name, holding.count.value());
    } catch (const Error&) {
        try {
            execute("ROLLBACK TO together");
        } catch (const Error&) {
            // A failure such as a full disk has undone the whole transaction already.
        }
        throw;
    }
    execute("RELEASE together");
}
