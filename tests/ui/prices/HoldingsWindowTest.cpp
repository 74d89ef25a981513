/*
 * Tests of two windows: the holdings window, where counts are added, crafted and dismantled, and
 * the report that values them. Holdings live in the price database and recipes in the game
 * database, and several tests change either one while the window is open. What counts afterwards
 * is the stored number, which held() reads past the window. A lock or a failing write shows that
 * an action leaves no half-done result and that typed input survives.
 */
#include "ListsFixture.h"

#include <QScrollBar>

class HoldingsWindowTest : public ListsFixture {
protected:
    Driver openHoldings() { return open("mnuMyItem", "frmMyItem"); }

    /// Opens the window with 강철 in the simulator: 10 철광석 and 2 숯 make one.
    Driver simulateSteel()
    {
        const Driver form = openHoldings();
        form.clickCell("fgrd", 1, 0);
        return form;
    }

    // An item without a row reads as "no row", which keeps it apart from a stored 0.
    QString held(const QStringList& names) const
    {
        QStringList counts;
        for (const QString& name : names)
            counts.append(storedHolding(name));
        return counts.join(u',');
    }
    QString steelStock() const { return held({"철광석", "숯", "강철"}); }
};

TEST_F(HoldingsWindowTest, AdditionsGoOntoTheStoredCountsAndNeverBelowZero)
{
    const Driver form = openHoldings();
    EXPECT_EQ(held({"강철", "숯"}), "0,no row");
    form.click("optSelect(0)");
    EXPECT_FALSE(form.find("fraMyItem")->isEnabled());
    EXPECT_EQ(form.grid("fgrd")->rows(), 30);

    // The counts change behind the open window, so the save must add to 3 and 300 and not to what
    // it loaded. The CASE has no ELSE, so other items become NULL.
    prices.sql("UPDATE MyItem SET My7 = CASE Name WHEN '숯' THEN 3 WHEN '철광석' THEN 300 END");
    form.edit("fgrd", 1, 2, "-5");
    // Row 9 lies below the listed materials, and its 1 must not create a holding with an empty
    // name.
    form.edit("fgrd", 9, 2, "1");
    form.typeInCell("fgrd", 3, 2, "1,200");
    form.click("cmdSave");
    // 3 - 5 stops at 0, and 300 + 1,200 is 1,500, so the typed thousands separator is understood.
    EXPECT_EQ(held({"숯", "은", "철광석", ""}), "0,0,1500,no row");
    EXPECT_THAT(form.row("fgrd", 3).mid(0, 3), ElementsAre(" 철광석", "1,500 ", ""));
}

TEST_F(HoldingsWindowTest, ALongListIsShownAndSavedWhole)
{
    // The numbers 10 to 49 add 40 materials, more than the 30 rows the grid has in the test above.
    game.sql("WITH RECURSIVE n(i) AS (SELECT 10 UNION SELECT i + 1 FROM n WHERE i < 49)"
             " INSERT INTO MaterialsList (Name, Type, Type1) SELECT '흙' || i, '기본재료', '3' FROM n");
    const Driver form = openHoldings();
    form.edit("fgrd", 42, 2, "7");
    form.click("cmdSave");
    EXPECT_EQ(storedHolding("흙49"), "7");
}

TEST_F(HoldingsWindowTest, SavingAgainAfterAFailureAddsNothingTwice)
{
    const Driver form = openHoldings();
    form.click("cmdSearch");
    form.click("optSearch(0)");
    const std::tuple<QString, int, QString, QStringList> lists[]{
        {"fgrd", 2, "cmdSave", {"강철", "강화실"}},
        {"fgrdRecipe", 5, "cmdApply", {"활(60%)", "도끼(60%)"}},
        {"fgrdM", 3, "cmdSaveM", {"하늘검날", "가시검날"}},
    };
    for (const auto& [grid, column, save, names] : lists) {
        form.edit(grid, 1, column, "5");
        // 3,000,000,000 is above 2,147,483,647, the largest 32-bit number, so the second row fails
        // while the first is valid.
        form.edit(grid, 2, column, "3000000000");
        form.click(save);
        EXPECT_EQ(boxes.takeError(), Error::Overflow);
        form.edit(grid, 2, column, "2");
        form.click(save);
        // The first row keeps its 5. If the second save added it again, it would be 10.
        EXPECT_EQ(held(names), "5,2");
        EXPECT_THAT(form.row(grid, 2).mid(column - 1, 2), ElementsAre("2 ", ""));
    }
    EXPECT_EQ(storedHolding("검(60%)"), "no row") << "a recipe without an addition is left alone";
}

