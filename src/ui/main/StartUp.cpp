/*
 * Prepares the application and opens the main window. Main sets up the state, offers to convert
 * Jet databases and, once a server is chosen, loads the base prices before it shows the window.
 */
#include "ui/main/StartUp.h"

#include "app/Conversion.h"
#include "app/State.h"
#include "ui/common/Handlers.h"
#include "ui/common/LoadBasePrices.h"
#include "ui/common/Messages.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Look.h"
#include "ui/main/frmMain2.h"

#include <QApplication>
#include <QDir>

namespace {

/// Where Jet files lie in the place of ours, offers to convert them. The originals go into a backup folder.
void offerConversion(const QString& programFolder)
{
    const QDir folder(programFolder);
    // Source and target are the same folder, so the converted files take the place of the
    // originals.
    Conversion conversion{.from = programFolder, .to = programFolder};
    for (const QString& name : DatabaseNames) {
        if (formatOf(folder.filePath(name)) == FileFormat::Jet)
            conversion.names.append(name);
    }
    if (conversion.names.isEmpty())
        return;

    if (!confirm(
            conversion.names.join(", ")
            + " 파일이 Jet 형식입니다.\r\n이 프로그램에서 쓰는 형식으로 변환할까요?\r\n원래 파일은 프로그램 "
              "폴더 안의 backup 폴더에 그대로 남겨 둡니다.")) {
        inform("변환하지 않았습니다. 변환하는 방법은 README.md의 \"Bringing your own data\"에 있습니다.");
        return;
    }
    QString backup;
    // On failure the handler reports the error and start-up goes on, as it does after a refusal.
    const bool converted =
        withDatabase([&] { backup = convertJetFiles(conversion); },
                     [](const Error& error) {
                         tell(error.description() + "\r\n\r\n변환하지 못했습니다. 파일은 바뀌지 않았습니다.");
                     });
    if (converted)
        inform("변환했습니다. 원래 파일은 다음 폴더에 있습니다.\r\n" + QDir::toNativeSeparators(backup));
}

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName("Kovrinware");
    // Closing the last window does not end the program; it has to be quit explicitly.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    applyLook();
}

Window* Main(const QString& programFolder)
{
    initState(programFolder);
    // Comes before the prices are loaded, so that they are read from the converted files.
    offerConversion(programFolder);
    // Without a server the prices stay unloaded and the window still opens; with one, a failed
    // load returns null and no window.
    if (ServerID == 0)
        inform("자신의 접속 서버가 어딘지 먼저 선택 하신 후 사용하시기 바랍니다.");
    else if (!LoadBasePrices())
        return nullptr;
    return showWindow<frmMain2>();
}
