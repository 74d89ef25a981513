#include "ui/common/CloseOrigin.h"

#include <QByteArray>

#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>

// The close box, the system menu and Alt+F4 send the close command, and the command sends WM_CLOSE. Other
// programs send WM_CLOSE alone.
void CloseOrigin::see(const QByteArray& eventType, const void* message)
{
    if (eventType != "windows_generic_MSG")
        return;
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message == WM_SYSCOMMAND && (msg->wParam & 0xFFF0) == SC_CLOSE)
        m_commanded = true;
    else if (msg->message == WM_CLOSE)
        m_byAnotherProgram = !std::exchange(m_commanded, false);
}
#else
void CloseOrigin::see(const QByteArray&, const void*) {}
#endif

bool CloseOrigin::byAnotherProgram()
{
    return std::exchange(m_byAnotherProgram, false);
}
