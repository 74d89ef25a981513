/*
 * Checks the prime cost list, which works through the items of one grade in steps on the event
 * loop. Because no step runs until events are handled, a test can start a run with pressButton,
 * click, close or lock a file at a known point, and let the run go on with finishRun. The button
 * starts a run when idle and stops one that is going, so calling run() during a run ends it. The
 * fixture's small database gives figures that can be worked out by hand.
 */
#include "app/Settings.h"
#include "support/ProgramTest.h"
#include "ui/common/Window.h"

#include <QPushButton>
#include <QTest>

namespace {

enum Column { Position = 3, Rate = 5, Name, Cost = 9, PerCrystal, Missing };

class PrimeCostTest : public ProgramTest {
protected:
    PrimeCostTest()
    {
        game.sql(R"(
            INSERT INTO Items (Name, Grade, Recipe, Type1, Crystal) VALUES
                ('검', 3, 1, '검', 3), ('반지', 3, 2, '반지', 1200), ('돌', 3, 0, '검', 5), ('봉', 5, 3, '둔기', 0);
            INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount) VALUES
                (1, 60, '도면', 1, 1), (1, 60, '숯', 2, 5), (1, 60, '숯', 3, 7), (1, 100, '도면', 1, 1),
                (1, 100, '숯', 2, 6), (2, 100, '금', 2, 3), (3, 100, '숯', 2, 2);)");
        setPrice("도면", 9);
        setPrice("도면(60%)", 994);
        setPrice("숯", 0.5);
        setPrice("금", 2e9);
        // The setting holds the index of the grade option, one less than the grade: 2 stands for
        // grade 3.
        Setting::PrimeCost.save(2);
    }

    void openList() { list = open("mnuPrimeCost", "frmPrimeCost"); }
    /// No step runs until events are handled.
    void pressButton() const { list.find<QPushButton>("cmdStart")->click(); }
    void finishRun() const
    {
        // qWaitFor handles events while it waits. On a time-out ASSERT_TRUE returns from this
        // function only, and the calling test goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return list.text("cmdStart") == "Refresh"; }, 60'000));
    }
    void run() const
    {
        pressButton();
        finishRun();
    }

    Driver list;
};

TEST_F(PrimeCostTest, EachRateIsCostedAndGapsAreMarked)
{
    openList();
    run();
    // At 60% 검 costs 994 + (5 + 7) x 0.5 = 1,000, and 1,000 / 3 crystals is 333.33. At 100% only 6
    // x 0.5 = 3 is found: the 9 stored under the plain name 도면 isn't used, and O marks the gap. 돌
    // has no recipe and isn't listed.
    EXPECT_THAT(list.rows("fgrd"),
                ElementsAre("3|8800_060_반지|2|1|B|70| 반지|반지|1,200 |||O",
                            "3|8800_100_반지|2|2|B|100| 반지|반지|1,200 |6,000,000,000 |5,000,000.00 |",
                            "3|9997_060_검|1|3|B|60| 검|검|3 |1,000 |333.33 |",
                            "3|9997_100_검|1|4|B|100| 검|검|3 |3 |1.00 |O"));
    EXPECT_EQ(list.cellColour("fgrd", 2, Missing), Colour::Band);
    EXPECT_EQ(list.cellColour("fgrd", 2, Position), Colour::ButtonFace);

    setPrice("금", 1e300);
    run();
    // Three times 1e300 is too large to show: that row goes blank, and the rows after it are still
    // costed.
    EXPECT_THAT(list.column("fgrd", Cost), ElementsAre("", "", "1,000 ", "3 "));

    list.click("optGrade(4)");
    finishRun();
    EXPECT_THAT(list.rows("fgrd"), ElementsAre("5|10000_060_둔기|3|1|D|100| 봉|둔기| |1 ||"));
}

TEST_F(PrimeCostTest, AGradeWithoutItemsKeepsTheList)
{
    openList();
    list.click("optGrade(0)");
    // Before the first run an option only chooses the grade; once a run has finished, choosing one
    // starts the next run.
    EXPECT_EQ(list.text("cmdStart"), "보기");
    run();
    EXPECT_EQ(boxes.take().text, "찾는 데이타가 존재하지 않습니다.");
    EXPECT_THAT(list.column("fgrd", Missing), ElementsAre(""));

    list.click("optGrade(4)");
    finishRun();
    list.click("optGrade(1)");
    finishRun();
    boxes.take();
    EXPECT_THAT(list.column("fgrd", Name), ElementsAre(" 봉"));
    list.doubleClickCell("fgrd", 1, Name);
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(Setting::PrimeCost.get(), 1);
}

