#include "ui/main/StartUp.h"

#include "app/State.h"
#include "ui/common/LoadBasePrices.h"
#include "ui/common/Messages.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Look.h"
#include "ui/main/frmMain2.h"

#include <QApplication>

void prepareApplication()
{
    QApplication::setApplicationName("Kovrinware");
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(programIcon());
    applyLook();
}

Window* Main(const QString& programFolder)
{
    initState(programFolder);
    if (ServerID == 0)
        inform("자신의 접속 서버가 어딘지 먼저 선택 하신 후 사용하시기 바랍니다.");
    else if (!LoadBasePrices())
        return nullptr;
    return showWindow<frmMain2>();
}
