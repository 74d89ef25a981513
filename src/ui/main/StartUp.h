#pragma once

#include <QString>

class Window;

/// Gives the application its name, icon and look. Once, before the first window.
void prepareApplication();

/// Starts the program on the files in `programFolder` and returns its main window, shown.
/// Returns null when a missing price database has ended the program first.
Window* Main(const QString& programFolder);
