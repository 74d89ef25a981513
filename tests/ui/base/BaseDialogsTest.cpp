/*
 * Drives the server, castle, options and about dialogs from the main menu and checks what they
 * leave behind: settings, rows in the price file, and the globals that hold the current server and
 * the crystal prices. A dialog is worked through a Driver, while the boxes it raises are collected
 * in boxes, from which the test fetches them. An answer other than the default has to be queued
 * before the action that raises the question.
 */
#include "app/Settings.h"
#include "app/State.h"
#include "support/ProgramTest.h"

using BaseDialogsTest = ProgramTest;

TEST_F(BaseDialogsTest, AConfirmedServerIsStoredShownAndLoaded)
{
    start();
    prices.sql("UPDATE Materials SET Currency22 = 2200");
    const Driver chooser = open("mnuServer", "frmServers");
    EXPECT_THAT(chooser.cutOffTexts(), IsEmpty());

    const auto firstServerIsLit = [&] {
        return chooser.grid("fgrd")->viewport()->grab().toImage().pixelColor(3, 3) == Colour::Selection;
    };
    EXPECT_FALSE(firstServerIsLit());
    chooser.clickCell("fgrd", 0, 1);
    EXPECT_TRUE(firstServerIsLit());
    boxes.answer(QMessageBox::Cancel);
    chooser.doubleClickCell("fgrd2", 1, 2);
    EXPECT_FALSE(firstServerIsLit());
    EXPECT_EQ(boxes.take().text, "\" 22 : 오필리아 (Ophylia) \" 서버로 설정하시겠습니까?");
    EXPECT_EQ(ServerID, 7);

    chooser.press(Qt::Key_Down);
    chooser.press(Qt::Key_Return);
    EXPECT_EQ(boxes.take().title, "서버선택");
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_EQ(main->windowTitle(), "코브린 (Kovrinhall) -  22 : 오필리아 (Ophylia) ");
    EXPECT_EQ(Setting::ServerID.get(), 22);
    EXPECT_EQ(CrystalPrice[5], 2200);
}

TEST_F(BaseDialogsTest, ALoadThatStopsLeavesNoPriceOfThePreviousServer)
{
    start();
    // Only this crystal gets a price for server 1. The load takes the 5, meets a null and stops,
    // and the other places must then read 0, not the earlier server's prices.
    prices.sql("UPDATE Materials SET Currency1 = 5 WHERE Name = '결정체-S그레이드'");
    open("mnuServer", "frmServers").doubleClickCell("fgrd", 0, 0);
    boxes.take();
    EXPECT_EQ(boxes.takeError(), Error::NullValue);
    EXPECT_THAT(CrystalPrice, ElementsAre(0, 5, 0, 0, 0, 0));

    prices.remove();
    open("mnuServer", "frmServers").click("cmdOK");
    EXPECT_TRUE(boxes.takeTexts().last().startsWith("Selvrin.mdb 화일이 없습니다."));
    EXPECT_FALSE(main.isOpen());
}

TEST_F(BaseDialogsTest, CastleRatesAreStoredOnOpeningAndReachTheirTowns)
{
    setPrice("루운성", 5);
    const Driver castles = open("mnuCastles", "frmCastles");
    EXPECT_THAT(castles.cutOffTexts(), IsEmpty());
    EXPECT_EQ(storedPrice("아덴성"), "0");
    EXPECT_THAT(castles.row("fgrdCastles", 22), ElementsAre(" 루운", " 루운성 마을", "20", "5", "25"));
    EXPECT_THAT(castles.row("fgrdCastles", 19), ElementsAre(" 슈트가르트", " 드워프 마을", "15", "", "15"));

    castles.edit("fgrdInfo", 1, 1, "1,200");
    castles.typeInCell("fgrdInfo", 5, 1, "14.6");
    castles.click("cmdAdd");
    // 14.6 is stored as 15, which then reaches the towns of that castle: 30 is a base of 15 plus
    // 15, and 65 is 50 plus 15.
    EXPECT_EQ(storedPrice("오렌성"), "15");
    EXPECT_EQ(castles.column("fgrdCastles", 4).mid(11, 5).join(u' '), "30 30 65 30 30");
    EXPECT_EQ(castles.cell("fgrdCastles", 2, 4), "1220");
}

