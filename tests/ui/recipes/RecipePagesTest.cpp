/*
 * Follows an item from the search tree through the price page, the holdings page and the basket.
 * The two pages of the main window switch between success rates independently, and both work on
 * one craft of the selected recipe. Typed values count once the matching button is clicked, and
 * crafting starts from the stored holdings, so the order of edit, save and craft matters in these
 * tests. The basket window merges the recipes added to it and sets their needs against the
 * holdings.
 */
#include "support/ProgramTest.h"

namespace {

enum Column { Name = 1, Amount, Value, Result };
// The values are the CodeNo of the items inserted below; select builds tree keys from them, so
// both must change together.
enum Code { Sword = 1, Thread, Stone, Armour };

class RecipePagesTest : public ProgramTest {
protected:
    RecipePagesTest()
    {
        game.sql(R"(
            INSERT INTO Items (CodeNo, Name, Recipe, SkillLevel, MP_Recipe, Produce, Crystal) VALUES
                (1, '검', 10, 4, 90, 1, 8), (2, '실', 20, 1, 0, 20, 0), (3, '돌', 0, 0, 0, 0, 5),
                (4, '갑옷', 40, 1, 1, 1, 0);
            INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount) VALUES
                (10, 100, '숯', 0, 2), (10, 100, '철', 3, 4), (10, 100, '도면', 1, 1), (10, 100, '칼날', 2, 1),
                (10, 60, '도면', 1, 1), (10, 60, '철', 2, 3),
                (20, 70, '실도면', 1, 1), (20, 70, '철', 4, 2), (20, 70, '가죽', 9, 0);)");
        setPrice("도면", 9);
        setPrice("도면(100%)", 5000);
        setPrice("철", 1500);
        setPrice("숯", 10);
        setPrice("실도면(70%)", 1);
    }

    void select(Code item)
    {
        // The tree has no nodes to click before a search, so the first selection starts the
        // program and searches; later ones reuse the open window.
        if (!main.isOpen())
            start().click("cmdSearch(0)");
        main.clickNode("tvResult", QString::number(item) + "_");
    }

    /// Without the blank rows that fill a page.
    QStringList lines(const QString& grid) const
    {
        return main.rows(grid).filter(QRegularExpression("^\\d"));
    }

    Driver addToBasket(Code item)
    {
        select(item);
        main.click("cmdRecipe");
        return window("frmRecipe");
    }

    Boxes::Box craft()
    {
        // The answer has to be waiting before the click that raises the question.
        boxes.answer(QMessageBox::Yes);
        main.click("cmdMake");
        return boxes.take();
    }
};

} // namespace

TEST_F(RecipePagesTest, ASelectionEndsOnTheHigherRateAndEachPageSwitchesByItself)
{
    select(Sword);
    EXPECT_THAT(lines("fgrdPrice"), ElementsAre("1| 도면(100%)|1 |5,000 |5,000 ", "2| 칼날|1 || ",
                                                "3| 철|4 |1,500 |6,000 ", "10| 숯|2 |10 |20 "));
    EXPECT_EQ(main.text("txtTotal"), "11,020 ");
    EXPECT_EQ(main.text("cmdSets"), "1,377.5");
    EXPECT_EQ(storedHolding("철"), "no row");

    // Switches the price page alone: the second rate label stays at 100%, and so does the figure
    // on cmdSets.
    main.click("optRecipe(1)");
    EXPECT_THAT(lines("fgrdPrice"), ElementsAre("1| 도면(60%)|1 || ", "2| 철|3 |1,500 |4,500 "));
    EXPECT_EQ(main.text("lblSkillSuccess") + main.text("lblSkillSuccess2"), "60%100%");
    EXPECT_EQ(main.text("cmdSets"), "1,377.5");
    main.click("cmdRecipeTree(0)");
    EXPECT_EQ(window("frmRecipeTree").text("Label3"), "성공확률 : 60%");
    main.click("cmdRecipeTree(1)");
    EXPECT_EQ(window("frmRecipeTree").text("Label3"), "성공확률 : 100%");

    select(Sword);
    EXPECT_EQ(main.text("txtTotal"), "11,020 ");
    select(Thread);
    // 1 + 2 × 1,500 = 3,001 for a craft of 20 pieces, hence 150.05 for one.
    EXPECT_EQ(main.text("txtTotal"), "150.05 ");
    EXPECT_EQ(main.text("cmdSets") + main.text("lblSkillMP"), "");
    EXPECT_FALSE(main.shows("optRecipe2(0)") || main.shows("lblSkillSee"));

    select(Stone);
    EXPECT_EQ(main.text("cmdSets"), "0.");
    main.click("cmdRecipe");
    EXPECT_EQ(boxes.take().text, "레시피정보가있는것만 추가 가능합니다.");
    main.click("cmdSearch(0)");
    EXPECT_FALSE(main.find("cmdRecipe")->isEnabled());
}