TEST_F(PrimeCostTest, AStopEndsTheRunAfterTheItemInHand)
{
    openList();
    pressButton();
    EXPECT_EQ(list.text("cmdStart"), "중지");
    list.find<QAbstractButton>("optGrade(4)")->click();
    run();
    // The second press stopped the run after its first item, still on grade 3; the grade chosen
    // meanwhile comes with the next run.
    EXPECT_THAT(list.column("fgrd", Missing), ElementsAre("O", "", "", ""));
    run();
    EXPECT_THAT(list.column("fgrd", Cost), ElementsAre("1 "));
}

TEST_F(PrimeCostTest, ClosingDuringARunAsksAndTheRunWaitsForTheAnswer)
{
    openList();
    pressButton();
    list.find<QAbstractButton>("optGrade(4)")->click();
    EXPECT_FALSE(list->close());
    // The digit at the end tells how closing was asked for: 0 is close(), 1 the double click, 2
    // the end of the session.
    EXPECT_EQ(boxes.take().text, "작업이 진행중입니다. 종료하시겠습니까?0");
    EXPECT_EQ(Setting::PrimeCost.get(), 4);
    // The first item ends up with an O, so a blank here means that the run stood still behind the
    // question.
    EXPECT_EQ(list.cell("fgrd", 1, Missing), "");
    finishRun();
    EXPECT_EQ(list.cell("fgrd", 4, Cost), "3 ");

    pressButton();
    boxes.answer(QMessageBox::Yes);
    emit list.grid("fgrd")->cellDoubleClicked();
    EXPECT_EQ(boxes.take().text, "작업이 진행중입니다. 종료하시겠습니까?1");
    // A step after the close would report the lock.
    const auto lock = prices.lock();
    QCoreApplication::processEvents();
    EXPECT_FALSE(list.isOpen());
}

TEST_F(PrimeCostTest, TheEndOfTheSessionAsksDuringARunAndMayBeKeptOff)
{
    openList();
    pressButton();
    list.find<QAbstractButton>("optGrade(4)")->click();
    EXPECT_FALSE(querySessionEnd([] { return true; }));
    EXPECT_EQ(boxes.take().text, "작업이 진행중입니다. 종료하시겠습니까?2");
    EXPECT_EQ(Setting::PrimeCost.get(), 4);
    finishRun();
    EXPECT_EQ(list.cell("fgrd", 4, Cost), "3 ");

    // Allowed, the run stops after the item in hand; the window closes when the session does end.
    list.find<QAbstractButton>("optGrade(2)")->click();
    boxes.answer(QMessageBox::Yes);
    EXPECT_TRUE(querySessionEnd([] { return true; }));
    EXPECT_EQ(boxes.take().text, "작업이 진행중입니다. 종료하시겠습니까?2");
    finishRun();
    EXPECT_THAT(list.column("fgrd", Missing), ElementsAre("O", "", "", ""));

    // Where nobody may answer, it stops without a question; with no run going, it asks nobody.
    list.find<QAbstractButton>("optGrade(2)")->click();
    EXPECT_TRUE(querySessionEnd([] { return false; }));
    finishRun();
    EXPECT_THAT(list.column("fgrd", Missing), ElementsAre("O", "", "", ""));
    EXPECT_TRUE(querySessionEnd([] {
        ADD_FAILURE();
        return true;
    }));
    EXPECT_TRUE(list.isOpen());
}

TEST_F(PrimeCostTest, NoFileIsHeldBetweenStepsAndAFailureIsReportedOnce)
{
    // The extra 5,000 items keep the run going long enough to lock the file in the middle of it.
    game.sql(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION SELECT i + 1 FROM n WHERE i < 5000)
                INSERT INTO Items (Name, Grade, Recipe, Type1, Crystal) SELECT i, 3, 1, '검', 3 FROM n)");
    openList();
    pressButton();
    while (list.cell("fgrd", 1, Missing).isEmpty())
        QCoreApplication::processEvents();
    const auto lock = prices.lock();
    finishRun();
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);

    const auto gameLock = game.lock();
    run();
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
}

TEST_F(PrimeCostTest, EndingTheProgramDuringARunAsksNothing)
{
    openList();
    pressButton();
    list.find<QAbstractButton>("optGrade(4)")->click();
    main.close();
    EXPECT_FALSE(list.isOpen());
    // The grade clicked during the run isn't stored on this way out, unlike after a close that was
    // refused.
    EXPECT_EQ(Setting::PrimeCost.get(), 2);
}

TEST_F(PrimeCostTest, TheSampleHasItemsOfEveryGradeAndFits)
{
    useSample();
    openList();
    run();
    for (int index = 0; index < 5; ++index) {
        list.click(QString("optGrade(%1)").arg(index));
        finishRun();
        EXPECT_THAT(list.column("fgrd", Cost), testing::Contains(testing::Ne(""))) << index;
    }
    EXPECT_THAT(list.cutOffTexts(), IsEmpty());
}

} // namespace
