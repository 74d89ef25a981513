/*
 * Lists the craftable items of a grade and costs them row by row while the window stays usable.
 * `cmdStart_Click` loads the rows and starts a single-shot timer; each `step` costs rows for a
 * short time and starts the timer again, until the rows run out, a stop is requested or the
 * database fails, and then `endRun` resets the button. The grid is also the work list: `costRow`
 * reads the recipe and rate back from it, and `m_nextRow` marks how far the run has come.
 */
#include "ui/calculators/frmPrimeCost.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "data/Items.h"
#include "data/Recipes.h"
#include "rules/Grades.h"
#include "rules/PrimeCost.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QScopedValueRollback>
#include <QThread>

using namespace std::chrono_literals;

namespace {

// Must match the column list in `Form_Load`. The first three columns have no width and only carry
// data for sorting and costing.
enum Column {
    Grade,
    SortKey,
    Recipe,
    Position,
    Letter,
    Rate,
    Name,
    Kind,
    Crystals,
    Cost,
    PerCrystal,
    Missing
};

constexpr auto StepLength = 15ms;
constexpr auto PauseForDialog = 50ms;

/// A row for each rate of each item. The key puts more crystals first, and then the lower rate.
std::vector<QStringList> rowsOf(const std::vector<Item>& items)
{
    std::vector<QStringList> rows;
    for (const Item& item : items) {
        // `std::exchange` gives the first rate `_060_` and a later one `_100_`. An item with 1,200
        // crystals gets keys starting 8800_060_ and 8800_100_, one with 500 crystals 9500_060_, so
        // the richer item comes first.
        QString variant = "_060_";
        for (const int rate : craftingRates(item.grade, item.type1)) {
            rows.push_back({
                QString::number(item.grade),
                PlainNumber(10'000 - item.crystal.value()) + std::exchange(variant, "_100_") + item.type1,
                QString::number(item.recipe),
                QString::number(rows.size() + 1),
                gradeLetter(item.grade),
                QString::number(rate),
                " " + item.name,
                item.type1,
                FormatAmount(item.crystal, "#,### "),
            });
        }
    }
    return rows;
}

} // namespace

frmPrimeCost::frmPrimeCost()
    : Window("frmPrimeCost", "제조 원가 vs 결정가 리스트", Sizable, 12000, 9000)
{
    fraTop = add<QGroupBox>(this, "fraTop", {30, 0, 11940, 645});
    cmdStart = add<QPushButton>(fraTop, "cmdStart", "보기", {90, 180, 1155, 375});
    onClick(cmdStart, [this] { cmdStart_Click(); });
    for (int index = 0; const int left : {1650, 2520, 3420, 4290, 5160}) {
        auto* option = add<OptionButton>(fraTop, indexed("optGrade", index), gradeCaption(index + 1),
                                         {left, 255, 780, 225});
        on(option, &OptionButton::selected, [this, index] { optGrade_Click(index); });
        ++index;
    }
    fgrd = add<Grid>(this, "fgrd", {0, 720, 12000, 8010});
    on(fgrd, &Grid::cellDoubleClicked, [this] { fgrd_DblClick(); });
    add<StatusBar>(this, "StatusBar1");

    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { guarded([this] { step(); }); });
}

void frmPrimeCost::Form_Load()
{
    placeOverMain();

    using enum Align;
    fgrd->setFixed(1, 4);
    fgrd->setColumns({
        {.width = 0},
        {.width = 0},
        {.width = 0},
        {.header = "번호", .width = 500, .align = CentreBottom},
        {.header = "등급", .width = 500, .align = CentreBottom},
        {.header = "성공률", .width = 700, .align = CentreBottom},
        {.header = "명칭", .width = 2300, .align = LeftBottom},
        {.header = "종류", .width = 800, .align = CentreBottom},
        {.header = "결정체", .width = 900, .align = RightBottom},
        {.header = "원가", .width = 1300, .align = RightBottom},
        {.header = "결정가", .width = 1300, .align = RightBottom},
        {.header = "누락", .width = 800, .align = CentreBottom},
    });
    fgrd->setSelectionColour(bgr(0xFF0000));
    fgrd->setList({});

    // `bLoading` is still true here, so `optGrade_Click` only records the remembered grade and no
    // run starts.
    findChild<OptionButton*>(indexed("optGrade", Setting::PrimeCost.get()))->setChecked(true);
}

void frmPrimeCost::resizeEvent(QResizeEvent*)
{
    fgrd->resize(width(), fgrd->height());
    extendDownTo(fgrd, height() - px(StatusBar::Height));
    // The name column takes what the others leave: at 12000 twips it gets 4860. The check on
    // `cols()` covers a resize that comes before `Form_Load` has set the columns.
    if (const int spare = toTwips(width()) - 7140; spare >= 0 && fgrd->cols() > Name)
        fgrd->setWidth(Name, spare);
    fraTop->resize(std::max(0, width() - px(60)), fraTop->height());
}

void frmPrimeCost::fgrd_DblClick()
{
    // `close()` delivers the close event before it returns, so the flag is set while `closeEvent`
    // runs. It is reset afterwards because the user may refuse and keep the window.
    const QScopedValueRollback closing(m_closingItself, true);
    close();
}

void frmPrimeCost::closeEvent(QCloseEvent* event)
{
    const bool byAnotherProgram = m_closeOrigin.byAnotherProgram();
    if (Form_QueryUnload(m_closingItself ? ByItself : byAnotherProgram ? ByAnotherProgram : ByUser))
        Window::closeEvent(event);
    else
        event->ignore();
}

