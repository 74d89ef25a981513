/*
 * Checks the window that breaks an equipment set down into parts, materials and crystals. Choosing
 * a set in the tree fills the grid of parts, the ticked parts decide the materials in a second
 * grid, and prices and holdings give the cost of one set, how many can be made, and the total. The
 * helpers share the member sets, so a test calls showSet, or assigns sets itself, before sums or
 * confirm. Typed figures are stored only when a save button is pressed and its question answered
 * with yes.
 */
#include "app/Settings.h"
#include "support/ProgramTest.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>

namespace {

enum Column { Name, Amount, Price, Subtotal, Held, Shortage };
const QString List = "fgrdMyItem";
// The set name holds an underscore itself, so a key can't be taken apart by simply splitting it.
const QString Suit = "0_강_철_60";

class SetsTest : public ProgramTest {
protected:
    SetsTest()
    {
        // Edge cases are built in: 유령 has no row in Items, ' 투구 ' needs trimming to find its own,
        // 방패 has no recipe, and 철 stands twice at 60% in recipe 1, where only the later 3 counts.
        game.sql(R"(
            INSERT INTO SetItems (Name, Success, Grade, Sort, Items, Comments, Sets, types) VALUES
                ('강_철', 100, 'B', 1, '갑옷', NULL, 0, 0), ('강_철', 60, 'B', 3, ' 투구 ', NULL, 0, 0),
                ('강_철', 60, 'B', 1, '갑옷', '튼튼하다', 0, 0), ('강_철', 60, 'B', 6, '방패', NULL, 1, 0),
                ('강_철', 60, 'B', 4, '유령', NULL, 0, 0), ('천', 100, '무급', 1, '방패', NULL, 0, 1);
            INSERT INTO Items (Name, Recipe, Defence, Crystal, Weight) VALUES
                ('갑옷', 1, 200, 1234, 8000), ('투구', 2, 0, 60, 500), ('방패', 0, 90, 6, 1400);
            INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount) VALUES
                (1, 60, '철', 10, 9), (1, 60, '도면', 1, 1), (1, 60, '철', 11, 3), (1, 100, '금', 2, 1),
                (2, 60, '철', 2, 2), (2, 60, '실', 9, 3);)");
        setPrice("도면(60%)", 5000);
        setPrice("철", 1500);
        setPrice("결정체-B그레이드", 2'000'000);
        setHolding("도면(60%)", 9);
        setHolding("철", 12);
        setHolding("실", 10);
    }

    Driver showSet(const QString& key = Suit)
    {
        sets = open("mnuSets", "frmSets");
        sets.clickNode("tvTree", key);
        return sets;
    }

    QString sums() const
    {
        return sets.text("lblPrice") + " x " + sets.text("lblMyItem") + " = " + sets.text("lblTotal");
    }

    Boxes::Box confirm(const QString& button)
    {
        // Queued first, because the box opens during the click.
        boxes.answer(QMessageBox::Yes);
        sets.click(button);
        return boxes.take();
    }

    template <typename Control>
    std::vector<int> indexesWhere(const QString& array, int count, auto holds) const
    {
        std::vector<int> found;
        for (int index = 0; index < count; ++index) {
            if (holds(sets.find<Control>(QString("%1(%2)").arg(array).arg(index))))
                found.push_back(index);
        }
        return found;
    }
    std::vector<int> shownBoxes() const
    {
        return indexesWhere<QCheckBox>("Check1", 6, [](auto* box) { return box->isVisible(); });
    }
    std::vector<int> shownPictures() const
    {
        return indexesWhere<QLabel>("imgLogos", 9, [](auto* slot) { return !slot->pixmap().isNull(); });
    }

    Driver sets;
};

TEST_F(SetsTest, TheTreeListsSetsByGradeAndRemembersItsNode)
{
    sets = open("mnuSets", "frmSets");
    const Tree* tree = sets.tree("tvTree");
    EXPECT_THAT(tree->childKeys(), ElementsAre("S", "A", "B", "C", "D", "무급"));
    EXPECT_THAT(tree->childKeys("B"), ElementsAre(Suit, "0_강_철_100"));
    EXPECT_THAT(tree->path("강_철_60_갑옷_1"), ElementsAre("B 급", "강_철 (60%)", "갑옷"));
    EXPECT_EQ(tree->childKeys(Suit).indexOf("강_철_60_갑옷_1"), 1);
    EXPECT_EQ(tree->text("0_천_100"), "천");
    sets.doubleClickCell("fgrd", 1, 3);
    EXPECT_EQ(sets.text("lblPrice"), "");

    showSet().close();
    sets = open("mnuSets", "frmSets");
    EXPECT_EQ(sums(), "12,500 x 2 = 25,000");
    // The node of a single part loads nothing, so the title stays; yet it is the node remembered,
    // and the next window opens without a set.
    sets.clickNode("tvTree", "천_100_방패_1");
    EXPECT_EQ(sets.text("lblTitle"), "강_철");
    sets.close();
    EXPECT_EQ(open("mnuSets", "frmSets").text("lblTitle"), "");

    Setting::SetsItem.save("gone");
    start();
    open("mnuSets", "frmSets").close();
    EXPECT_EQ(Setting::SetsItem.get(), "gone");
}

