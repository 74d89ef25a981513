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

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("KOVRIN_DB_PASSWORD");
    testing::InitGoogleMock(&argc, argv);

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
