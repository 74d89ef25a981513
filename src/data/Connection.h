#pragma once

#include "data/Recordset.h"
#include "text/Error.h"

#include <QHash>

#include <functional>
#include <span>

struct sqlite3;
struct sqlite3_stmt;

/// One file, held exclusively, inside one transaction. Only `Database` uses it.
class Connection {
public:
    /// Never creates or changes the file. Throws when it is missing, held, damaged or has another password.
    explicit Connection(QString path);

    const QString& path() const { return m_path; }
    Recordset run(const QString& sql, std::span<const Value> values = {});

    /// False once the engine has rolled the transaction back by itself, as it does on a full disk.
    bool inTransaction() const;
    void afterCommit(std::function<void()> action);
    /// Returns the actions that waited for the commit.
    [[nodiscard]] std::vector<std::function<void()>> commit();

    std::optional<qint64> rowNamed(const QString& table, const QString& name);
    qint64 addRowNamed(const QString& table, const QString& name);

private:
    /// Spares a long list a scan of an unindexed table for each of its rows.
    struct NameIndex {
        int scans = 0;
        std::optional<QHash<QByteArray, qint64>> rows;
    };

    sqlite3_stmt* prepared(const QString& sql);
    void checkWholePages();
    void checkPassword();
    Error lastError() const;
    Error errorAbout(Error::Condition condition, const QString& description) const;
    Error unreadableFile() const;

    QString m_path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
    QHash<QString, std::shared_ptr<sqlite3_stmt>> m_statements;
    QHash<QString, NameIndex> m_nameIndexes;
    std::vector<std::function<void()>> m_afterCommit;
};
