/*
 * Walks through the program's windows by way of the main window's menus, buttons and item grid,
 * and repeats that walk with different checks. visitAll works one control at a time and passes the
 * windows that have opened to a callback; forOthers then closes them, so the next step starts with
 * the main window alone. One walk looks for cut-off texts, one compares native frames, and one
 * presses buttons after a data file was damaged. An item is selected before the walk, as the three
 * tests that use it do.
 */
#include "support/NativeFrame.h"
#include "support/ProgramTest.h"
#include "ui/common/Window.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace {

class WholeProgramTest : public ProgramTest {
protected:
    WholeProgramTest()
    {
        useSample();
        start();
    }

    QList<QAction*> windowEntries() const
    {
        QList<QAction*> entries;
        for (const QAction* menu : main->findChild<QMenuBar*>()->actions()) {
            for (QAction* entry : menu->menu()->actions()) {
                if (!entry->isSeparator() && entry->objectName() != "mnuExit"
                    && entry->objectName() != "mnuCurrency")
                    entries.append(entry);
            }
        }
        return entries;
    }

    /// Hands every window but the main one to `use`, and closes it.
    static void forOthers(const std::function<void(const Driver&)>& use)
    {
        for (Window* other : openWindows()) {
            if (other == mainWindow())
                continue;
            const Driver driver(other);
            use(driver);
            // The callback may have closed the window itself, for instance by pressing one of its
            // buttons.
            if (driver.isOpen())
                driver.close();
        }
    }

    /// Opens each window in turn, the ones behind the main window's own controls too.
    void visitAll(const std::function<void(const Driver&)>& use)
    {
        for (QAction* entry : windowEntries()) {
            entry->trigger();
            forOthers(use);
            // A damaged data file can make the program close its main window, and then there is
            // nothing left to trigger.
            if (!main.isOpen())
                return;
        }
        for (const char* button :
             {"cmdRecipe", "cmdRecipeTree(0)", "cmdEditInfo", "cmdAddNew", "cmdEditRecipe"}) {
            main.find<QAbstractButton>(button)->click();
            forOthers(use);
        }
        main.doubleClickCell("fgrdItem", 1, 3);
        forOthers(use);
    }
};

TEST_F(WholeProgramTest, EveryWindowOpensOnTheSampleWithoutABoxOrACutOffText)
{
    selectItem("청람의검");
    EXPECT_THAT(main.cutOffTexts(), IsEmpty());
    QSet<QString> seen{main->objectName()};
    visitAll([&](const Driver& opened) {
        seen.insert(opened->objectName());
        EXPECT_THAT(opened.cutOffTexts(), IsEmpty()) << opened->objectName();
    });
    // The main window's own name seeds the set, so 30 means the main window and 29 others. A
    // window reached twice counts once; one that never opens lowers the count, and the names are
    // printed to show which is absent.
    EXPECT_EQ(seen.size(), 30) << seen.values().join(u' ');
}

TEST_F(WholeProgramTest, EveryShortcutWorksFromTheSearchBox)
{
    main.type("txtSeek(0)", "검");
    for (const QAction* entry : windowEntries()) {
        if (entry->shortcut().isEmpty())
            continue;
        main.press(entry->shortcut()[0].key(), entry->shortcut()[0].keyboardModifiers());
        // Two windows are the main one and the one just opened, which has to be closed before the
        // next shortcut for the count to hold.
        EXPECT_EQ(openWindows().size(), 2) << entry->objectName();
        forOthers([](const Driver&) {});
    }
    // A shortcut that leaked into the search box as typed text would show up here.
    EXPECT_EQ(main.text("txtSeek(0)"), "검");
}

class WholeProgramOnWindows : public WholeProgramTest {};

