#pragma once

// Turns the tables of a Jet file into a new SQLite file.

#include "text/Error.h"

#include <memory>

struct sqlite3;

namespace jet {
struct Table;
}

/// A new SQLite file, filled one Jet table at a time. Our schema's tables and columns come first and
/// in our order, then whatever else the Jet file has; where the two disagree on text or number, the Jet
/// file is right, so "007" stays text. Keys and constraints are left out: an INTEGER PRIMARY KEY would
/// reorder the rows, and the others could refuse some. Every failure is thrown as an `Error`, and
/// a file that was not finished is to be thrown away.
class ConvertedFile {
public:
    /// Creates the file at `path`, which must not exist yet. `schema` is our schema as SQL.
    ConvertedFile(const QString& path, const QString& schema);
    ~ConvertedFile();
    ConvertedFile(const ConvertedFile&) = delete;
    ConvertedFile& operator=(const ConvertedFile&) = delete;

    /// Copies a table whole, its rows in their order. A money amount that is whole is stored as a whole
    /// number; a moment as the text "2024-05-01 13:45:00".
    void add(const jet::Table& table);
    /// Gates the file with a password, as `Connection` checks it: a random salt, and the SHA-256 of
    /// the salt followed by the password.
    void setPassword(const QString& password);
    /// Adds our tables that the Jet file lacked and our indexes, and stores it all.
    void finish();

private:
    struct Schema;

    void run(const QString& sql);
    Error failure() const;

    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    std::unique_ptr<Schema> m_ours;
};
