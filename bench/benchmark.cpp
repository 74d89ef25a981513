// Times the real windows from the click to the finished paint. Every figure is a median. See bench/run.

#include "app/Settings.h"
#include "ui/common/Window.h"
#include "ui/controls/Grid.h"
#include "ui/controls/Tree.h"
#include "ui/main/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <cstdio>

namespace {

// Odd, so that the median is a value that was measured: the 21st of 41, at index 20.
constexpr int Rounds = 41;
// Ten times the data may cost up to 12 times as much, so work that grows in step with the data has
// a fifth to spare.
constexpr double MostGrowth = 12;

// The limit is a multiple of the yardstick, not a time: with a yardstick of 5 ms and a limit of 4,
// a value up to 20 ms holds.
struct Figure {
    const char* work;
    double value;
    double yardstick;
    double limit;
};

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double milliseconds(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Outside an event loop processEvents() leaves deferred deletions alone, so they are sent by hand.
// One pass can post further events, such as a paint after a layout, hence several.
void paintAll()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
}

/// `prepare` runs before each round and is not timed.
double timeOf(const std::function<void()>& work, const std::function<void(int round)>& prepare = {})
{
    std::vector<double> times;
    for (int round = 0; round < Rounds; ++round) {
        if (prepare)
            prepare(round);
        // What the preparation set off is finished here, so that it is not charged to the work.
        paintAll();
        QElapsedTimer timer;
        timer.start();
        work();
        paintAll();
        times.push_back(milliseconds(timer));
    }
    return median(times);
}

/// A figure for work that did not happen would be worthless.
void require(bool done, const char* what)
{
    if (!done)
        qFatal("Not done: %s", what);
}

template <typename Control = QWidget>
Control* find(const QWidget* window, const char* name)
{
    // Looked up as a QObject because menu actions are not widgets. An object of the wrong type
    // becomes null and ends the run like a missing one.
    auto* control = dynamic_cast<Control*>(window->findChild<QObject*>(name));
    require(control != nullptr, name);
    return control;
}

void click(const QWidget* window, const char* button)
{
    QTest::mouseClick(find(window, button), Qt::LeftButton);
}

void closeOthers()
{
    for (Window* window : openWindows()) {
        if (window != mainWindow())
            window->close();
    }
    paintAll();
}

/// Chooses a menu entry and returns its window once that is on the screen.
Window* open(const char* entry)
{
    find<QAction>(mainWindow(), entry)->trigger();
    const auto windows = openWindows();
    // Exactly the main window and the new one may be open, so other windows must be closed before
    // this is called.
    require(windows.size() == 2, entry);
    Window* opened = windows[windows[0] == mainWindow() ? 1 : 0];
    while (!opened->windowHandle()->isExposed())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return opened;
}

double timeOfOpening(const char* entry)
{
    closeOthers();
    return timeOf([&] { open(entry); }, [](int) { closeOthers(); });
}

void measureStart(const QString& folder, std::vector<Figure>& figures)
{
    std::array<std::vector<double>, 2> times;
    std::array<std::vector<double>, 2> megabytes;
    // The two programs take turns, the real one in even rounds, so that a change in the machine's
    // load falls on both.
    for (int round = 0; round < 2 * Rounds; ++round) {
        const int which = round % 2;
        QProcess process;
        QElapsedTimer timer;
        timer.start();
        process.start(QApplication::applicationDirPath() + (which == 0 ? "/start_program" : "/start_bare"),
                      {folder});
        // The child prints only after its first paint, so its first output stops the clock.
        require(process.waitForReadyRead(), "start");
        times[which].push_back(milliseconds(timer));
        // The child reports kB: 51200 becomes 50 MB.
        megabytes[which].push_back(process.readAll().trimmed().toDouble() / 1024);
        process.waitForFinished();
    }
    figures.push_back({"start to a painted main window", median(times[0]), median(times[1]), 2});
    figures.push_back({"peak memory then (MB)", median(megabytes[0]), median(megabytes[1]), 1.6});
}

/// Craftable equipment, the dearest kind: it has a recipe to price, and its drops are found by a scan.
double timeOfItemClick(const Window* main)
{
    Tree* results = find<Tree>(main, "tvResult");
    QStringList keys = results->childKeys();
    keys.removeIf([&](const QString& key) { return !results->text(key).contains("의장비"); });
    QString key;
    const double time = timeOf(
        [&] {
            QTest::mouseClick(results->viewport(), Qt::LeftButton, {},
                              results->visualRect(results->indexOf(key)).center());
        },
        [&](int round) {
            // Spreads the rounds over the list: of 4100 keys, round 1 takes index 100 and round 40
            // index 4000. Scrolling there first puts the row where the click can hit it.
            key = keys.at(round * keys.size() / Rounds);
            results->scrollTo(results->indexOf(key));
        });
    // `key` still holds the last round's item, so the title must show that one.
    require(find<QLabel>(main, "lblTitle")->text() == results->text(key), "item click");
    return time;
}

// `scale` raises the row counts demanded of the folder. The item clicks need the list that the
// search before them filled, and a repaint of the main window is the yardstick for all but the
// start-up figures.
std::vector<Figure> measure(const QString& folder, int scale)
{
    std::vector<Figure> figures;
    measureStart(folder, figures);

    Window* main = Main(folder);
    require(QTest::qWaitForWindowExposed(main), "main window");
    const double listAll = timeOf([&] { click(main, "cmdSearch(0)"); });
    require(find<Tree>(main, "tvResult")->count() >= 6000 * scale, "item list");
    const double itemClick = timeOfItemClick(main);
    const double repaint = timeOf([&] { main->repaint(); });
    const auto add = [&](const char* work, double time) { figures.push_back({work, time, repaint, 20}); };
    figures.push_back({"click on an item", itemClick, repaint, 4});
    add("list all items", listAll);

    const Window* prices = open("mnuMaterial");
    prices->findChild<QTabWidget*>()->setCurrentIndex(1);
    Grid* recipes = find<Grid>(prices, "fgrdRecipe");
    add("list 800 recipes", timeOf([&] { click(prices, "cmdSearch"); }));
    require(recipes->rows() > 800 * scale, "recipe list");
    // SQLite does not write a value that stays the same.
    const auto changeAll = [&](int round) {
        // Row 7 gets 7 in round 0 and 8 in round 1, so each save finds values that differ from the
        // last round's.
        for (int row = 1; row < recipes->rows(); ++row)
            recipes->setText(row, 5, QString::number(row + round));
    };
    add("save them", timeOf([&] { click(prices, "cmdApply"); }, changeAll));

    add("asset report", timeOfOpening("mnuProperty"));
    // The last timed round left this window open, so the check passes only if the entry brings up
    // the same window again.
    require(open("mnuProperty")->findChild<Grid*>()->rows() > 1400 * scale, "asset report");
    closeOthers();

    const Window* monsters = open("mnuMonsters");
    add("find all monsters by name", timeOf([&] { click(monsters, "cmdSearch(0)"); }));
    require(find<Tree>(monsters, "tvResult")->count() >= 2500 * scale, "name search");
    add("find all monsters by filter", timeOf([&] { click(monsters, "cmdSearch(1)"); }));
    require(find<Tree>(monsters, "tvResult")->count() >= 2500 * scale, "filter search");

    add("open the NPC window", timeOfOpening("mnuTrader"));
    add("open the coin guide", timeOfOpening("mnuCoins"));
    endProgram();
    // The next call of measure() builds another main window in this process, so pending deletions
    // are run first.
    paintAll();
    return figures;
}

} // namespace

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    prepareApplication();
    // Saved in the settings file, not just in memory, so that the child processes can find it too.
    Setting::ServerID.save(1);
    const std::vector<Figure> whole = measure(QApplication::arguments().at(1), 1);
    const std::vector<Figure> tenfold = measure(QApplication::arguments().at(2), 10);

    bool allHold = true;
    std::printf("%-32s %8s %10s %7s %6s | %9s %7s %6s\n", "work (ms)", "figure", "yardstick", "ratio",
                "limit", "10 x data", "ratio", "limit");
    for (size_t i = 0; i < whole.size(); ++i) {
        const auto& [work, value, yardstick, limit] = whole[i];
        const double growth = tenfold[i].value / value;
        // With a yardstick of 2 ms and a limit of 20, a value of 30 ms is within the 40 allowed;
        // 330 ms on the tenfold data is a growth of 11 and holds too.
        const bool holds = value <= limit * yardstick && growth <= MostGrowth;
        std::printf("%-32s %8.1f %10.1f %7.2f %6.1f | %9.1f %7.2f %6.1f%s\n", work, value, yardstick,
                    value / yardstick, limit, tenfold[i].value, growth, MostGrowth, holds ? "" : "  OVER");
        allHold = allHold && holds;
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