TEST_F(SetsTest, TheTreeStopsAtARowThatHasNoPlace)
{
    game.sql("INSERT INTO SetItems (Name, Success, Sort) VALUES ('나', 60, 1)");
    // Six grades and two sets: 나 has no grade and stops the filling, and by name it comes after
    // the two 강_철 sets and before 천.
    EXPECT_EQ(open("mnuSets", "frmSets").tree("tvTree")->count(), 6 + 2);
}

TEST_F(SetsTest, TheTickedPartsDecideMaterialsAndCrystals)
{
    showSet();
    EXPECT_EQ(sets.text("lblClass"), "튼튼하다");
    EXPECT_THAT(sets.rows("fgrd"),
                ElementsAre("1|1|| 갑옷|O|O|60%|200 |1,234 |8,000 ||", "3|2|| 투구|O|O|60%| |60 |500 ||",
                            "4||| 유령|O|||||||", "6|0|| 방패|X|X||90 |6 |1,400 ||", " |||||||||||",
                            " |||||||||||"));
    EXPECT_THAT(shownBoxes(), ElementsAre(0, 1));
    // 철 is 3 for 갑옷 plus 2 for 투구. One set costs 5,000 + 5 x 1,500 = 12,500, as 실 has no price,
    // and the holdings 9 / 1, 10 / 3 and 12 / 5 allow 2 sets.
    EXPECT_THAT(sets.rows(List), ElementsAre(" 도면(60%)|1 |5,000 |5,000 |9 ||", " 실|3 || |10 ||",
                                             " 철|5 |1,500 |7,500 |12 ||"));
    // 1,234 + 60 + 6 = 1,300: 방패 counts for crystals although it brings no materials.
    EXPECT_EQ(sets.text("lblCrystal"), "1,300  x  2,000,000  =  2,600,000,000");

    sets.click("Check1(1)");
    EXPECT_THAT(sets.column(List, Amount), ElementsAre("1 ", "3 "));
    // Without 투구 only 3 of 철 are needed and no 실: 5,000 + 3 x 1,500 = 9,500, and 12 / 3 = 4 sets.
    EXPECT_EQ(sums(), "9,500 x 4 = 38,000");
    sets.doubleClickCell("fgrd", 4, 3);
    EXPECT_EQ(sets.text("lblCrystal"), "1,234  x  2,000,000  =  2,468,000,000");

    sets.click("chkAll");
    EXPECT_EQ(sums(), "0 x 0 = 0");
    EXPECT_EQ(sets.text("lblCrystal"), "0  x  2,000,000  =  0");
    EXPECT_FALSE(sets.find("cmdMake")->isEnabled());

    showSet("0_강_철_100");
    EXPECT_THAT(sets.rows(List), ElementsAre(" 금|1 || ||1 |"));
    EXPECT_EQ(showSet("0_천_100").text("lblCrystal"), "6  x  0  =  0");
}

TEST_F(SetsTest, PartsWithoutAPlaceGetNoBoxPictureOrMaterials)
{
    game.sql(R"(INSERT INTO SetItems (Name, Success, Grade, Sort, Items) VALUES
        ('강_철', 60, 'B', 0, '갑옷'), ('강_철', 60, 'B', 5, '유령'), ('강_철', 60, 'B', 6, '갑옷'),
        ('강_철', 60, 'B', 9, '갑옷'), ('천', 100, '무급', 6, '갑옷');
        UPDATE SetItems SET types = 1 WHERE Name = '천'; UPDATE SetItems SET Items = '없음' WHERE Sort = 6 AND Sets = 1)");
    QDir(folder.path()).mkdir("Icons");
    QImage picture(32, 32, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const QString name : {"갑옷", "투구", "방패"})
        picture.save(folder.filePath("Icons/" + name + "_i00.jpg"));

    showSet();
    // Boxes go by grid row, not by Sort: the new part with Sort 0 takes the first row without a
    // box and moves the others from 0 and 1 to 1 and 2.
    EXPECT_THAT(shownBoxes(), ElementsAre(1, 2));
    EXPECT_THAT(shownPictures(), ElementsAre(1, 4));
    sets.doubleClickCell("fgrd", 7, 3);
    EXPECT_THAT(sets.column(List, Amount), ElementsAre("1 ", "3 ", "5 "));
    showSet("0_천_100");
    EXPECT_THAT(shownPictures(), ElementsAre(2));
}

