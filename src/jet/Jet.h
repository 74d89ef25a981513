#pragma once

// A read-only reader of Jet 3 and Jet 4 database files. It knows nothing of the game: it gives
// the catalogue's tables, their columns and their rows. A table is read whole or not at all.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace jet {

/// A file that cannot be read whole. The message names the file and what is wrong with it.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

enum class Version { Jet3, Jet4 };

/// A column's type, numbered as the file numbers it.
enum class Type : quint8 {
    Boolean = 0x01,
    Byte = 0x02,
    Integer = 0x03,     // 16 bits
    LongInteger = 0x04, // 32 bits
    Money = 0x05,
    Single = 0x06,
    Double = 0x07,
    DateTime = 0x08,
    Binary = 0x09,
    Text = 0x0a,
    OleObject = 0x0b,
    Memo = 0x0c,
    Guid = 0x0f,
    Numeric = 0x10,
};

struct Column {
    QString name;
    Type type = Type::Text;
    /// The declared length in bytes (for Jet 4 text, two a character); 0 where the type fixes it.
    int size = 0;
    /// For Numeric only.
    int precision = 0;
    int scale = 0;
};

/// A currency amount, exact: in ten-thousandths.
struct Money {
    qint64 tenThousandths = 0;
    friend bool operator==(Money, Money) = default;
};

/// A moment as the file stores it: days since 1899-12-30, the fraction giving the time of day.
struct DateTime {
    double days = 0;
    friend bool operator==(DateTime, DateTime) = default;
};

/// A Numeric value, exact, as decimal text: "-12.50".
struct Decimal {
    QString text;
    friend bool operator==(const Decimal&, const Decimal&) = default;
};

/// One cell. monostate is Null, which an empty QString is not. Boolean is bool; Byte, Integer and
/// LongInteger are qint64; Single and Double are double; Text and Memo are QString; Binary,
/// OleObject and Guid are QByteArray.
using Value =
    std::variant<std::monostate, bool, qint64, double, Money, DateTime, Decimal, QString, QByteArray>;
using Row = std::vector<Value>;

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<Row> rows; // in stored order, deleted rows left out
};

class Database {
public:
    /// Opens the file and reads its header and catalogue. Throws Error. A database password does
    /// not stop the reading: the file is the user's own.
    explicit Database(const QString& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Version version() const;
    /// The user tables, in the catalogue's order; system tables are left out.
    QStringList tableNames() const;
    /// One table whole, or Error. The name is matched regardless of case.
    Table table(const QString& name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace jet