TEST_F(WholeProgramOnWindows, EachWindowHasTheFrameOfItsBorder)
{
    if (QGuiApplication::platformName() != "windows")
        GTEST_SKIP() << "Only Windows draws the frames";
    // The windows with a fixed border, which can be neither sized nor minimised nor maximised; the others
    // are sizable. The options and the About box also stay out of the task bar.
    const QSet<QString> fixedBorder{"frmServers",    "frmCastles",  "frmOptions",   "frmAbout",
                                    "frmRecipeTree", "frmSoulshot", "frmSoulshot2", "frmDress",
                                    "frmDress2",     "frmMyItem",   "frmNewItems",  "frmEditMain",
                                    "frmRecipeEdit"};
    const QSet<QString> outOfTaskBar{"frmOptions", "frmAbout"};
    const QStringList fixedFrame{"caption", "system menu"};
    const QStringList sizableFrame{"caption", "sizing border", "system menu", "minimise box", "maximise box"};

    selectItem("청람의검");
    QSet<QString> fixedSeen;
    const auto check = [&](const Driver& driver) {
        QWidget* const window = driver.operator->();
        const QString name = window->objectName();
        // Noted so that the last check can tell a fixed window that had the right frame from one
        // that never opened.
        if (fixedBorder.contains(name))
            fixedSeen.insert(name);
        EXPECT_EQ(nativeFrame(window), fixedBorder.contains(name) ? fixedFrame : sizableFrame) << name;
        if (outOfTaskBar.contains(name)) {
            EXPECT_FALSE(inTaskBar(window)) << name;
        }
    };
    check(main);
    EXPECT_TRUE(inTaskBar(main.operator->()));
    visitAll(check);
    EXPECT_EQ(fixedSeen, fixedBorder);
}

struct Damage {
    const char* name;
    bool toPrices;
    // A plain function pointer, so the lambdas in the table of cases can't capture anything.
    void (*apply)(const TestFile&);
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class DamagedFileTest : public WholeProgramTest, public testing::WithParamInterface<Damage> {
protected:
    /// Presses every button that shows, and clicks the first leaf of every tree.
    static void tryEverything(const Driver& window)
    {
        for (Tree* tree : window->findChildren<Tree*>()) {
            // Starts at the root and follows the first child until a node has none. A tree without
            // nodes leaves the key empty and isn't clicked.
            QString leaf;
            while (!tree->childKeys(leaf).isEmpty())
                leaf = tree->childKeys(leaf).front();
            if (!leaf.isEmpty())
                window.clickNode(tree->objectName(), leaf);
        }
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            // Spaces are taken out first, so that a caption spread as "종 료" still compares equal
            // to "종료".
            const QString caption = button->text().simplified().remove(u' ');
            const bool closes = caption == "종료" || caption == "취소" || caption == "확인";
            if (window.isOpen() && !closes && !button->objectName().isEmpty()
                && window.shows(button->objectName()))
                button->click();
        }
    }
};

TEST_P(DamagedFileTest, EveryWindowOpensOrRefuses)
{
    selectItem("청람의검");
    // The fixture has already started the program on the intact sample, so the file goes bad under
    // a running program.
    const TestFile& file = GetParam().toPrices ? prices : game;
    GetParam().apply(file);
    const QByteArray before = file.bytes();

    visitAll(tryEverything);
    if (main.isOpen())
        tryEverything(main);
    EXPECT_THAT(boxes.takeTexts(), testing::Not(IsEmpty()));
    // An SQLite database file starts with the word SQLite. The cases that only drop a table still
    // do and may be written to; a file that no longer does must stay byte for byte as the damage
    // left it.
    if (!before.startsWith("SQLite")) {
        EXPECT_EQ(file.bytes(), before);
    }
}

void remove(const TestFile& file)
{
    file.remove();
}

void empty(const TestFile& file)
{
    file.overwrite("");
}

void garble(const TestFile& file)
{
    file.overwrite(QByteArray(50'000, '\x7f'));
}

// No name generator is given, so the cases are numbered /0 to /8 and their names appear only in
// the printed parameter.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    testing::Values(
        Damage{"GameMissing", false, remove}, Damage{"GameEmpty", false, empty},
        Damage{"GameGarbage", false, garble},
        Damage{"GameWithoutItems", false, [](const TestFile& file) { file.sql("DROP TABLE Items"); }},
        Damage{"GameWithoutRecipes", false, [](const TestFile& file) { file.sql("DROP TABLE Recipes"); }},
        Damage{"PricesMissing", true, remove}, Damage{"PricesEmpty", true, empty},
        Damage{"PricesGarbage", true, garble},
        Damage{"PricesWithoutMaterials", true,
               [](const TestFile& file) { file.sql("DROP TABLE Materials"); }}));

} // namespace
