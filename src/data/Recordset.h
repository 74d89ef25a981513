#pragma once

#include "text/Number.h"

#include <QByteArrayList>

#include <deque>
#include <memory>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

/// What a column holds or a statement is given: Null, a number or a text.
class Value {
public:
    using Content = std::variant<std::monostate, qint64, double, QString>;

    Value() = default;
    Value(int number);
    Value(qint64 number);
    Value(double number);
    Value(Number number);
    Value(QString text);
    /// These two are Null without a text.
    Value(const char* text);
    Value(const std::optional<QString>& text);

    bool isNull() const { return std::holds_alternative<std::monostate>(m_content); }
    /// Empty for Null; a stored 202.0 is "202".
    QString text() const;
    /// A text counts by its leading number.
    Number number() const;
    const Content& content() const { return m_content; }

private:
    Content m_content;
};

/// One row of a result. Column names match without regard to case; an unknown one throws ItemNotFound.
class Record {
public:
    /// What the rows of one result share.
    struct Table {
        QByteArrayList columns;
        /// Row after row.
        std::deque<Value> values;
    };

    Record(std::shared_ptr<const Table> table, size_t start);

    const Value& operator[](std::string_view column) const;
    const Value& front() const { return m_table->values[m_start]; }

    QString text(std::string_view column) const { return (*this)[column].text(); }
    Number number(std::string_view column) const { return (*this)[column].number(); }
    int whole(std::string_view column) const { return number(column).whole(); }

private:
    std::shared_ptr<const Table> m_table;
    size_t m_start;
};

/// The rows that a query selected. It owns them, so it may outlive the operation.
class Recordset {
public:
    explicit Recordset(Record::Table table);

    bool isEmpty() const { return m_rows.empty(); }
    size_t size() const { return m_rows.size(); }
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    /// Throws NoCurrentRecord when there is no row.
    const Record& first() const;

    /// Every row, as `read` turns it into a typed value.
    template <typename Read>
    auto map(Read read) const
    {
        std::vector<std::invoke_result_t<Read, const Record&>> typed;
        typed.reserve(size());
        for (const Record& row : m_rows)
            typed.push_back(read(row));
        return typed;
    }

    /// The first row, typed by `read`, if there is one.
    template <typename Read>
    auto mapFirst(Read read) const
    {
        return isEmpty() ? std::nullopt : std::optional(read(first()));
    }

private:
    std::vector<Record> m_rows;
};