bool frmPrimeCost::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Noted before the base class handles the message, so the origin is known by the time
    // `closeEvent` asks for it.
    m_closeOrigin.see(eventType, message);
    return Window::nativeEvent(eventType, message, result);
}

/// The window closes when the session ends. Until then a run stops as at "중지", unless it keeps the session
/// going.
bool frmPrimeCost::sessionMayEnd(const std::function<bool()>& mayAsk)
{
    // `mayAsk()` is called only during a run. An idle window has nothing to ask and agrees at
    // once.
    if (!Form_QueryUnload(BySessionEnd, bRunning && mayAsk()))
        return false;
    bStopRequest = bRunning;
    return true;
}

/// Returns whether the window may close; where the user may not be asked, it may. The grade is remembered
/// either way.
bool frmPrimeCost::Form_QueryUnload(CloseReason reason, bool mayAsk)
{
    using Box = QMessageBox;
    // The box appears only during a run and where asking is allowed. Any answer but Yes, Cancel
    // included, keeps the window open.
    const bool closes = !bRunning || !mayAsk
                        || showMessage({"작업이 진행중입니다. 종료하시겠습니까?" + QString::number(reason),
                                        "종료", Box::Question, Box::Yes | Box::No | Box::Cancel, Box::No})
                               == Box::Yes;
    guarded([this] { Setting::PrimeCost.save(iGradeIndex); });
    return closes;
}

void frmPrimeCost::optGrade_Click(int index)
{
    // During a run this is only recorded. The list keeps its grade until the next start reads the
    // new index.
    iGradeIndex = index;
    if (!bRunning && !bLoading)
        cmdStart_Click();
}

void frmPrimeCost::cmdStart_Click()
{
    // One button starts and stops. During a run it only leaves a request, which the next `step`
    // acts on; otherwise this line clears the request left over from the last run.
    bStopRequest = bRunning;
    if (bStopRequest)
        return;
    bRunning = true;
    bLoading = false;
    cmdStart->setText("중지");

    m_nextRow = 1;
    // `step` compares against this level to notice that a message box has opened a nested event
    // loop.
    m_loopLevel = thread()->loopLevel();
    // An empty result also returns true and leaves the old rows in the grid, so those are then
    // costed again.
    if (ListCraftItems() && hasRowsToCost()) {
        setCursor(Qt::BusyCursor);
        m_stepTimer.start(0ms);
    } else {
        endRun();
    }
}

/// False when the items could not be read. Without any, the grid keeps what it showed.
bool frmPrimeCost::ListCraftItems()
{
    std::vector<QStringList> rows;
    // The index counts from 0 and the grades from 1, so index 0 reads grade 1.
    if (!withDatabase([&] { rows = rowsOf(craftableItemsOfGrade(GameDb(), iGradeIndex + 1)); }))
        return false;
    if (rows.empty()) {
        informNothingFound();
        return true;
    }

    fgrd->setDataRows(rows);
    fgrd->sortRows(Grade, Position);
    // `rowsOf` numbered the rows in reading order. Sorting mixes those numbers, so they are given
    // anew.
    fgrd->numberRows(Position);
    fgrd->bandDataCells();
    fgrd->setCurrent(fgrd->row(), Letter);
    fgrd->highlightRow(fgrd->row());
    return true;
}

void frmPrimeCost::step()
{
    if (isClosed())
        return;
    // Behind a message box the run waits, so that it neither ends under its own question nor adds a box.
    if (thread()->loopLevel() > m_loopLevel)
        m_stepTimer.start(PauseForDialog);
    else if (withDatabase([this] { costNextRows(); }) && hasRowsToCost())
        m_stepTimer.start(0ms);
    else
        endRun();
}

void frmPrimeCost::costNextRows()
{
    const QDeadlineTimer deadline(StepLength);
    // Both databases are opened for each step and released at its end, so none stays open while
    // the event loop runs.
    const GameDb game;
    const PriceDb prices;
    prices.requirePriceColumn();
    while (hasRowsToCost()) {
        costRow(game, prices, m_nextRow++);
        // Checked after the row, so each step costs at least one row however slow it is, and the
        // run always advances.
        if (deadline.hasExpired())
            break;
    }
}

void frmPrimeCost::costRow(const GameFile& game, const PriceFile& prices, int row)
{
    const PrimeCost cost = PrimeCost::of(
        recipeCostLines(game, prices, fgrd->text(row, Recipe).toInt(), fgrd->text(row, Rate).toInt()));
    // Without a cost the cell is emptied, so no figure from an earlier run remains.
    fgrd->setText(row, Cost, cost.adena ? FormatAmount(*cost.adena, "#,##0 ") : QString());
    fgrd->setText(row, PerCrystal,
                  FormatAmount(cost.perCrystal(ReadAmount(fgrd->text(row, Crystals))), "#,##0.00 "));
    fgrd->setText(row, Missing, cost.incomplete ? "O" : "");
}

/// A stop takes effect after an item, so the first is always costed.
bool frmPrimeCost::hasRowsToCost() const
{
    // An empty recipe cell marks the end of the list, so every row must carry its recipe number.
    // With a stop requested, row 1 is still costed, but at `m_nextRow` 2 the run ends.
    return !(bStopRequest && m_nextRow > 1) && !fgrd->text(m_nextRow, Recipe).isEmpty();
}

void frmPrimeCost::endRun()
{
    // `bStopRequest` is left as it is, because the next start sets it again.
    unsetCursor();
    bRunning = false;
    cmdStart->setText("Refresh");
}
