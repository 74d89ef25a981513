/*
 * Checks the two quest calculators, which multiply amounts by prices in a grid and add up the
 * rows, including a fixed sum of adena: 500,000 in one window and 900,000 in the other. Prices
 * come from the current server's column or are typed into the grid. A row without a price stays
 * blank and adds nothing.
 */
#include "support/ProgramTest.h"
#include "text/Error.h"

using QuestCalculatorTest = ProgramTest;

TEST_F(QuestCalculatorTest, TheSamplePricesEveryMaterial)
{
    useSample();
    for (const Driver& quest : {open("mnuDress", "frmDress"), open("mnuDress2", "frmDress2")}) {
        EXPECT_FALSE(quest.column("fgrd", 4).contains(" "));
        EXPECT_THAT(quest.cutOffTexts(), IsEmpty());
    }
}

TEST_F(QuestCalculatorTest, AMaterialWithoutAPriceHidesNoOther)
{
    setPrice("쏜즈", {});
    setPrice("아데나", {});
    setPrice("실", 49.5);
    const Driver dress = open("mnuDress", "frmDress");
    // 실 at 49.5 counts as 50, since neither 250,000 nor 30,000 is a whole multiple of 49.5. The
    // adena row keeps its 500,000 without a price.
    EXPECT_EQ(dress.column("fgrd", 4).join(u'|'), " | | | | | |250,000 | |30,000 |500,000 ");
    EXPECT_EQ(dress.text("txtTotal"), "780,000 ");
    for (int row = 1; row <= 10; ++row)
        EXPECT_EQ(dress.cellColour("fgrd", row, 4) == Colour::Band, (row >= 3 && row <= 5) || row >= 8)
            << row;
}

TEST_F(QuestCalculatorTest, TypedFiguresCountUntilTheWindowCloses)
{
    setPrice("마정석", 800);
    setPrice("실", 50);
    setPrice("스웨이드", 900);
    const Driver hair = open("mnuDress2", "frmDress2");
    EXPECT_FALSE(hair.isEditable("fgrd", 1, 4));
    hair.edit("fgrd", 1, 2, "1.5개");
    hair.typeInCell("fgrd", 2, 3, "2500");
    hair.click("cmdCalc");
    EXPECT_EQ(hair.rows("fgrd")[0], " | 마정석|2 |800 |1,600 ");
    // 1.5 rounds to 2, giving 2 x 800 = 1,600; the second row adds 820 x 2,500 = 2,050,000 and the
    // adena 900,000.
    EXPECT_EQ(hair.text("txtTotal"), "2,951,600 ");

    hair.edit("fgrd", 2, 3, "1e999");
    hair.click("cmdCalc");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(hair.text("txtTotal"), "");
    // The row before the overflow keeps its figure; the failing row, the one after it and the
    // total are blanked.
    EXPECT_THAT(hair.column("fgrd", 4), ElementsAre("1,600 ", "", ""));

    hair.typeInCell("fgrd", 1, 3, "1");
    hair.press(Qt::Key_Escape);
    EXPECT_FALSE(hair.isOpen());
    EXPECT_EQ(open("mnuDress2", "frmDress2").text("txtTotal"), "900,000 ");
}

TEST_F(QuestCalculatorTest, TheAdenaCountsEvenWhenNoPriceCanBeRead)
{
    start();
    // Takes away the price column of server 7, the one in use.
    prices.sql("ALTER TABLE Materials DROP COLUMN Currency7");
    const Driver dress = open("mnuDress", "frmDress");
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
    EXPECT_EQ(dress.text("txtTotal"), "500,000 ");

    chooseServer(0);
    startAsIs();
    boxes.takeTexts();
    EXPECT_EQ(open("mnuDress", "frmDress").text("txtTotal"), "500,000 ");
    EXPECT_EQ(boxes.take().text, "서버설정후 사용바람");
}
