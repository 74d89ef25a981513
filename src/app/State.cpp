/*
 * Sets the state that the windows share, from the program folder and the settings at start-up and
 * again when the server changes. Both routes end in one step that also zeroes the price caches, so
 * no price of the former server lingers.
 */
#include "app/State.h"

#include "app/Settings.h"

#include <QDir>

namespace {

void useServer(int id, const QString& name)
{
    ServerID = id;
    ServerName = name;
    CrystalPrice = {};
    OrePrice = {};
}

} // namespace

void initState(const QString& programFolder)
{
    const QDir folder(programFolder);
    GameDbPath = folder.filePath("Kovrin.mdb");
    PriceDbPath = folder.filePath("Selvrin.mdb");
    IconPath = folder.filePath("Icons/");
    CurrentItemCode = 0;
    useServer(Setting::ServerID.get(), Setting::Server.get());
}

void changeServer(int id, const QString& name)
{
    // Saving can throw, so it comes first: the server in memory then stays as it was.
    Setting::ServerID.save(id);
    Setting::Server.save(name);
    useServer(id, name);
}

QString titleWithServer()
{
    return AppTitle + " - " + ServerName;
}