TEST_F(HoldingsWindowTest, AnAdditionThatWasNotStoredStaysTyped)
{
    const Driver form = openHoldings();
    form.edit("fgrd", 1, 2, "5");
    auto lock = prices.lock();
    form.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    // The 5 is not typed again, so the save that follows depends on the window having kept it.
    lock.reset();
    form.click("cmdSave");
    EXPECT_EQ(storedHolding("강철"), "5");
}

TEST_F(HoldingsWindowTest, WithoutAServerNothingIsListedOrSaved)
{
    chooseServer(0);
    start();
    boxes.take();
    const Driver form = openHoldings();
    for (const char* control : {"cmdSave", "cmdSearch", "optSearch(3)", "cmdSaveM"})
        form.click(control);
    const QString list = "서버설정후 사용바람";
    const QString save = "서버 설정 먼저 하세용~~";
    // Opening the window brings up the first message, and the four clicks bring up the others in
    // their order.
    EXPECT_THAT(boxes.takeTexts(), ElementsAre(list, save, list, list, save));
    EXPECT_EQ(form.grid("fgrd")->rows(), 22);
}

TEST_F(HoldingsWindowTest, CraftingAndDismantlingMoveTheHoldingsAndAreLogged)
{
    setHolding("철광석", 25);
    setHolding("숯", 7);
    const Driver form = simulateSteel();
    EXPECT_EQ(form->windowTitle(), "재료 보유량 - 강철");
    EXPECT_EQ(form.text("lblLevel") + form.text("lblMyMP"), "Lv.216 ");

    // 1,500 pieces need 15,000 철광석 and 3,000 숯. With 25 and 7 in stock, 14,975 and 2,993 are
    // missing and nothing is used up.
    form.type("txtCnt", "1,500");
    form.click("cmdMyItem");
    // This click puts the possible number into the count: 25 / 10 and 7 / 2 allow 2 and 3, so it
    // is 2. Crafting then leaves 5, 3 and 2.
    form.click("lblCnt");
    form.click("cmdMyItem");
    EXPECT_EQ(steelStock(), "5,3,2");
    EXPECT_EQ(form.rows("fgrdMyItem")[0], " | 철광석|10 |5 ");
    EXPECT_EQ(form.text("lblCnt") + form.text("lblMyCnt") + form.cell("fgrd", 1, 1), "022 ");

    // A negative count acts as 1: one 강철 gives back 10 and 2. The 4 asked for next exceed the
    // single piece left, so that action logs the 3 missing and changes nothing.
    form.type("txtCnt", "-3");
    form.click("cmdBreak");
    form.type("txtCnt", "4");
    form.click("cmdBreak");
    EXPECT_EQ(steelStock(), "15,5,1");
    EXPECT_THAT(form.rows("fgrdResult"),
                ElementsAre("철광석이 14975개 부족합니다.", "숯이 2993개 부족합니다.",
                            "철광석 20개가 사라졌습니다.", "숯 4개가 사라졌습니다.", "강철을 2개 얻었습니다.",
                            "강철이 1개 해체되었습니다.", "철광석 10개를 얻었습니다.", "숯 2개를 얻었습니다.",
                            "해체할 강철이 3개 부족합니다."));
    const auto colour = [&](int line) {
        return form.grid("fgrdResult")->model()->index(line, 0).data(Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(colour(3), Qt::white);
    EXPECT_EQ(colour(4), Qt::yellow);

    form.click("cmdSave");
    EXPECT_FALSE(form.find("cmdMyItem")->isEnabled());
}

TEST_F(HoldingsWindowTest, AnActionGoesByTheStoredCountsAndIsStoredWholeOrNotAtAll)
{
    setHolding("숯", 3);
    setHolding("은", 1);
    const Driver form = openHoldings();
    form.clickCell("fgrd", 2, 0);
    EXPECT_EQ(form.text("lblCnt"), "20");

    // The window still offers 20, but one 숯 has gone since. One run takes 3 숯 and 1 은 for 20 강화실,
    // so crafting fails, while dismantling 20 of the 25 leaves 5 and returns 3 and 1.
    prices.sql("UPDATE MyItem SET My7 = CASE Name WHEN '숯' THEN 2 WHEN '은' THEN 1 ELSE 25 END");
    form.click("cmdMyItem");
    form.click("cmdBreak");
    EXPECT_EQ(held({"숯", "은", "강화실"}), "5,2,5");
    EXPECT_THAT(form.rows("fgrdResult").mid(0, 2),
                ElementsAre("숯이 1개 부족합니다.", "강화실 20개가 해체되었습니다."));

    // There is enough for a run now, but storing the product fails. The materials must not be
    // lost, and the log stays at the four lines of the two earlier actions.
    prices.failWritesTo("MyItem", "강화실");
    form.click("cmdMyItem");
    EXPECT_EQ(boxes.takeError(), Error::EngineFailure);
    EXPECT_EQ(held({"숯", "은", "강화실"}), "5,2,5");
    EXPECT_EQ(form.grid("fgrdResult")->rows(), 4);
}

TEST_F(HoldingsWindowTest, OddRecipesNeitherLoseNorConjureMaterials)
{
    setHolding("철광석", 25);
    setHolding("숯", 7);
    const Driver form = openHoldings();
    // The row is clicked again after the change so that the simulator takes up the new recipe.
    const auto craftAfter = [&](const QString& change) {
        game.sql(change);
        form.clickCell("fgrd", 1, 0);
        form.click("cmdMyItem");
        return steelStock();
    };
    // A recipe that yields 0 pieces must not use up materials, and dismantling must not hand any
    // out.
    EXPECT_EQ(craftAfter("UPDATE Items SET Produce = 0"), "25,7,0");
    form.click("cmdBreak");
    EXPECT_THAT(form.rows("fgrdResult"), ElementsAre("강철을 0개 얻었습니다.", "강철이 0개 해체되었습니다."));
    // 숯 now stands in the recipe twice with 2 each, so one piece takes 4 and 7 becomes 3. The line
    // for 은 asks for 0 and does not block crafting.
    EXPECT_EQ(craftAfter("UPDATE Items SET Produce = 1; INSERT INTO Recipes (CodeNo, Name, amount)"
                         " VALUES (1, '은', 0), (1, '숯', 2)"),
              "15,3,1");
    // The 3 left would cover either line alone, so checking line by line would wrongly allow
    // another piece.
    EXPECT_EQ(craftAfter(""), "15,3,1") << "the two lines of 숯 need 4 together";

    game.sql("DELETE FROM Recipes");
    form.clickCell("fgrd", 1, 0);
    EXPECT_FALSE(form.shows("fraMyItem"));
    EXPECT_EQ(craftAfter("DELETE FROM Items"), "15,3,1");
    EXPECT_EQ(form.text("lblMyProduce") + form.text("lblCnt") + form.text("lblMyCnt"), "01");
}

TEST_F(HoldingsWindowTest, ALogOfMoreThan500LinesLosesItsFiveOldest)
{
    const Driver form = simulateSteel();
    // No 강철 is held, so a click logs one line. The first makes 500, which is still allowed, and
    // the second makes 501, from which five are taken: 496.
    form.grid("fgrdResult")->setRows(499);
    form.click("cmdBreak");
    EXPECT_EQ(form.grid("fgrdResult")->rows(), 500);
    form.click("cmdBreak");
    Grid* log = form.grid("fgrdResult");
    EXPECT_EQ(log->rows(), 496);
    // The newest line must be in view after the oldest ones are removed.
    EXPECT_TRUE(log->viewport()->rect().contains(log->cellRect(495, 0).center()));
}

TEST_F(HoldingsWindowTest, TheSimulatorShowsItsEmptyRowsAndTheLongestCountWhole)
{
    const Driver form = openHoldings();
    const auto scrolls = [&] { return form.grid("fgrdMyItem")->verticalScrollBar()->isVisible(); };
    EXPECT_FALSE(scrolls());
    form.clickCell("fgrd", 1, 0);
    EXPECT_FALSE(scrolls());
    // The second number is the largest of 32 bits, here with its separators, and must fit into the
    // labels.
    for (const char* count : {"1000000000", "2,147,483,647"}) {
        form.type("txtCnt", count);
        EXPECT_THAT(form.cutOffTexts(), IsEmpty());
    }
}

TEST_F(HoldingsWindowTest, TheSampleFits)
{
    useSample();
    EXPECT_THAT(simulateSteel().cutOffTexts(), IsEmpty());
    EXPECT_THAT(open("mnuProperty", "frmProperty").cutOffTexts(), IsEmpty());
}

TEST_F(HoldingsWindowTest, TheReportValuesHoldingsAtTheirShownPrices)
{
    const Driver report = open("mnuProperty", "frmProperty");
    EXPECT_THAT(report.rows("fgrd"), IsEmpty());

    setHolding("철광석", 2'000'000);
    setPrice("철광석", 1500.5);
    // A holding of 0 is left out of the report, while 숯 without a price is listed with blank
    // amounts.
    setHolding("은", 0);
    setHolding("숯", 4);
    report.click("cmdRefresh");
    // The price is rounded before it is multiplied: 2,000,000 times 1,501 is 3,002,000,000,
    // whereas 1,500.5 would give 3,001,000,000. The result also exceeds 32 bits.
    EXPECT_THAT(report.rows("fgrd"), ElementsAre(" 숯|4 || |", " 철광석|2,000,000 |1,501 |3,002,000,000 |"));
    EXPECT_EQ(report.text("lblTotal"), "3,002,000,000");

    const auto lock = prices.lock();
    report.click("cmdRefresh");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    // After a failed refresh the old total must not stand there as if it were current.
    EXPECT_EQ(report.text("lblTotal"), "");
}
