/*
 * Checks the window that breaks a recipe down into its materials and their materials in turn. The
 * tests hand a recipe to showRecipe, which fills one window that stays open between calls, so a
 * Driver from an earlier call sees the later contents. The first tree multiplies amounts down from
 * the top, the second gives them for one craft of the direct parent.
 */
#include "support/ProgramTest.h"
#include "ui/common/Pictures.h"
#include "ui/recipes/frmRecipeTree.h"

#include <QLabel>

namespace {

class RecipeTreeTest : public ProgramTest {
protected:
    RecipeTreeTest()
    {
        // Recipe 1 lists 강화실 twice at 60%, and the trees keep the first. 도박 has a recipe at 60%
        // alone and 실 has Recipe 0, so neither is expanded, although lines for both numbers exist.
        game.sql("INSERT INTO Items (Name, Recipe) VALUES"
                 " ('강화실', 2), ('가_나', 3), ('가', 4), ('도박', 5), ('실', 0);"
                 "INSERT INTO Recipes (CodeNo, Success, Name, Orders, amount) VALUES"
                 " (1, 60, '레시피-검', 1, 1), (1, 60, '강화실', 2, 25), (1, 60, '도박', 3, 1200),"
                 " (1, 60, '강화실', 4, 99), (1, 60, '레시피-활', 5, 1),"
                 " (1, 100, '가', 1, 2), (1, 100, '가_나', 2, 5),"
                 " (2, 100, '레시피-강화실', 1, 1), (2, 100, '가_나', 2, 10), (3, 100, '실', 1, 30),"
                 " (4, 100, '나', 1, 4), (5, 60, '실', 1, 1), (0, 100, '먼지', 1, 1)");
    }

    Driver show(const frmRecipeTree::Recipe& recipe)
    {
        if (!main.isOpen())
            start();
        frmRecipeTree::showRecipe(recipe);
        return window("frmRecipeTree");
    }

    const frmRecipeTree::Recipe sword{
        .number = 1, .success = 60, .mp = 150, .itemName = "검", .skillLevel = 6};
};

/// The texts from top to bottom, each behind one ">" for every ancestor.
QStringList outline(const Tree* tree, const QString& key = {}, const QString& indent = {})
{
    QStringList texts;
    // Depth first: a node's descendants follow it before its next sibling, so the flat list still
    // tells the structure.
    for (const QString& child : tree->childKeys(key))
        texts << indent + tree->text(child) << outline(tree, child, indent + ">");
    return texts;
}

QString header(const Driver& window)
{
    return QStringList{window.text("Label1"), window.text("Label2"), window.text("Label3"),
                       window.text("Label4")}
        .join(u'|');
}

bool showsPlaceholder(const Driver& window)
{
    // QPixmap has no comparison of its own, so the pictures are compared as images.
    return window.find<QLabel>("Image1")->pixmap().toImage() == placeholderPicture().toImage();
}

} // namespace

TEST_F(RecipeTreeTest, BothTreesShowHoldingsAndAmounts)
{
    setHolding("레시피-검(60%)", 2);
    setHolding("레시피-강화실(100%)", 3);
    setHolding("강화실", 1500);
    setHolding("실", 7);
    const Driver trees = show(sword);
    EXPECT_EQ(header(trees), "검|소모MP : 150|성공확률 : 60%|Lv.6");
    // The holding comes first, then the need for the whole, then for one craft of each nearer
    // ancestor. 25 강화실 take two crafts, so 가_나 needs 2 × 10 = 20, and 실 needs 20 × 30 = 600, or
    // 300 for one 강화실 craft and 30 for one 가_나.
    EXPECT_THAT(outline(trees.tree("tvTree")),
                ElementsAre("레시피-검(60%) ( 2 / 1 )", "강화실 ( 1,500 / 25 )",
                            ">레시피-강화실 ( 3 / 2 / 1 )", ">가_나 ( 0 / 20 / 10 )",
                            ">>실 ( 7 / 600 / 300 / 30 )", "도박 ( 0 / 1200 )", "레시피-활 ( 0 / 1 )"));
    EXPECT_THAT(outline(trees.tree("tvTree2")),
                ElementsAre("레시피-검(60%) ( 2 / 1 )", "강화실 ( 1,500 / 25 )", ">레시피-강화실 ( 3 / 1 )",
                            ">가_나 ( 0 / 10 )", ">>실 ( 7 / 30 )", "도박 ( 0 / 1200 )",
                            "레시피-활 ( 0 / 1 )"));

    // Without a server the stored 1,500 is not looked up and the holding reads 0.
    chooseServer(0);
    EXPECT_EQ(show(sword).tree("tvTree")->text("강화실"), "강화실 ( 0 / 25 )");
}

TEST_F(RecipeTreeTest, ANameWithAnUnderscoreIsNotMistakenForAPath)
{
    // 나 below 가 and 가_나 at the top would share one key if path parts were joined by a bare
    // underscore.
    EXPECT_THAT(outline(show({.number = 1, .success = 100}).tree("tvTree")),
                ElementsAre("가 ( 0 / 2 )", ">나 ( 0 / 8 / 4 )", "가_나 ( 0 / 5 )", ">실 ( 0 / 150 / 30 )"));
}

TEST_F(RecipeTreeTest, WithNothingToExpandTheTreesAreEmptied)
{
    const Driver trees = show(sword);
    // With no recipe number the trees are emptied, but the captions of 검 stay, except for the
    // level. Number 1 at 70%, which has no lines, does replace them.
    show({.itemName = "돌"});
    EXPECT_EQ(header(trees), "검|소모MP : 150|성공확률 : 60%|Lv.0");
    EXPECT_EQ(trees.tree("tvTree")->count() + trees.tree("tvTree2")->count(), 0);

    show({.number = 1, .success = 70, .mp = 9, .itemName = "활", .skillLevel = 2});
    EXPECT_EQ(header(trees), "활|소모MP : 9|성공확률 : 70%|Lv.2");
    EXPECT_EQ(trees.tree("tvTree")->count(), 0);

    trees.click("Command1");
    // Closing the window discards the old captions, so the same kind of call now leaves them
    // empty.
    EXPECT_EQ(header(show({})), "|||Lv.0");
}

TEST_F(RecipeTreeTest, AFileThatCannotBeOpenedIsReportedButAFailedLookupIsNot)
{
    const Driver trees = show(sword);
    auto held = prices.lock();
    show(sword);
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    EXPECT_EQ(trees.tree("tvTree")->count(), 0);
    held.reset();

    game.sql("DROP TABLE Items");
    show(sword);
    // The four distinct names of recipe 1 still appear, but nothing below them, since their own
    // recipes are found through Items.
    EXPECT_EQ(trees.tree("tvTree")->count(), 4);
}

TEST_F(RecipeTreeTest, TheSampleGoesSixLevelsDeepAndAMissingPictureShowsThePlaceholder)
{
    useSample();
    const int number = game.sql("SELECT Recipe FROM Items WHERE Name = '새벽별의검'").first().toInt();
    const Driver trees = show({number, 60, 222, "새벽별의검", 10});
    EXPECT_THAT(trees.cutOffTexts(), IsEmpty());
    // Five marks mean five ancestors, that is, a text on the sixth level.
    EXPECT_FALSE(outline(trees.tree("tvTree")).filter(">>>>>").isEmpty());
    EXPECT_FALSE(showsPlaceholder(trees));

    show({number, 60, 222, "그림없는검", 10});
    EXPECT_TRUE(showsPlaceholder(trees));
}
