/*
 * Drives the price window through its buttons and grids and compares what it shows with what
 * reaches the price file. Stored prices are put in place before the window opens, because it reads
 * them then; cells are edited, a save button is clicked and the result is read back with
 * storedPrice. Cell access counts the header as row 0, while the lists from rows() leave it out.
 * Messages a test provokes are taken from boxes.
 */
#include "ListsFixture.h"
#include "app/State.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>

class PriceWindowTest : public ListsFixture {
protected:
    Driver openPrices() { return open("mnuMaterial", "frmItemCurrency"); }
};

namespace {

/// The buttons, captions, bars and grids of a page that lie over one another, or outside the page. The bars
/// stand over a grid by design.
QStringList crowded(const QWidget* page)
{
    std::vector<std::pair<QString, QRect>> parts;
    for (const QWidget* part : page->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(part);
        const bool counts = qobject_cast<const QPushButton*>(part) || qobject_cast<const Grid*>(part)
                            || (label && !label->text().isEmpty())
                            || part->objectName().startsWith("Picture");
        // Parts may be nested in frames, so their positions are mapped to the page before they are
        // compared.
        if (counts && part->isVisible())
            parts.emplace_back(part->objectName() + (label ? label->text() : QString()),
                               QRect(part->mapTo(page, QPoint()), part->size()));
    }
    QStringList found;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!page->rect().contains(parts[i].second))
            found.append(parts[i].first);
        for (size_t j = i + 1; j < parts.size(); ++j) {
            // Siblings are found in stacking order, so a bar is excused just when it comes after
            // the grid and lies above it; a bar listed before its grid is still reported.
            const bool isBarOverGrid =
                parts[i].first.startsWith("fgrd") && parts[j].first.startsWith("Picture");
            if (parts[i].second.intersects(parts[j].second) && !isBarOverGrid)
                found.append(parts[i].first + " over " + parts[j].first);
        }
    }
    return found;
}

} // namespace

