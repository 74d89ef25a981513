/*
 * Prepares the application, opens the window that Main returns and runs the event loop until that
 * window is destroyed.
 */
#include "ui/common/Window.h"
#include "ui/main/StartUp.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    prepareApplication();

    const Window* hub = Main(QApplication::applicationDirPath());
    if (!hub)
        return EXIT_FAILURE;
    QObject::connect(hub, &QObject::destroyed, &application, [] { QApplication::exit(); });
    return QApplication::exec();
}
