// The yardstick for start-up: a bare Qt window with one Korean label.

#include "FirstPaint.h"

#include <QLabel>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    QLabel label("코브린");
    label.show();
    const FirstPaint watch(&label);
    return QApplication::exec();
}
