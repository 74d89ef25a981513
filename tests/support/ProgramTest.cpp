/*
 * Starts and ends the program inside the test process and reaches its windows through Driver. The
 * methods that need a running program start it themselves, and startAsIs ends the previous run
 * before calling Main.
 */
#include "support/ProgramTest.h"

#include "ui/common/Window.h"
#include "ui/main/StartUp.h"

#include <QAction>
#include <QApplication>

ProgramTest::~ProgramTest()
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "The wait cursor was left on";
    // Ends the program before the base class removes the folder that its files lie in.
    endProgram();
    settleEvents();
}

Driver ProgramTest::start()
{
    addBasePrices();
    return startAsIs();
}

Driver ProgramTest::startAsIs()
{
    endProgram();
    settleEvents();
    main = Driver(Main(folder.path()));
    return main;
}

Driver ProgramTest::open(const QString& menuEntry, const QString& windowName)
{
    if (!main.isOpen())
        start();
    main.find<QAction>(menuEntry)->trigger();
    const Driver opened = window(windowName);
    EXPECT_TRUE(opened.isOpen()) << menuEntry << " did not open " << windowName;
    return opened;
}

void ProgramTest::selectItem(const QString& name)
{
    if (!main.isOpen())
        start();
    main.type("txtSeek(0)", name);
    main.click("cmdSearch(0)");
    const Tree* results = main.tree("tvResult");
    // The search may list other items too, so only an exact name is clicked.
    for (const QString& key : results->childKeys()) {
        if (results->text(key) == name)
            return main.clickNode("tvResult", key);
    }
    ADD_FAILURE() << "The search did not find " << name;
}

Driver ProgramTest::window(const QString& name)
{
    const auto windows = openWindows();
    const auto found = std::ranges::find(windows, name, &Window::objectName);
    // A null window makes a Driver whose isOpen is false.
    return found == windows.end() ? nullptr : *found;
}