TEST_F(RecipePagesTest, TypedPricesCountWhenAskedAndAreSavedUnderTheNamesShown)
{
    select(Sword);
    main.click("optRecipe(1)");
    EXPECT_FALSE(main.isEditable("fgrdPrice", 1, Result));
    main.edit("fgrdPrice", 9, Amount, "2");
    main.edit("fgrdPrice", 9, Value, "3,000,000,000");
    main.typeInCell("fgrdPrice", 1, Value, "2,400");
    main.click("cmdSave");
    EXPECT_EQ(storedPrice("도면(60%)") + " " + storedPrice("도면") + " " + storedPrice(""), "2400 9 no row");
    EXPECT_EQ(main.text("txtTotal"), "4,500 ");
    main.click("cmdCalc");
    // 2 × 3,000,000,000 + 2,400 + 3 × 1,500.
    EXPECT_EQ(main.text("txtTotal"), "6,000,006,900 ");

    main.click("optRecipe(0)");
    main.click("optRecipe(1)");
    EXPECT_EQ(main.text("txtTotal"), "4,500 ");
    main.edit("fgrdPrice", 2, Value, "1e999");
    main.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(storedPrice("철"), "1500");
}

TEST_F(RecipePagesTest, CraftingSubtractsOneCraftFromTheStoredHoldings)
{
    setHolding("실도면(70%)", 5);
    setHolding("철", 1);
    select(Thread);
    EXPECT_THAT(lines("fgrdMyItem"), ElementsAre("1| 실도면(70%)|1 |5 |", "4| 철|2 |1 |1 ", "9| 가죽| ||"));
    EXPECT_EQ(main.text("lblMyItem"), "재료가 부족합니다.");
    EXPECT_FALSE(main.isEditable("fgrdMyItem", 2, Amount));
    main.press(Qt::Key_Space);
    EXPECT_TRUE(main.shows("txtMyItem"));

    main.edit("fgrdMyItem", 2, Value, "5");
    main.click("cmdMyItem");
    // 5 실도면 are enough for five crafts, but 5 철 at 2 a craft for two; the smaller count times 20
    // pieces gives 40.
    EXPECT_EQ(main.text("lblMyItem"), "40개 제작 가능합니다.");
    // The typed 5 is not stored yet, and crafting subtracts from what is stored, so the button
    // waits for the save.
    EXPECT_FALSE(main.find("cmdMake")->isEnabled());
    main.click("cmdSaveM");
    main.click("cmdMake");
    EXPECT_EQ(boxes.take().defaultButton, QMessageBox::No);
    EXPECT_EQ(storedHolding("철"), "5");

    // Never saved, so the craft below takes its 2 from the stored 5 and leaves 3.
    main.edit("fgrdMyItem", 2, Value, "900");
    EXPECT_EQ(craft().title, "실");
    EXPECT_THAT(lines("fgrdMyItem"), ElementsAre("1| 실도면(70%)|1 |4 |", "4| 철|2 |3 |", "9| 가죽| | |"));
    EXPECT_EQ(main.text("lblSkillSuccess2"), "70%");

    select(Stone);
    craft();
    EXPECT_THAT(lines("fgrdMyItem"), IsEmpty());
    select(Sword);
    main.click("cmdMake");
    EXPECT_EQ(boxes.take().title, "재료부족");
    EXPECT_FALSE(main.find("cmdMake")->isEnabled());
    EXPECT_EQ(storedHolding("철") + storedHolding("도면(100%)") + storedHolding("칼날"), "3NULLno row");
}

TEST_F(RecipePagesTest, EveryLineOfALongRecipeIsPricedSavedAndCrafted)
{
    for (int line = 1; line <= 12; ++line) {
        game.sql(
            QString(
                "INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount) VALUES (40, 100, '%1', %2, 2)")
                .arg(line > 10 ? "철" : "숯")
                .arg(line + 1));
    }
    setHolding("숯", 100);
    select(Armour);
    EXPECT_EQ(main.text("txtTotal"), "6,200 ");
    main.edit("fgrdPrice", 12, Value, "7");
    main.click("cmdSave");
    EXPECT_EQ(storedPrice("철"), "7");

    main.edit("fgrdMyItem", 11, Value, "3");
    main.edit("fgrdMyItem", 12, Value, "3");
    main.click("cmdSaveM");
    // The 3 철 cover either line alone, but the two take 4 together, so the holding ends at 0 and
    // not below. 숯 falls by 10 × 2 to 80.
    craft();
    EXPECT_EQ(storedHolding("숯") + " " + storedHolding("철"), "80 0");
    select(Sword);
    EXPECT_EQ(main.grid("fgrdMyItem")->rows(), 11);
}

