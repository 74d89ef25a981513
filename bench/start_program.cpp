// The program's own start-up on the folder given, up to its first paint.

#include "FirstPaint.h"
#include "ui/common/Window.h"
#include "ui/main/StartUp.h"

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    prepareApplication();
    const FirstPaint watch(Main(QApplication::arguments().at(1)));
    return QApplication::exec();
}
