/*
 * Holds query results in a form that is independent of the database. A `Recordset` moves the whole
 * result into one shared table and makes a `Record` for each row, which is only a pointer to that
 * table and the index of its first value. A copied `Record` therefore keeps the table alive after
 * its `Recordset` is gone. `Value` converts on reading, so the stored type is kept until `text` or
 * `number` is called.
 */
#include "data/Recordset.h"

#include "text/Error.h"

Value::Value(int number)
    : m_content(qint64{number})
{
}

Value::Value(qint64 number)
    : m_content(number)
{
}

Value::Value(double number)
    : m_content(number)
{
}

// A number that is not Null is held as a double, even when it is whole.
Value::Value(Number number)
    : m_content(number.isNull() ? Content() : Content(number.value()))
{
}

Value::Value(QString text)
    : m_content(std::move(text))
{
}

Value::Value(const char* text)
    : m_content(text ? Content(QString(text)) : Content())
{
}

Value::Value(const std::optional<QString>& text)
    : m_content(text ? Content(*text) : Content())
{
}

QString Value::text() const
{
    if (const auto* text = std::get_if<QString>(&m_content))
        return *text;
    // Whole numbers are printed directly because `number` goes through a double, which is exact
    // only up to 2^53: 9007199254740993 would end in 2.
    if (const auto* whole = std::get_if<qint64>(&m_content))
        return QString::number(*whole);
    return number().text();
}

Number Value::number() const
{
    if (const auto* whole = std::get_if<qint64>(&m_content))
        return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&m_content))
        return *real;
    const auto* text = std::get_if<QString>(&m_content);
    // An empty text is Null and not 0, so a blank field reads as having no number.
    return text && !text->isEmpty() ? Number(LeadingNumber(*text)) : Number();
}

Record::Record(std::shared_ptr<const Table> table, size_t start)
    : m_table(std::move(table))
    , m_start(start)
{
}

const Value& Record::operator[](std::string_view column) const
{
    const QByteArrayView wanted(column.data(), std::ssize(column));
    // The first column wins when two share a name. In a table of 3 columns, the row that starts at
    // 6 has its second column at index 7.
    for (qsizetype i = 0; i < m_table->columns.size(); ++i) {
        const QByteArray& name = m_table->columns.at(i);
        if (name.size() == wanted.size() && name.compare(wanted, Qt::CaseInsensitive) == 0)
            return m_table->values[m_start + i];
    }
    throw Error(Error::ItemNotFound, QString("%1 열이 없습니다.").arg(QString::fromUtf8(wanted)));
}

Recordset::Recordset(Record::Table table)
{
    const auto shared = std::make_shared<const Record::Table>(std::move(table));
    // Each step skips one row: 12 values in 4 columns give rows at 0, 4 and 8. A result without
    // values gives no rows.
    for (size_t start = 0; start < shared->values.size(); start += shared->columns.size())
        m_rows.emplace_back(shared, start);
}

const Record& Recordset::first() const
{
    if (isEmpty())
        throw Error(Error::NoCurrentRecord, "현재 레코드가 없습니다.");
    return m_rows.front();
}