TEST_F(BaseDialogsTest, RatesThatCouldNotBeReadAreNeverZeroed)
{
    setPrice("아덴성", 10);
    start();
    auto held = prices.lock();
    const Driver castles = open("mnuCastles", "frmCastles");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    // The lock is let go before the save, so the save itself can succeed. A row that was neither
    // read nor typed in has to be left out of it, which keeps 아덴성 at 10.
    held.reset();

    castles.edit("fgrdInfo", 2, 1, "3");
    castles.click("cmdAdd");
    EXPECT_EQ(storedPrice("아덴성"), "10");
    EXPECT_EQ(storedPrice("글루디오성"), "3");
}

TEST_F(BaseDialogsTest, WithoutAServerTheCastleSaveStopsAtTheFirstRow)
{
    chooseServer(0);
    const Driver castles = open("mnuCastles", "frmCastles");
    boxes.take();
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
    EXPECT_EQ(castles.cell("fgrdInfo", 8, 1), "0");
    // The first castle has a row without a price and the second has no row, so the save stopped
    // between them.
    EXPECT_EQ(storedPrice("아덴성") + storedPrice("글루디오성"), "NULLno row");
}

TEST_F(BaseDialogsTest, CrystalRangesAreCheckedAndSavedTogether)
{
    for (const TextSetting& range : Setting::CrystalRanges)
        range.save("100*200*10");
    Setting::CrystalRanges[0].save("0*0*0");
    const Driver options = open("mnuOptions", "frmOptions");
    EXPECT_THAT(options.cutOffTexts(), IsEmpty());

    options.edit("fgrd", 2, 1, "600");
    options.click("cmdApply");
    options.edit("fgrd", 2, 2, "3000000000");
    options.click("cmdApply");
    // Each press reports one fault. A start above its end comes first, 600 against 200 for A,
    // although S is still all zeros; with that cured, the zeros of S are named.
    EXPECT_THAT(boxes.takeTexts(),
                ElementsAre("A 결정체의 시작 금액이 더 큽니다. ", "S 결정체의 금액은 0 보다커야합니다. "));

    options.edit("fgrd", 1, 1, "99.6");
    options.edit("fgrd", 1, 2, "10,400");
    options.typeInCell("fgrd", 1, 3, "-300");
    options.click("cmdApply");
    // S is in order now, so the 3,000,000,000 left in A turns out too large to save. The new S
    // range isn't stored either: the table is saved as a whole or not at all.
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(Setting::CrystalRanges[0].get(), "0*0*0");

    options.edit("fgrd", 2, 2, "600");
    options.click("cmdApply");
    // 99.6 rounds to 100, the typed minus sign is dropped, and a range with equal ends, 600 and
    // 600, is accepted.
    EXPECT_EQ(Setting::CrystalRanges[0].get(), "100*10400*300");
    EXPECT_EQ(Setting::CrystalRanges[1].get(), "600*600*10");
}

TEST_F(BaseDialogsTest, TheAboutBoxNamesTheVersionAndClosesOnEsc)
{
    const Driver about = open("mnuAbout", "frmAbout");
    EXPECT_THAT(about.cutOffTexts(), IsEmpty());
    EXPECT_EQ(about.text("lblVersion"), "버전 0.4.7");
    about.click("cmdSysInfo");
    EXPECT_EQ(boxes.take().text, "지금은 시스템 정보를 사용할 수 없습니다.");
    about.press(Qt::Key_Escape);
    EXPECT_FALSE(about.isOpen());
}
