/*
 * Opens the two shot calculators from the menu, types into them as a user would, and checks their
 * grids, message boxes, the price file and the cached CrystalPrice and OrePrice. The fixture
 * stores one crystal price and both ore prices before a window opens, so the expected costs rest
 * on 20,000, 287 and 1,287. One window turns crystals on hand into shots and profit, the other
 * turns wanted shots into materials, and both share the price grid fgrdInfo. A save asks a
 * question first, so that box has to be taken before a later error or notice can be read.
 */
#include "app/State.h"
#include "support/ProgramTest.h"
#include "text/Error.h"

#include <QLineEdit>

namespace {

// Grid column of the sale price in fgrdInfo. It takes typing, while column 7 beside it refuses it.
constexpr int Sale = 8;

class ShotCalculatorTest : public ProgramTest {
protected:
    ShotCalculatorTest()
    {
        setPrice("결정체-S그레이드", 20'000);
        setPrice("정령석", 287);
        setPrice("마정석", 1'287);
    }

    // The digit sits on opposite sides: the menu item without the 2 opens the form with it, and
    // the other way round in forShots().
    Driver fromCrystals() { return open("mnuSoulshot", "frmSoulshot2"); }
    Driver forShots() { return open("mnuSoulshot2", "frmSoulshot"); }

    /// Presses a save button and takes its question.
    void save(const Driver& shots, const QString& button)
    {
        shots.click(button);
        EXPECT_TRUE(boxes.take().text.endsWith("저장합니다"));
    }
};

} // namespace

TEST_F(ShotCalculatorTest, BothWindowsFitTheSample)
{
    useSample();
    for (const Driver& shots : {fromCrystals(), forShots()}) {
        shots.click("cmdCalc");
        EXPECT_THAT(shots.cutOffTexts(), IsEmpty());
    }
}

TEST_F(ShotCalculatorTest, AShotWithoutAStoredPriceKeepsItsDefaultAndHidesNoOther)
{
    setPrice("S마탄", {});
    setPrice("S축마", 0);
    setPrice("D축마", 1234.5);
    const Driver shots = fromCrystals();
    // A missing row (S정탄) and a null price (S마탄) both leave the defaults 170 and 190. A stored 0
    // counts as a price and shows as a blank, and 1234.5 shows as 1,235.
    EXPECT_EQ(shots.column("fgrdInfo", Sale).join(u'|'),
              "170 |190 | |102 |155 |370 |55 |145 |280 |17 |45 |105 |12 |25 |1,235 ");
    // Cost is (1 x 20,000 + 40 x 287) / 350 = 89.94, and 170 - 89.94 = 80.06. The later columns
    // work on the rounded figures: 80.06 x 350 / 150 = 186.81, and 186.81 x 7,600 = 1,419,756.
    EXPECT_EQ(shots.rows("fgrdInfo")[0],
              "S|정탄|1 |40 |350 |150 |2,800 |89.94 |170 |80.06 |186.81 |1,419,756 ");
    EXPECT_EQ(shots.text("txtGradeS"), "20,000");
    EXPECT_EQ(shots.text("txtOreSpirit"), "1287");
}

TEST_F(ShotCalculatorTest, ProfitsFollowTheTypedPricesWhateverThePool)
{
    const Driver shots = forShots();
    shots.type("txtMP", "1,650");
    shots.click("Command2");
    // Whole batches only: 1,650 / 150 = 11 batches of 350 shots make 3,850.
    EXPECT_EQ(shots.cell("fgrdInfo", 1, 6), "3,850 ");

    shots.type("txtMP", "100");
    shots.type("txtGradeA", "1e999");
    shots.type("txtGradeD", "600");
    shots.edit("fgrdInfo", 2, Sale, "1e999");
    shots.typeInCell("fgrdInfo", 1, Sale, "80");
    shots.click("Command2");
    const QStringList rows = shots.rows("fgrdInfo");
    // A pool of 100 is below the 150 a batch needs, so the shot count is 0, yet the profits are
    // still worked out.
    EXPECT_EQ(rows[0], "S|정탄|1 |40 |350 |150 |0 |89.94 |80 |-9.94 |-23.19 |-176,244 ");
    // A price too large for a number blanks just the figures that depend on it. Here the cost
    // stays, while in the A row below the cost goes too, because its crystal price is the
    // unreadable one.
    EXPECT_EQ(rows[1], "S|마탄|1 |15 |200 |300 |0 |196.53 |1e999|||");
    EXPECT_EQ(rows[3], "A|정탄|1 |36 |300 |120 |0 ||102 |||");
    // This shot takes two crystals and the dearer ore: (2 x 600 + 8 x 1,287) / 100 = 114.96.
    EXPECT_EQ(rows[14], "D|축마|2 |8 |100 |60 |100 |114.96 |55 |-59.96 |-99.93 |-759,468 ");
}

TEST_F(ShotCalculatorTest, CrystalsOnHandGiveShotsAndProfit)
{
    const Driver shots = fromCrystals();
    EXPECT_EQ(shots.cell("fgrdSS", 2, 2), "");
    shots.click("cmdCalc");
    // 1,000 crystals make 350,000 shots. Sold at 170 they bring 59,500,000, less the cost of
    // 31,480,000.
    EXPECT_EQ(shots.rows("fgrdSS")[0], "S|정탄|  350,000 |  1,000 |  20,000,000 |  40,000 |  11,480,000 "
                                       "| 31,480,000 |  150,000 | 28,020,000 ");

    shots.click("optCrystal(0)");
    EXPECT_EQ(shots.text("txtCount"), "791");
    // One of the 791 crystals stays unused in this row, since a part of a batch is not made.
    EXPECT_EQ(shots.cell("fgrdSS", 4, 3), "  790 ");

    shots.type("txtCount", "5");
    // The price is still in the cell editor when the option is clicked, so the click has to commit
    // it before the results are worked out. The option also puts 791 back over the typed 5.
    shots.typeInCell("fgrdInfo", 2, Sale, "200");
    shots.click("optCrystal(0)");
    EXPECT_EQ(shots.rows("fgrdSS")[1], "S|마탄| 158,200 | 791 | 15,820,000 | 11,865 | 15,270,255 "
                                       "|  31,090,255 | 237,300 |  549,745 ");
}

TEST_F(ShotCalculatorTest, WantedShotsGiveMaterialsAndTooManyAreRefused)
{
    const Driver shots = forShots();
    shots.click("cmdCalc");
    // Wanted shots are rounded up to whole batches: 2,857 batches would give 999,950, so 2,858 are
    // taken and yield 1,000,300.
    EXPECT_EQ(shots.rows("fgrdSS")[0],
              "S|정탄|  1,000,300 |  2,858 |  57,160,000 |  114,320 |  32,809,840 | 89,969,840 |  428,700 ");

    // Above 2,147,483,647, the largest signed 32-bit number. The old results are cleared, so no
    // stale figures stand beside the error.
    shots.type("txtCount", "3,000,000,000");
    shots.click("cmdCalc");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(shots.rows("fgrdSS")[0], "S|정탄|||||||");
}

TEST_F(ShotCalculatorTest, SalePricesAreSavedOnYesAndMissingRowsAdded)
{
    const Driver shots = fromCrystals();
    EXPECT_FALSE(shots.isEditable("fgrdInfo", 1, 7));
    shots.edit("fgrdInfo", 1, Sale, "1234");
    boxes.answer(QMessageBox::No);
    save(shots, "cmdSave");
    // The first row holds a good price, but the bad second one must keep it out of the file as
    // well: the prices are checked before the first is written.
    shots.edit("fgrdInfo", 2, Sale, "1e999");
    save(shots, "cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(storedPrice("S정탄"), "no row");

    shots.typeInCell("fgrdInfo", 2, Sale, "0");
    save(shots, "cmdSave");
    EXPECT_EQ(storedPrice("S정탄"), "1234");
    EXPECT_EQ(storedPrice("S마탄"), "0");
    // Nobody typed this price. The default is stored because the file had no row for it.
    EXPECT_EQ(storedPrice("D축마"), "55");
}

TEST_F(ShotCalculatorTest, CrystalAndOrePricesReachCacheAndFileUnlessOneDoesNotFit)
{
    const Driver shots = fromCrystals();
    shots.type("txtGradeS", "10,400.5");
    shots.type("txtOreSpirit", "3000000000");
    save(shots, "Command3");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    // The crystal price itself was fine, but the cache may not change while the ore price beside
    // it does not fit.
    EXPECT_EQ(CrystalPrice[1], 20'000);

    shots.type("txtOreSpirit", "450");
    save(shots, "Command3");
    // The cache holds whole numbers, so 10,400.5 becomes 10,400 here and in the file.
    EXPECT_THAT(CrystalPrice, ElementsAre(0, 10'400, 100, 100, 100, 100));
    EXPECT_THAT(OrePrice, ElementsAre(0, 287, 450));
    EXPECT_EQ(storedPrice("결정체-S그레이드"), "10400");
    EXPECT_EQ(storedPrice("마정석"), "450");
}

TEST_F(ShotCalculatorTest, WithoutAServerOnlyTheCacheTakesPrices)
{
    chooseServer(0);
    start();
    boxes.takeTexts();
    const Driver shots = fromCrystals();
    EXPECT_EQ(boxes.take().text, "서버설정후 사용바람");

    shots.type("txtGradeB", "8000");
    for (const char* button : {"Command3", "cmdSave"}) {
        save(shots, button);
        EXPECT_EQ(boxes.take().text, "서버 설정 먼저 하세용~~");
    }
    // The cache is filled even though the save to the file is turned down.
    EXPECT_EQ(CrystalPrice[3], 8000);
}

TEST_F(ShotCalculatorTest, PricesThatCouldNotBeReadAreNotOverwritten)
{
    // The base prices stop loading at this row, before the ores.
    setPrice("결정체-D그레이드", {});
    // These differ from the defaults, so a default written over an unread price would be noticed.
    setPrice("S정탄", 500);
    setPrice("S마탄", 500);
    start();
    EXPECT_EQ(boxes.takeError(), Error::NullValue);
    auto held = prices.lock();
    const Driver shots = fromCrystals();
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    held.reset();

    // 190 is also the default of this shot. Typing it still counts as a change, so it replaces the
    // stored 500, whereas the untouched S정탄 keeps its own.
    shots.edit("fgrdInfo", 2, Sale, "190");
    save(shots, "cmdSave");
    EXPECT_EQ(storedPrice("S정탄"), "500");
    EXPECT_EQ(storedPrice("S마탄"), "190");

    // A typed 0 is saved as 0, while the ore price that was not read and not typed stays as it is
    // in the file.
    shots.type("txtOreSpirit", "0");
    save(shots, "Command3");
    EXPECT_EQ(storedPrice("정령석"), "287");
    EXPECT_EQ(storedPrice("마정석"), "0");
}

TEST_F(ShotCalculatorTest, AClickSelectsABoxWholeAndEscClosesEvenFromTheEditor)
{
    const Driver shots = fromCrystals();
    shots.click("txtGradeS");
    EXPECT_EQ(shots.find<QLineEdit>("txtGradeS")->selectedText(), "20,000");

    shots.typeInCell("fgrdInfo", 1, Sale, "1");
    shots.press(Qt::Key_Escape);
    EXPECT_FALSE(shots.isOpen());
}

TEST_F(ShotCalculatorTest, AServerChosenAfterOpeningTakesOnlyTheTypedPrices)
{
    setPrice("S정탄", 215);
    setPrice("D축마", 66);
    chooseServer(0);
    start();
    boxes.takeTexts();
    // Both windows open without a server and so hold defaults only. Choosing one afterwards must
    // not let those defaults reach its price file.
    const std::array windows{fromCrystals(), forShots()};
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("서버설정후 사용바람", "서버설정후 사용바람"));
    open("mnuServer", "frmServers").doubleClickCell("fgrd", 6, 0);
    EXPECT_EQ(boxes.take().title, "서버선택");

    windows[0].edit("fgrdInfo", 2, Sale, "1260");
    save(windows[0], "cmdSave");
    windows[1].edit("fgrdInfo", 4, Sale, "99");
    save(windows[1], "cmdSave");
    windows[1].type("txtOreSoul", "300");
    save(windows[1], "Command3");
    EXPECT_EQ(storedPrice("S정탄"), "215");
    EXPECT_EQ(storedPrice("S마탄"), "1260");
    // Missing rows are not added here, unlike in a window that could read its prices on opening.
    EXPECT_EQ(storedPrice("S축마"), "no row");
    EXPECT_EQ(storedPrice("A정탄"), "99");
    EXPECT_EQ(storedPrice("D축마"), "66");
    EXPECT_EQ(storedPrice("결정체-S그레이드"), "20000");
    EXPECT_EQ(storedPrice("정령석"), "300");
}