TEST_F(SetsTest, SavesAskFirstAndStoreWhatIsTyped)
{
    showSet();
    EXPECT_FALSE(sets.isEditable(List, 1, Subtotal));
    sets.typeInCell(List, 2, Price, "10,400");
    sets.click("cmdSave");
    EXPECT_EQ(boxes.take().text, "시세를 저장합니다.");
    // No yes was queued for the question, so nothing is stored.
    EXPECT_EQ(storedPrice("실"), "no row");
    confirm("cmdSave");
    EXPECT_EQ(storedPrice("실"), "10400");
    EXPECT_EQ(sums(), "12,500 x 2 = 25,000");

    sets.edit(List, 1, Held, "");
    sets.edit(List, 3, Held, "1500");
    EXPECT_EQ(confirm("cmdSaveM").text, "보류량을 저장합니다.");
    EXPECT_EQ(storedHolding("도면(60%)") + " " + storedHolding("철"), "0 1500");
    EXPECT_THAT(sets.column(List, Shortage), ElementsAre("1 ", "", ""));
    // The typed price counts by now: 5,000 + 3 x 10,400 + 5 x 1,500 = 43,700. With no 도면(60%)
    // held, no set can be made.
    EXPECT_EQ(sums(), "43,700 x 0 = 0");
}

TEST_F(SetsTest, CraftingWorksOnTheStoredHoldings)
{
    setHolding("철", 5);
    showSet();
    EXPECT_EQ(confirm("cmdMake").title, "강_철");
    // One set was made: 9 - 1, 10 - 3 and 5 - 5, where zero is shown as a blank.
    EXPECT_THAT(sets.column(List, Held), ElementsAre("8 ", "7 ", " "));

    sets.edit(List, 3, Held, "50");
    sets.click("cmdMyItem");
    // cmdMyItem works with the typed 50, but crafting goes by the stored holding of 철, which is 0.
    sets.click("cmdMake");
    EXPECT_EQ(boxes.take().title, "재료부족");
    EXPECT_FALSE(sets.find("cmdMake")->isEnabled());
    EXPECT_EQ(storedHolding("실"), "7");
}

TEST_F(SetsTest, FiguresThatCouldNotBeReadAreNotSavedAsZero)
{
    start();
    {
        const auto lock = prices.lock();
        showSet();
        EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    }
    sets.edit(List, 1, Price, "7");
    confirm("cmdSave");
    confirm("cmdSaveM");
    // Only the typed 7 is written; cells the failed read left without a figure must not overwrite
    // the stored 1500 and 12.
    EXPECT_EQ(storedPrice("도면(60%)") + " " + storedPrice("철") + " " + storedHolding("철"), "7 1500 12");
}

TEST_F(SetsTest, MissingTablesAndColumnsAreReportedOnlyBySaves)
{
    prices.sql("DROP TABLE MyItem");
    showSet();
    // Without the table the holdings count as none, and only the save reports it.
    EXPECT_EQ(sums(), "12,500 x 0 = 0");
    confirm("cmdSaveM");
    EXPECT_EQ(boxes.takeError(), Error::TableNotFound);

    chooseServer(0);
    start();
    boxes.take();
    showSet();
    EXPECT_EQ(sums(), "0 x 0 = 0");
    confirm("cmdSave");
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
}

TEST_F(SetsTest, CraftingWithoutAServerIsAnErrorAndNoShortage)
{
    chooseServer(0);
    start();
    boxes.take();
    showSet("0_강_철_100");
    sets.edit(List, 1, Held, "1");
    sets.click("cmdMyItem");
    sets.click("cmdMake");
    // The error comes in place of the shortage box, and no row for 금 is left behind.
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
    EXPECT_EQ(storedHolding("금"), "no row");
}

TEST_F(SetsTest, ASetThatCannotBeReadLeavesNothingOfThePreviousOne)
{
    showSet();
    // Dropped while a set is on show, so that the failed load has old figures to clear.
    game.sql("DROP TABLE Items");
    showSet("0_강_철_100");
    EXPECT_EQ(boxes.takeError(), Error::TableNotFound);
    EXPECT_EQ(sets.text("lblTitle") + sums(), "0 x 0 = 0");
}

TEST_F(SetsTest, TheSampleFitsEvenWithLargeAmounts)
{
    useSample();
    showSet("0_새벽별세트_60");
    EXPECT_THAT(shownPictures(), ElementsAre(1, 4, 5, 6, 7, 8));
    // A long figure, taken up by the next click, tests whether the sums still fit their labels.
    sets.edit(List, 1, Price, "900000000000");
    sets.click("cmdMyItem");
    EXPECT_THAT(sets.cutOffTexts(), IsEmpty());
}

} // namespace
