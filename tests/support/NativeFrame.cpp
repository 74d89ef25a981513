/*
 * Reads a window's native style bits through the Windows API to tell which frame parts and task
 * bar button it has; elsewhere both functions return fixed empty answers.
 */
#include "support/NativeFrame.h"

#include <QWidget>

#ifdef Q_OS_WIN
#include <windows.h>

QStringList nativeFrame(QWidget* window)
{
    const LONG_PTR style = GetWindowLongPtrW(reinterpret_cast<HWND>(window->winId()), GWL_STYLE);
    QStringList words;
    const auto add = [&](LONG_PTR bits, const char* word) {
        // WS_CAPTION is made of two bits, and one of them is WS_BORDER, so a window with just a
        // thin border must not pass for one with a caption.
        if ((style & bits) == bits)
            words.append(word);
    };
    add(WS_CAPTION, "caption");
    add(WS_THICKFRAME, "sizing border");
    add(WS_SYSMENU, "system menu");
    add(WS_MINIMIZEBOX, "minimise box");
    add(WS_MAXIMIZEBOX, "maximise box");
    return words;
}

// The shell's rule: a window asks for a button, or is neither owned nor a tool window.
bool inTaskBar(QWidget* window)
{
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    return (style & WS_EX_APPWINDOW) || !(GetWindow(handle, GW_OWNER) || (style & WS_EX_TOOLWINDOW));
}
#else
QStringList nativeFrame(QWidget*)
{
    return {};
}

bool inTaskBar(QWidget*)
{
    return false;
}
#endif
