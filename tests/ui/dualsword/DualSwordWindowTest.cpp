/*
 * Opens the dual sword cost window on a small made-up set of swords, recipes and prices, and
 * checks its price rows, smith list, totals, saves and errors. A click on a sword node loads its
 * materials and the two weapons that go into it. lblTotal adds the chosen way of getting each
 * weapon to the materials, and lblTotal2 adds the fee of the clicked smith. The prices come from
 * the price file, but crystal prices come from the cache, which decides what still works while the
 * file is locked.
 */
#include "app/Settings.h"
#include "app/State.h"
#include "rules/Grades.h"
#include "support/ProgramTest.h"

namespace {

class DualSwordWindowTest : public ProgramTest {
protected:
    DualSwordWindowTest()
    {
        // 둘 needs 명검, which can be made by two recipes but not bought, and 단검, which is bought at
        // 1,000. 셋 names a weapon that is not among the items, and 인피니티윙 and 무급 have no DualSword
        // row.
        game.sql(R"(
            INSERT INTO Items (Name, Grade, Type, Type1, Recipe, Price1) VALUES
                ('하나', 5, '무기', '이도류', 0, 0), ('둘', 3, '무기', '이도류', 0, 0),
                ('셋', 4, '무기', '이도류', 0, 0), ('넷', 1, '무기', '이도류', 0, 0),
                ('인피니티윙', 1, '무기', '이도류', 0, 0), ('무급', 6, '무기', '이도류', 0, 0),
                ('명검', 3, '무기', '검', 1, 0), ('단검', 5, '무기', '검', 0, 1000);
            INSERT INTO DualSword (Name, Type, Name1, Name2, Data1, Data2, Fee, Note) VALUES
                ('하나', 1, '단검', '단검', 10, 0, 2000, ' 없음 '), ('둘', 2, '명검', '단검', 4, 0, 10, '명중'),
                ('셋', 3, '없는검', '단검', 5, 2, 10, NULL), ('넷', 4, '단검', '단검', 3, 2, 0, '없음');
            INSERT INTO Recipes (CodeNo, Success, Orders, Name, amount) VALUES
                (1, 60, 1, '레시피', 1), (1, 60, 2, '철', 10), (1, 100, 1, '레시피', 1), (1, 100, 2, '철', 20);)");
        setPrice("기란성", 10);
        setPrice("철", 7);
        setPrice("레시피(60%)", 500);
        // The recipe exists but its price is null, which is what marks 명검 as lacking a price.
        setPrice("레시피(100%)", {});
        setPrice("정화의돌", 50);
    }

    Driver calculator(const QString& node = {})
    {
        const Driver form = open("mnuDualSword", "frmDualSCost");
        if (!node.isEmpty())
            form.clickNode("tvTree", node);
        return form;
    }

    static QString totals(const Driver& form) { return form.text("lblTotal") + "|" + form.text("lblTotal2"); }
};

} // namespace

TEST_F(DualSwordWindowTest, AFeeCountsOnlyOnceItsSmithIsClicked)
{
    const Driver form = calculator("하나");
    EXPECT_THAT(form.tree("tvTree")->childKeys("S"), ElementsAre("넷"));
    // Five grade nodes and the four swords that have a DualSword row.
    EXPECT_EQ(form.tree("tvTree")->count(), 9);
    EXPECT_EQ(form.text("lblTitle"), "옵션 없음");
    EXPECT_THAT(form.rows("fgrdPrice"), ElementsAre(" 결정체-D그레이드|10 |100 |1,000 "));
    const QStringList smiths = form.rows("fgrdShop");
    ASSERT_EQ(smiths.size(), 13);
    // Its town has no stored tax, so the percentage is blank and no fee is shown, while the
    // seventh smith has no tax entry at all.
    EXPECT_EQ(smiths[0], "1| 고다드성마을| 페인| % | |");
    EXPECT_EQ(smiths[3], "4| 기란성마을| 루피오|10 % |20,000 |");
    EXPECT_EQ(smiths[6], "7| 드워프마을| 브론프|||");

    form.clickCell("fgrdShop", 4, 1);
    // The crystals cost 1,000 and the two 단검 1,200 each at a tax of 10, which makes 3,400. The
    // smith adds 20,000.
    EXPECT_EQ(totals(form), "3,400|23,400");
    form.clickNode("tvTree", "D");
    EXPECT_THAT(form.rows("fgrdPrice"), IsEmpty());
    // A grade node empties the price rows but leaves the last totals standing.
    EXPECT_EQ(totals(form), "3,400|23,400");

    form.close();
    setPrice("고다드성", 5);
    EXPECT_EQ(totals(calculator("하나")), "3,400|3,400");
}

