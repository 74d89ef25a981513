#include "ui/base/frmAbout.h"

#include "app/State.h"
#include "app/SystemInfo.h"
#include "app/Version.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Controls.h"

#include <QProcess>

frmAbout::frmAbout()
    : Window("frmAbout", AppTitle + " 정보", Modal, 5730, 3555)
{
    add<PictureBox>(this, "picIcon", {240, 240, 480, 480})->setPixmap(programIcon().pixmap(px(480)));
    add<Label>(this, "lblTitle", AppTitle, {1050, 240})->setBold(10.5);
    add<Label>(this, "lblVersion", QString("버전 ") + ProgramVersion, {1050, 630});
    setBackColour(add<QWidget>(this, "Line1(0)", {90, 2445, 5550, 15}), bgr(0x808080));
    setBackColour(add<QWidget>(this, "Line1(1)", {90, 2460, 5550, 30}), Colour::White);

    auto* cmdOK = add<QPushButton>(this, "cmdOK", "확인", {3900, 2610, 1695, 375});
    setDefaultButton(cmdOK);
    setCancelButton(cmdOK);
    onClick(cmdOK, [this] { close(); });
    onClick(add<QPushButton>(this, "cmdSysInfo", "시스템 정보(&S)...", {3900, 3060, 1695, 375}),
            StartSysInfo);
}

void frmAbout::StartSysInfo()
{
    const QString program = systemInfoProgram(RegistryRoot::localMachine());
    if (program.isEmpty() || !QProcess::startDetached(program, {}))
        tell("지금은 시스템 정보를 사용할 수 없습니다.");
}
