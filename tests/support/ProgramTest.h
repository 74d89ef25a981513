#pragma once

#include "support/Boxes.h"
#include "support/Driver.h"
#include "support/Files.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// The real program on real files. A test fills the files, calls `start` or `open`, and works the windows.
class ProgramTest : public FilesTest {
protected:
    ~ProgramTest() override;

    /// Starts the program, ending it first if it runs, after giving the base rows a price where they lack a
    /// row.
    Driver start();
    /// Starts the program on the files exactly as they are.
    Driver startAsIs();
    /// Chooses a menu entry, starting the program if need be, and returns the window of that name.
    Driver open(const QString& menuEntry, const QString& windowName);
    /// Searches for an item by its name and clicks it, starting the program if need be.
    void selectItem(const QString& name);
    /// The open window of that name; `isOpen()` is false when there is none.
    static Driver window(const QString& name);

    Boxes boxes;
    Driver main;
};
