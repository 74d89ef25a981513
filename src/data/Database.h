#pragma once

#include "data/Recordset.h"

#include <functional>

class Connection;

enum OpenMode { ReadOnly, ReadWrite };

/// Runs `work` as one operation: whatever it opens, nested operations included, shares one connection and one
/// transaction for each file. The outermost operation commits when it ends, also after an error, so the rows
/// before the failing one stay, and a killed process leaves the whole save or none. Errors are thrown on.
void runOperation(const std::function<void()>& work);

/// Commits and closes whatever is open and runs `wait`, so that no file is held while the program waits for
/// the user. An operation that goes on afterwards opens its files again. `wait` may run an event loop, and an
/// operation that starts meanwhile, from a timer say, is one of its own.
void pauseOperation(const std::function<void()>& wait);

/// An open database file. It lives inside an operation; every failure is thrown as an `Error`.
class Database {
public:
    Database(QString path, OpenMode mode);

    /// Runs a SELECT with `values` bound to its "?" marks. Ask for `ORDER BY rowid` where order matters.
    /// Besides SQLite's functions there is contains(column, typed), which matches a `SearchPattern`.
    Recordset query(const QString& sql, const std::vector<Value>& values = {}) const;
    /// Runs a statement that changes the file.
    void execute(const QString& sql, const std::vector<Value>& values = {});
    bool hasTable(const QString& table) const;

    /// Runs `action` once everything written so far is safely stored, and never if it is not.
    void afterCommit(std::function<void()> action);

protected:
    /// The value in the first row of that name; nothing when there is no such row.
    std::optional<Value> valueByName(const QString& table, const QString& name, const QString& column) const;
    /// The first row of that name; one that holds only the name is added when there is none.
    qint64 ensureRow(const QString& table, const QString& name);
    /// The one way in which a price, a tax rate or a holding is stored.
    void UpsertByName(const QString& table, const QString& name, const QString& column, const Value& value);

private:
    Connection& connection() const;
    Connection& writableConnection();

    QString m_path;
    OpenMode m_mode;
};
