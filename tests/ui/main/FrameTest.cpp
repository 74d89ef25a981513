/*
 * Checks what the main window does at the edges of its life: a first start, missing files or rows,
 * closing, exiting and the end of the session. The later tests start the program several times in
 * one folder, so what one run saves is what the next one reads.
 */
#include "app/Settings.h"
#include "app/State.h"
#include "support/ProgramTest.h"
#include "ui/common/Window.h"

#include <QAction>

using FrameTest = ProgramTest;

TEST_F(FrameTest, AFirstStartAsksForAServerAndNeedsNoFile)
{
    chooseServer(0);
    game.remove();
    prices.remove();
    startAsIs();
    EXPECT_EQ(boxes.take().text, "자신의 접속 서버가 어딘지 먼저 선택 하신 후 사용하시기 바랍니다.");
    EXPECT_EQ(main->windowTitle(), "코브린 (Kovrinhall) - ");
    EXPECT_EQ(main->size(), QSize(800, 600));
    EXPECT_THAT(main.cutOffTexts(), IsEmpty());
}

TEST_F(FrameTest, StartUpCachesTheBasePricesUpToTheFirstMissingRow)
{
    setPrice("결정체-S그레이드", 1234.5);
    setPrice("마정석", 1235.5);
    start();
    // A half goes to the even neighbour: 1234.5 becomes 1234 but 1235.5 becomes 1236. Slot 0 of
    // both arrays stays 0.
    EXPECT_THAT(CrystalPrice, ElementsAre(0, 1234, 100, 100, 100, 100));
    EXPECT_THAT(OrePrice, ElementsAre(0, 100, 1236));

    for (const QString missing : {"푸른집혼석13", "결정체-D그레이드"}) {
        prices.sql("DELETE FROM Materials WHERE Name = '" + missing + "'");
        EXPECT_TRUE(startAsIs().isOpen());
        EXPECT_TRUE(boxes.take().text.startsWith("기본 정보가 없습니다."));
    }
    // The deletions add up over the two starts. The last slot held 100 before, so its 0 shows that
    // a start does not keep old prices.
    EXPECT_THAT(CrystalPrice, ElementsAre(0, 1234, 100, 100, 100, 0));
}

TEST_F(FrameTest, WithoutThePriceFileTheProgramNamesTheBoardAndEnds)
{
    Setting::WebBoard.save("board.example");
    prices.remove();
    EXPECT_FALSE(startAsIs().isOpen());
    EXPECT_TRUE(boxes.take().text.endsWith("바랍니다.\r\nboard.example\r\n\r\n프로그램을 종료합니다."));
}

TEST_F(FrameTest, ClosingKeepsFiltersAndPlacementAndExitOnlyTheFilters)
{
    start().click("chkRecipe");
    main.choose("cboGrade", "A 급");
    main->move(30, 40);
    main->resize(700, 500);
    main.close();

    start();
    EXPECT_EQ(QRect(main->pos(), main->size()), QRect(30, 40, 700, 500));
    EXPECT_TRUE(main.find<QCheckBox>("chkRecipe")->isChecked());
    EXPECT_EQ(main.text("cboGrade"), "A 급");

    main.choose("cboType", "재료");
    main.choose("cboGrade", "B 급");
    main->resize(750, 550);
    main.find<QAction>("mnuExit")->trigger();
    EXPECT_FALSE(main.isOpen());

    start();
    // Exit did not save 750 x 550, so the size of the last close returns.
    EXPECT_EQ(main->size(), QSize(700, 500));
    EXPECT_EQ(main.text("cboType") + main.text("cboGrade"), "재료전체");

    main->showMaximized();
    main.close();
    EXPECT_TRUE(start()->isMaximized());
    // Saved sizes count 15 units to a pixel, so 10500 is the 700 of the normal window: closing it
    // maximized leaves the saved width alone.
    EXPECT_EQ(Setting::MainFormWidth.get(), 10500);
}

TEST_F(FrameTest, TheEndOfTheSessionSavesWhatClosingSavesAndClosesNothingYet)
{
    start().click("chkRecipe");
    main->resize(700, 500);
    EXPECT_TRUE(querySessionEnd([] { return true; }));
    EXPECT_TRUE(main.isOpen());
    EXPECT_EQ(Setting::Recipe.get(), 1);
    EXPECT_EQ(Setting::MainFormWidth.get(), 10500);
}
