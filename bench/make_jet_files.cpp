// Writes Jet files of made-up game items, of growing size, for timing their conversion:
//
//     make_jet_files FOLDER
//
// gives FOLDER/items-jet4-1000.mdb and so on.

#include "jetwriter/GameTables.h"
#include "jetwriter/JetWriter.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    const QCoreApplication application(argc, argv);
    const QDir folder(QCoreApplication::arguments().value(1, "."));
    const std::pair<jet::Version, int> files[] = {
        {jet::Version::Jet4, 1000},
        {jet::Version::Jet4, 10000},
        {jet::Version::Jet4, 100000},
        {jet::Version::Jet3, 100000},
    };
    for (const auto& [version, rows] : files) {
        const QString name =
            QString("items-jet%1-%2.mdb").arg(version == jet::Version::Jet4 ? 4 : 3).arg(rows);
        jet::writeJetFile(folder.filePath(name), version, {jet::gameItems(version, rows)});
    }
}