TEST_F(DualSwordWindowTest, TotalsFollowTheSelectedWaysAndTheCellsAsShown)
{
    setPrice("아덴성", 5);
    const Driver form = calculator("둘");
    EXPECT_EQ(form.text("lblTitle"), "+4 이상 인챈트시 명중");
    EXPECT_EQ(form.text("fraWapon(0)") + form.text("fraWapon(1)"), " 명검 (시세누락)  단검 ");
    // Four stones at 50 are 200, 명검 by the first recipe is 500 + 10 x 7 = 570, and 단검 is 1,200.
    EXPECT_EQ(form.text("lblTotal"), "1,970");

    EXPECT_FALSE(form.isEditable("fgrdPrice", 1, 1));
    form.edit("fgrdPrice", 1, 2, "1500");
    // The edit alone leaves the old subtotal of 200 in its cell until the next calculation.
    EXPECT_THAT(form.rows("fgrdPrice"), ElementsAre(" 정화의돌|4 |1,500.00 |200 "));
    form.click("optWeapon1(1)");
    // 4 x 1,500 + 20 x 7 + 1,200. The second recipe's missing price counts as nothing.
    EXPECT_EQ(form.text("lblTotal"), "7,340");

    form.type("txtWeapon2(3)", "3000,000,000원");
    form.click("optWeapon2(3)");
    // The typed text is read as an amount despite its odd commas and unit, and the cell is
    // rewritten in the usual form.
    EXPECT_EQ(form.text("txtWeapon2(3)"), "3,000,000,000 ");
    EXPECT_EQ(form.text("lblTotal"), "3,000,006,140");
    form.type("txtWeapon2(3)", "1e999");
    form.click("cmdCalc");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    form.clickCell("fgrdShop", 3, 1);
    // After the overflow neither total may show an old figure, and choosing a smith does not bring
    // one back.
    EXPECT_EQ(totals(form), "|");

    form.clickNode("tvTree", "셋");
    EXPECT_EQ(form.text("fraWapon(0)") + form.text("txtWeapon1(1)"), " 없는검 ");
    EXPECT_EQ(form.cell("fgrdShop", 1, 1), "사냥꾼마을");
    // The unknown weapon adds nothing: 단검 is 1,200 and the materials are the other 500.
    EXPECT_EQ(form.text("lblTotal"), "1,700");
}

TEST_F(DualSwordWindowTest, ASaveStopsAtABlankPriceAndWhatItStoredIsUsedFromThenOn)
{
    Setting::AncientAdena.save("damaged");
    const Driver form = calculator();
    form.edit("fgrdPrice", 1, 2, "5");
    form.click("cmdSave");
    // No sword is selected, so the price row has no name, and saving must not create a nameless
    // material.
    EXPECT_THAT(prices.sql("SELECT Name FROM Materials WHERE coalesce(Name, '') = ''"), IsEmpty());

    form.clickNode("tvTree", "넷");
    // The damaged setting cannot be read as a number, so the price falls back to 1.
    EXPECT_EQ(form.cell("fgrdPrice", 1, 2), "1.00 ");
    form.typeInCell("fgrdPrice", 1, 2, "1.5");
    form.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::TypeMismatch);
    // The rows are saved in order: the first is already in the file and in the setting when the
    // blank second one stops the save.
    EXPECT_EQ(storedPrice("고대의아데나") + Setting::AncientAdena.get(), "1.51.5");

    form.edit("fgrdPrice", 2, 2, "2000.5");
    form.click("cmdSave");
    EXPECT_EQ(storedPrice("이도류제작인지"), "2000.5");
    // The file keeps 2000.5, but the cell shows 2,000 and the subtotal is taken from the cell,
    // hence 4,000 and not 4,001.
    const auto saved = ElementsAre(" 고대의아데나|3 |1.50 |5 ", " 이도류제작인지|2 |2,000 |4,000 ");
    form.clickNode("tvTree", "넷");
    EXPECT_THAT(form.rows("fgrdPrice"), saved);
    form.close();
    EXPECT_THAT(calculator().rows("fgrdPrice"), saved);
}

TEST_F(DualSwordWindowTest, ACrystalPriceReachesTheFileAndTheCacheOrNeither)
{
    const Driver form = calculator("하나");
    form.edit("fgrdPrice", 1, 2, "620");
    form.click("cmdSave");
    form.edit("fgrdPrice", 1, 2, "3000000000");
    form.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);

    prices.failWritesTo("Materials", "결정체-D그레이드");
    form.edit("fgrdPrice", 1, 2, "700");
    form.click("cmdSave");
    boxes.take();
    EXPECT_EQ(storedPrice("결정체-D그레이드"), "620");
    // The write of 700 failed, so the cache must still agree with the 620 in the file.
    EXPECT_EQ(CrystalPrice[GradeD], 620);
}

TEST_F(DualSwordWindowTest, AHeldFileIsSilentOnOpeningAndReportedOnAClick)
{
    Setting::DualSwordCost.save("둘");
    start();
    auto held = prices.lock();
    const Driver form = calculator();
    // The remembered sword needs a price from the locked file, but the failure is not reported
    // while the window is opening.
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    form.clickNode("tvTree", "하나");
    // This sword needs just the cached crystal price. The town's tax is unread, so each 단검 costs
    // 1,100 and not 1,200.
    EXPECT_EQ(totals(form), "3,200|3,200");
    form.clickNode("tvTree", "둘");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    EXPECT_EQ(totals(form), "|");

    held.reset();
    form.clickNode("tvTree", "둘");
    form.click("cmdSave");
    // The price cell is still blank after the lock is gone, and saving stops there instead of
    // overwriting the stored 50.
    EXPECT_EQ(boxes.takeError(), Error::TypeMismatch);
    EXPECT_EQ(storedPrice("정화의돌"), "50");
}

TEST_F(DualSwordWindowTest, WithoutAServerNothingIsPricedOrSaved)
{
    chooseServer(0);
    const Driver form = calculator("둘");
    boxes.take();
    EXPECT_THAT(form.rows("fgrdPrice"), ElementsAre(" 정화의돌|4 | | "));
    // 단검 costs 1,100 without a town's tax; 명검 and the stones have no price and add nothing.
    EXPECT_EQ(form.text("lblTotal"), "1,100");
    form.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
}

TEST_F(DualSwordWindowTest, TheSampleFits)
{
    useSample();
    for (const char* sword : {"길손의쌍검", "청람쌍검", "물안개쌍검", "잿불쌍검"})
        EXPECT_THAT(calculator(sword).cutOffTexts(), IsEmpty()) << sword;
}
