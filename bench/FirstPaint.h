#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>

/// Once the window has been painted, prints the peak memory in kB and ends the process at once.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, report);
        return false;
    }

private:
    static void report()
    {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        const QList<QByteArray> words = status.readAll().simplified().split(' ');
        std::puts(words.value(words.indexOf("VmHWM:") + 1).constData());
        std::fflush(stdout);
        std::_Exit(EXIT_SUCCESS);
    }
};