TEST_F(PriceWindowTest, ABaseSaveWritesEveryRowAndReloadsTheCache)
{
    setPrice("은", 1500);
    const Driver form = openPrices();
    EXPECT_THAT(form.rows("fgrd"), ElementsAre(" 철광석|1,200 |||0", " 숯||||0", " 은| |1,500 ||0"));
    EXPECT_FALSE(form.find("frmPrice")->isEnabled());

    form.click("optSelect(5)");
    EXPECT_EQ(form.grid("fgrd")->rows(), 4) << "a kind without materials keeps the list";
    // 숯 has no current price when the page is saved, so it gets a row with 0; the comma typed here
    // does not reach the file.
    form.typeInCell("fgrd", 1, 2, "10,400");
    form.click("cmdSave");
    EXPECT_THAT((QStringList{storedPrice("철광석"), storedPrice("숯"), storedPrice("은")}),
                ElementsAre("10400", "0", "1500"));

    form.click("optSelect(2)");
    form.edit("fgrd", 1, 2, "260");
    form.click("cmdSave");
    EXPECT_EQ(OrePrice[1], 260);
    // Above 2,147,483,647, the largest 32-bit integer, so the save fails and the earlier 260
    // stays.
    form.edit("fgrd", 1, 2, "3000000000");
    form.click("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    EXPECT_EQ(storedPrice("정령석"), "260");
}

TEST_F(PriceWindowTest, TheCostFrameTotalsEveryLineAndPricesTheMaterialItShows)
{
    setPrice("숯", 150);
    setPrice("은", 21);
    // Recipe 1 grows to nine lines, more than the seven that stand below the header for 강화실, so a
    // total over a fixed page would come out low.
    for (int line = 0; line < 7; ++line)
        game.sql("INSERT INTO Recipes (CodeNo, Name, amount) VALUES (1, '은', 100)");
    const Driver form = openPrices();
    form.click("optSelect(1)");
    EXPECT_EQ(form->windowTitle(), "재료 시세 입력 - 강화실");
    EXPECT_EQ(form.grid("fgrdPrice")->rows(), 8);
    // 3 숯 at 150 and 1 은 at 21 make 471, shared by the 20 pieces of one craft.
    EXPECT_EQ(form.text("txtTotal"), "23.55 ");

    form.clickCell("fgrd", 2, 0);
    EXPECT_THAT(form.row("fgrdPrice", 1), ElementsAre(" ", " 철광석", "10 ", " ", " "));
    // 2 숯 at 150 and 700 은 at 21 make 300 + 14,700; the unpriced 철광석 adds nothing yet.
    EXPECT_EQ(form.text("txtTotal"), "15,000 ");
    // Leaves 강철's row in the list while the frame still shows 강철. The price set below must go to
    // the frame's material, not to the current row: 15,000 + 10 × 7 = 15,070.
    form.press(Qt::Key_Up);
    form.typeInCell("fgrdPrice", 1, 3, "7");
    form.click("cmdCalc");
    form.click("cmdSetCurrency");
    EXPECT_THAT(form.column("fgrd", 2), ElementsAre("", "15,070 "));
    form.click("cmdSave");
    EXPECT_EQ(storedPrice("강철"), "15070");
    EXPECT_EQ(storedPrice("철광석"), "no row");
}

TEST_F(PriceWindowTest, RecipesAreFilteredSortedAndSavedUpToAFailingRow)
{
    setPrice("검(60%)", 4500);
    Driver form = openPrices();
    // Nothing has been searched yet, so this must write nothing; the 4,500 in the rows below shows
    // that it did not.
    form.click("cmdApply");
    form.click("cmdSearch");
    // Sorted by grade, type and then level as a number: 9 stands before 10, which text order would
    // reverse.
    EXPECT_THAT(form.rows("fgrdRecipe"),
                ElementsAre("A|무기|9| 활(60%)|2,000 ||", "A|무기|10| 도끼(60%)|2,500 ||",
                            "A|액세서리|7| 반지(70%)|1,000 ||", "S|무기|9| 검(60%)|3,000 |4,500 |"));
    EXPECT_FALSE(form.isEditable("fgrdRecipe", 1, 6));

    // Rows are written from the top: 활 gets 1500 and the blank 도끼 0, then 반지 fails. 검 in row 4 is
    // not reached, so its 4500 survives the typed 1.
    prices.failWritesTo("Materials", "반지(70%)");
    form.edit("fgrdRecipe", 1, 5, "1,500");
    form.edit("fgrdRecipe", 4, 5, "1");
    form.click("cmdApply");
    EXPECT_EQ(boxes.takeError(), Error::EngineFailure);
    EXPECT_THAT((QStringList{storedPrice("활(60%)"), storedPrice("도끼(60%)"), storedPrice("검(60%)")}),
                ElementsAre("1500", "0", "4500"));
    EXPECT_FALSE(form.shows("ProgBar"));

    form.choose("cboGrade", "A 급");
    form.choose("cboType", "마방");
    form.choose("cboLevel", "7");
    // Escape drops the typed 9, but the three choices above are kept for the next opening, where
    // 마방 takes in the type 액세서리.
    form.typeInCell("fgrdRecipe", 1, 5, "9");
    form.press(Qt::Key_Escape);
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(storedPrice("활(60%)"), "1500");

    form = openPrices();
    form.click("cmdSearch");
    EXPECT_THAT(form.column("fgrdRecipe", 3), ElementsAre(" 반지(70%)"));
    form.choose("cboLevel", "8");
    form.click("cmdSearch");
    EXPECT_THAT(form.rows("fgrdRecipe"), IsEmpty());
}

TEST_F(PriceWindowTest, MainMaterialsStandInNameOrderAsTheirRowsSpellThem)
{
    // Differs from the list's Moon조각 in case alone; the two still meet in one row, which takes the
    // stored spelling.
    setPrice("MOON조각", 800);
    const Driver form = openPrices();
    form.click("optSearch(12)");
    EXPECT_THAT(form.rows("fgrdM"), ElementsAre("투구| MOON조각|700 |800 |"));
    form.click("optSearch(0)");
    EXPECT_THAT(form.column("fgrdM", 1), ElementsAre(" 가시검날", " 하늘검날"));
    form.typeInCell("fgrdM", 2, 3, "2500");
    form.click("cmdSaveM");
    EXPECT_EQ(storedPrice("가시검날") + "," + storedPrice("하늘검날"), "0,2500");
}

TEST_F(PriceWindowTest, ANameListedTwiceKeepsThePriceTypedInEitherRow)
{
    game.sql("INSERT INTO MaterialsList VALUES ('강화실', '기본재료', '3', 3, 220)");
    setPrice("숯", 200);
    const Driver form = openPrices();
    form.click("optSelect(1)");
    form.click("cmdSetCurrency");
    EXPECT_THAT(form.column("fgrd", 2), ElementsAre("30 ", "", "30 "));
    // 3 숯 at 200 over 20 pieces gave rows 1 and 3 the same 30. A save that let row 3 write its 30
    // last would undo this 700.
    form.typeInCell("fgrd", 1, 2, "700");
    form.click("cmdSave");
    EXPECT_EQ(storedPrice("강화실"), "700");
}

TEST_F(PriceWindowTest, AStageCostsItsCrystalAndItsGemstones)
{
    setPrice("젬스톤-C그레이드", 10000);
    setPrice("붉은집혼석5", 50000);
    start();
    prices.sql("DELETE FROM Materials WHERE Name = '초록집혼석5'");
    const Driver form = openPrices();
    EXPECT_EQ(form.text("lblC"), "10,000 ");
    // Index 4 is stage 5. 97 gemstones at 10,000 make 970,000; the red crystal adds 50,000 and the
    // blue one 100, while the green one has no stored price and adds nothing.
    EXPECT_EQ(form.rows("fgrdO")[4], "5|50,000 ||100 ||C|97 |970,000 ||1,020,000 |970,000 |970,100 ");
    EXPECT_FALSE(form.isEditable("fgrdO", 5, 7));

    form.edit("fgrdO", 13, 3, "1000");
    form.click("cmdSaveO");
    EXPECT_EQ(storedPrice("초록집혼석5") + "," + storedPrice("푸른집혼석13"), "0,1000");
    // Saving leaves the computed costs as they were; the recalculation then adds the 900 by which
    // the blue price rose, from 100 to 1000.
    EXPECT_EQ(form.cell("fgrdO", 13, 11), "8,300 ");
    form.click("cmdRecalc");
    EXPECT_EQ(form.cell("fgrdO", 13, 11), "9,200 ");
}

TEST_F(PriceWindowTest, TheLargestSoulCrystalPricesShowAtOnceAndCoverNothing)
{
    for (const char* colour : {"붉은", "초록", "푸른"}) {
        for (int stage = 10; stage <= 13; ++stage)
            setPrice(colour + QString("집혼석%1").arg(stage), 2'147'483'647);
    }
    for (const char* grade : {"C", "B", "A", "S"})
        setPrice(QString("젬스톤-%1그레이드").arg(grade), 2'147'483'647);
    const Driver form = openPrices();
    form.find<QTabWidget>("tabCurrency")->setCurrentWidget(form.find("picTab(3)"));
    const auto expectAllShown = [&] {
        settleEvents();
        const Grid* grid = form.grid("fgrdO");
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible() || grid->verticalScrollBar()->isVisible());
        EXPECT_LE(grid->horizontalHeader()->length(), grid->viewport()->width());
        EXPECT_THAT(crowded(form.find("picTab(3)")), IsEmpty());
        EXPECT_THAT(form.cutOffTexts(), IsEmpty());
    };
    expectAllShown();
    // 555 gemstones at 2,147,483,647, a product that needs 64 bits; the red crystal typed below
    // adds one more such price.
    EXPECT_EQ(form.cell("fgrdO", 8, 7), "1,191,853,424,085 ");
    EXPECT_EQ(form.text("lblS"), "2,147,483,647 ");

    form.edit("fgrdO", 8, 1, "2147483647");
    form.click("cmdRecalc");
    EXPECT_EQ(form.cell("fgrdO", 8, 9), "1,194,000,907,732 ");
    expectAllShown();
}

TEST_F(PriceWindowTest, PricesThatWereNeverLoadedAreNeverZeroed)
{
    setPrice("은", 1500);
    // Either pass opens the window while prices cannot be read. The file is locked in both, so the
    // first also shows that a missing server is noticed before the lock.
    for (const bool withoutServer : {true, false}) {
        start();
        ServerID = withoutServer ? 0 : 7;
        auto held = prices.lock();
        const Driver form = openPrices();
        const auto complaint = testing::Truly([&](const QString& text) {
            return text.startsWith(withoutServer ? "서버설정후 사용바람" : "3045 : ");
        });
        EXPECT_THAT(boxes.takeTexts(), ElementsAre(complaint, complaint));
        held.reset();
        ServerID = 7;

        // A typed 0 must be written, but a cell left blank by the failed load must not. The second
        // pass turns the first one's 5 into 0, while 붉은집혼석1 keeps its 100.
        form.edit("fgrdO", 2, 1, withoutServer ? "5" : "0");
        form.click("cmdSaveO");
        form.click("cmdSave");
        EXPECT_EQ(storedPrice("붉은집혼석2"), withoutServer ? "5" : "0");
        EXPECT_EQ(storedPrice("붉은집혼석1") + "," + storedPrice("은"), "100,1500");
        form.click("optSelect(0)");
        EXPECT_EQ(form.cell("fgrd", 3, 2), "1,500 ");
    }
}

TEST_F(PriceWindowTest, EveryChoiceListsSomethingOfTheSample)
{
    useSample();
    const Driver form = openPrices();
    for (int filter = 0; filter < 20; ++filter) {
        form.click(QString("optSearch(%1)").arg(filter));
        EXPECT_GT(form.grid("fgrdM")->rows(), 1) << filter;
    }
    // A kind without materials would leave the old list standing, so a changed first name proves
    // that the kind has rows. The bands checked below are those of kind 1, the last one chosen.
    for (const int kind : {2, 3, 4, 5, 1}) {
        const QString before = form.cell("fgrd", 1, 0);
        form.click(QString("optSelect(%1)").arg(kind));
        EXPECT_NE(form.cell("fgrd", 1, 0), before) << kind;
    }
    QString blocks;
    for (int row = 1; row <= 23; ++row)
        blocks += form.cellColour("fgrd", row, 0) == Colour::Band ? '#' : '.';
    EXPECT_EQ(blocks, ".....#######.........##");
    EXPECT_THAT(form.cutOffTexts(), IsEmpty());
}
