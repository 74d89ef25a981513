#include "ui/main/StartUp.h"

#include <QApplication>

#include <gmock/gmock.h>

/// The font libraries keep their caches until the process ends, and GLib its own for each thread.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libglib-2.0\n";
}

/// With Debian 12's C library the leak checker may take a thread's dynamic TLS for a range it
/// cannot read, and crash while scanning it; so thread-local storage is not scanned.
extern "C" const char* __lsan_default_options()
{
    return "use_tls=0";
}

/// A suite named "…OnWindows" looks at what Windows itself makes of the windows, so on Windows it runs on
/// the system's own platform when it is run alone, as CTest runs each test. Everything else runs offscreen:
/// real windows side by side on one display would take each other's focus.
static bool onWindowsPlatform()
{
#ifdef Q_OS_WIN
    return QString::fromStdString(GTEST_FLAG_GET(filter)).section(u'.', 0, 0).endsWith(u"OnWindows");
#else
    return false;
#endif
}

int main(int argc, char* argv[])
{
    qunsetenv("KOVRIN_DB_PASSWORD");
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", onWindowsPlatform() ? "windows" : "offscreen");

    // The offscreen platform remarks on every window call that it has no use for.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
                print(type, context, text);
        });

    QApplication application(argc, argv);
    prepareApplication();
    return RUN_ALL_TESTS();
}
