#pragma once

// Converting the user's own Jet files into ours, once.

#include <QStringList>

#include <functional>

/// The two databases of a program folder.
inline const QStringList DatabaseNames = {"Kovrin.mdb", "Selvrin.mdb"};

enum class FileFormat { Missing, Jet, SQLite, Other };

/// What the file is, by its first bytes.
FileFormat formatOf(const QString& path);

struct Conversion {
    /// The folder that holds the Jet files.
    QString from;
    /// Some of `DatabaseNames`.
    QStringList names;
    /// The program folder; it may be `from`.
    QString to;
    /// Empty for none.
    QString password;
};

/// Converts the named Jet files of `from` into `to`. The new files are finished aside before any is put
/// in place, and what they replace goes into a new backup folder in `to`, whose path is returned (empty
/// when nothing was there). `from` stays as it was, but for the files that were replaced. A failure is
/// thrown as `Error` and changes nothing. `reading` is told of each Jet file as it begins.
QString convertJetFiles(const Conversion& conversion,
                        const std::function<void(const QString& path)>& reading = {});
