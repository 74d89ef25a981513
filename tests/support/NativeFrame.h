#pragma once

#include <QStringList>

class QWidget;

/// What the system draws around a top-level window, as Windows keeps it in the window's styles, in words:
/// "caption", "sizing border", "system menu", "minimise box", "maximise box", in that order. Empty on other
/// systems, which the program leaves to draw what they like.
QStringList nativeFrame(QWidget* window);

/// Whether the window has a button in the task bar. False on other systems.
bool inTaskBar(QWidget* window);