TEST_F(RecipePagesTest, AFailedSaveOrLoadLosesNoHolding)
{
    setHolding("철", 8);
    select(Thread);
    main.edit("fgrdMyItem", 1, Value, "6");
    main.edit("fgrdMyItem", 2, Value, "3000000000");
    main.click("cmdSaveM");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_FALSE(main.find("cmdMake")->isEnabled());

    // Reading this column fails with an integer overflow.
    prices.sql("ALTER TABLE MyItem RENAME My7 TO Kept; ALTER TABLE MyItem ADD My7 AS (abs(1 << 63))");
    select(Thread);
    EXPECT_EQ(boxes.takeTexts().size(), 2);
    EXPECT_EQ(main.text("txtTotal"), "150.05 ");
    prices.sql("ALTER TABLE MyItem DROP My7; ALTER TABLE MyItem RENAME Kept TO My7");
    main.edit("fgrdMyItem", 3, Value, "2");
    main.click("cmdSaveM");
    main.click("cmdSaveM");
    EXPECT_EQ(storedHolding("실도면(70%)") + storedHolding("철") + storedHolding("가죽"), "682");
}

TEST_F(RecipePagesTest, TheBasketSumsItsEntriesAtTheLatestPrices)
{
    setHolding("철", 5);
    const Driver basket = addToBasket(Sword);
    select(Thread);
    // Typed but not saved, yet the basket uses it for both recipes: 4 + 2 철 at 2,000 cost 12,000,
    // and with 5 held 1 is missing.
    main.edit("fgrdPrice", 2, Value, "2000");
    main.click("cmdRecipe");
    EXPECT_THAT(basket.rows("fgrdList"), ElementsAre("1| 검|100%|3|", "2| 실|70%|4|"));
    EXPECT_THAT(basket.rows("fgrdPrice"),
                ElementsAre(" 도면(100%)|1 |5,000 |5,000 | |1 |", " 실도면(70%)|1 |1 |1 | |1 |",
                            " 칼날|1 || | |1 |", " 숯|2 |10 |20 | |2 |", " 철|6 |2,000 |12,000 |5 |1 |"));
    basket.edit("fgrdPrice", 3, 2, "2,400");
    basket.click("cmdCalc");
    // The listed costs come to 17,021, and the one 칼날 adds 2,400.
    EXPECT_EQ(basket.text("txtTotal"), "19,421 ");

    // A refusal keeps 실 in the basket, but the total falls back to 17,021 without the typed 2,400.
    boxes.answer(QMessageBox::No);
    basket.click("cmdDelete");
    EXPECT_EQ(boxes.take().text, " 실 (70%) 를 삭제합니다.");
    EXPECT_EQ(basket.text("txtTotal"), "17,021 ");
    basket.clickCell("fgrdList", 1, 1);
    basket.click("cmdDelete");
    EXPECT_EQ(boxes.take().text, " 검 (100%) 를 삭제합니다.");
    EXPECT_THAT(basket.rows("fgrdList"), ElementsAre("1| 실|70%|4|"));
    EXPECT_EQ(basket.row("fgrdPrice", 2).join(u'|'), " 철|2 |2,000 |4,000 |5 ||");

    basket.click("cmdDelete");
    basket.click("cmdDelete");
    // The first click removes the last entry; the second finds the basket empty and asks nothing.
    EXPECT_EQ(boxes.takeTexts().size(), 1);
    EXPECT_THAT(basket.rows("fgrdPrice"), IsEmpty());
    EXPECT_EQ(basket.text("txtTotal"), "");
}

TEST_F(RecipePagesTest, WithoutThePriceFileTheBasketClaimsNoShortage)
{
    addToBasket(Sword).click("cmdExit");
    // The prices were read before the file went, so the total still stands. The holdings cannot be
    // read now, and an unknown holding must not appear as a shortage.
    prices.remove();
    main.click("cmdRecipe");
    EXPECT_EQ(boxes.takeError(), Error::FileNotFound);
    const Driver basket = window("frmRecipe");
    EXPECT_EQ(basket.text("txtTotal"), "11,020 ");
    EXPECT_EQ(basket.column("fgrdPrice", 5).join(""), "");
}

TEST_F(RecipePagesTest, TheSampleFits)
{
    useSample();
    start().click("cmdSearch(0)");
    main.clickNode("tvResult", game.sql("SELECT CodeNo FROM Items WHERE Name = '청람의검'").front() + "_");
    main.click("cmdRecipe");
    EXPECT_THAT(main.cutOffTexts(), IsEmpty());
    EXPECT_THAT(window("frmRecipe").cutOffTexts(), IsEmpty());
}
