// Converts a user's Kovrin.mdb and Selvrin.mdb from Jet into the program folder:
//
//     kovrinware-convert [--set-password] FOLDER PROGRAM_FOLDER
//
// The password is taken from KOVRIN_DB_PASSWORD.

#include "app/Conversion.h"
#include "text/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <csignal>

namespace {

// One stream for the whole run, so that its buffer keeps the lines in order; Qt::endl flushes
// each.
QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

[[noreturn]] void die(const QString& message)
{
    QTextStream(stderr) << message << Qt::endl;
    std::exit(EXIT_FAILURE);
}

} // namespace

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool setPassword = !arguments.isEmpty() && arguments.front() == "--set-password";
    if (setPassword)
        arguments.removeFirst();
    // Only the source must exist already; convertJetFiles makes the program folder if need be.
    if (arguments.size() != 2 || !QFileInfo(arguments.front()).isDir())
        die("Usage: kovrinware-convert [--set-password] FOLDER PROGRAM_FOLDER\n"
            "FOLDER holds Kovrin.mdb, Selvrin.mdb or both, in Jet format.");

    Conversion conversion{.from = QFileInfo(arguments[0]).canonicalFilePath(), .to = arguments[1]};
    const QDir from(conversion.from);
    const auto shown = [&](const QString& name) { return QDir::toNativeSeparators(from.filePath(name)); };
    if (std::ranges::none_of(DatabaseNames, [&](const QString& name) { return from.exists(name); }))
        die(QDir::toNativeSeparators(conversion.from) + " holds neither Kovrin.mdb nor Selvrin.mdb.");
    // Looks at all files before any is converted, so a file of a foreign format ends the run with
    // nothing written.
    for (const QString& name : DatabaseNames) {
        switch (formatOf(from.filePath(name))) {
        // One of the two may be absent; that both are was ruled out above.
        case FileFormat::Missing:
            break;
        case FileFormat::Jet:
            conversion.names.append(name);
            break;
        case FileFormat::SQLite:
            out() << shown(name) << " is already converted; passing over it." << Qt::endl;
            break;
        case FileFormat::Other:
            die(shown(name) + " is not a Jet database.");
        }
    }
    // Reached when the files present are all converted already. That is a success, so the command
    // can be repeated, unless a password was asked for, which would silently not be set.
    if (conversion.names.isEmpty()) {
        if (setPassword)
            die("No password was set: that is done only while converting.");
        return EXIT_SUCCESS;
    }
    if (setPassword) {
        // Taken from the environment rather than an argument, and checked here because an empty
        // password in `Conversion` means none and would convert without one.
        conversion.password = qEnvironmentVariable("KOVRIN_DB_PASSWORD");
        if (conversion.password.isEmpty())
            die("No password: type one when asked, or set KOVRIN_DB_PASSWORD.");
    }

    // Stopped half-way, it would leave its unfinished files in the program folder.
    std::signal(SIGINT, SIG_IGN);
    std::signal(SIGTERM, SIG_IGN);
    try {
        const QString backup = convertJetFiles(conversion, [](const QString& path) {
            out() << "Reading " << QDir::toNativeSeparators(path) << Qt::endl;
        });
        out() << "Converted into " << QDir::toNativeSeparators(QDir(conversion.to).absolutePath()) << ": "
              << conversion.names.join(u' ') << Qt::endl;
        // The path is empty when no old file had to make way.
        if (!backup.isEmpty())
            out() << "What was there before is in " << QDir::toNativeSeparators(backup) << Qt::endl;
    } catch (const Error& error) {
        // die() leaves through std::exit, which does not unwind the stack. That does no harm here,
        // as convertJetFiles has already removed its temporary folder on the way to this handler.
        die(error.description() + "\nNothing was converted.");
    }
    return EXIT_SUCCESS;
}
