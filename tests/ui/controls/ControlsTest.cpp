/*
 * Exercises the Grid, Tree and Label controls on a bare form, without the program or its databases
 * around them. Input goes through real mouse and key events or through Driver, and the checks read
 * back order, spans, sizes, selection and signals. Row 0 of a grid is its header, so data starts
 * at row 1. Layout and merging may settle after a change, which is why settleEvents() comes before
 * spans and sizes are read.
 */
#include "ui/controls/Controls.h"
#include "support/Driver.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using testing::ElementsAre;

namespace {

class ControlsTest : public testing::Test {
protected:
    ControlsTest()
    {
        grid->setColumns({{.header = "A"}, {.header = "B"}, {.header = "C"}});
        form.show();
    }

    // Declared first, since the grid and the tree are created as its children and it deletes them.
    QWidget form;
    Grid* grid = add<Grid>(&form, "fgrd", {0, 0, 4500, 3000});
    Tree* tree = add<Tree>(&form, "tv", {0, 3000, 4500, 3000});
    Driver user{&form};
};

TEST_F(ControlsTest, AGridSortsStablyWithNumbersAsNumbers)
{
    grid->setDataRows(
        {{"b", "10", "1"}, {"B", "9", "2"}, {"가", "1", "3"}, {"a", "1,000 ", "4"}, {"b", "9", "5"}});
    grid->paintRow(4, Colour::Band);
    grid->sortRows(0, 1);
    // Letter case is ignored, so B and b tie on the first column and the second decides, 9 before
    // 10. The two rows with 9 keep their given order, 2 before 5.
    EXPECT_THAT(user.column("fgrd", 2), ElementsAre("4", "2", "5", "1", "3"));
    // The colour was set on row 4 and has travelled with its row to the top.
    EXPECT_EQ(user.cellColour("fgrd", 1, 0), Colour::Band);

    grid->sortRows(1, 1, GridSort::Text);
    // As text the comma sorts before the digit 0, which puts 1,000 ahead of 10.
    EXPECT_THAT(user.column("fgrd", 1), ElementsAre("1", "1,000 ", "10", "9", "9"));
    EXPECT_THAT(user.row("fgrd", 0), ElementsAre("A", "B", "C"));
}

TEST_F(ControlsTest, MergesFollowTheCellsAndEachColumnMergesOnItsOwn)
{
    grid->setColumns({{.header = "A", .merges = true}, {.header = "B", .merges = true}, {.header = "C"}});
    grid->setDataRows({{"A", "x", "z"}, {"b", "x", "z"}, {"A", "y", "z"}});
    settleEvents();
    // The two A cells are not neighbours, so they stay apart. The x cells below each other merge
    // even though the first column differs, and the third column does not merge because it was not
    // asked to.
    EXPECT_EQ(grid->rowSpan(1, 0), 1);
    EXPECT_EQ(grid->rowSpan(1, 1), 2);
    EXPECT_EQ(grid->rowSpan(1, 2), 1);

    user.clickCell("fgrd", 2, 1);
    // The click lands in a cell merged over rows 1 and 2, yet the current row is the one under the
    // mouse and not the first of the merge.
    EXPECT_EQ(grid->row(), 2);

    grid->sortRows(0, 0);
    settleEvents();
    // Sorting brings the A rows together and parts the x rows, so the spans have to be worked out
    // anew.
    EXPECT_EQ(grid->rowSpan(1, 0), 2);
    EXPECT_EQ(grid->rowSpan(1, 1), 1);
}

TEST_F(ControlsTest, HiddenCellsKeepTheirTextAndLongTextGetsRoom)
{
    grid->setWidth(0, 0);
    grid->setList({});
    settleEvents();
    // An empty list keeps one data row and hides it, so the grid has two rows and not just its
    // header.
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_TRUE(grid->isRowHidden(1) && grid->isColumnHidden(0));

    const QString amount = "123,456,789,012,345 ";
    grid->setList({{"kept", amount, "가나다라 마바사 아자차카 타파하"}});
    grid->setWraps(true);
    settleEvents();
    EXPECT_FALSE(grid->isRowHidden(1));
    EXPECT_EQ(grid->text(1, 0), "kept");
    // An amount has no place to wrap, so its column grows, while the longer text keeps its column
    // width and makes the row taller.
    EXPECT_GT(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(amount));
    EXPECT_EQ(grid->columnWidth(2), px(960));
    EXPECT_GT(grid->rowHeight(1), 2 * grid->fontMetrics().height());
}

TEST_F(ControlsTest, TheUserKeepsToDataCellsButClicksFireOnFixedOnes)
{
    grid->setFixed(1, 1);
    grid->setRows(4);
    const QSignalSpy clicks(grid, &Grid::cellClicked);
    user.clickCell("fgrd", 2, 0);
    QTest::mouseClick(grid->horizontalHeader()->viewport(), Qt::LeftButton);
    EXPECT_EQ(clicks.size(), 2);
    // Both clicks were on fixed cells. They are reported, but the current cell stays in the data
    // area.
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 2));

    for (const auto key : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Home, Qt::Key_PageUp})
        user.press(key);
    EXPECT_EQ(QPoint(grid->col(), grid->row()), QPoint(1, 1));
    // The keys moved the current cell without being reported as clicks.
    EXPECT_EQ(clicks.size(), 2);
}

TEST_F(ControlsTest, AClickScrollsNeitherToATallMergeNorToAnEmptyColumn)
{
    grid->setColumns({{.merges = true}, {.width = 3000}, {.width = 3000}});
    grid->setDataRows(std::vector<QStringList>(60, {"same"}));
    const QPoint inMerge(5, grid->cellRect(8, 1).center().y());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, inMerge);
    // The same height still shows row 8, so the click did not scroll to the top or the middle of
    // the 60-row merge.
    EXPECT_EQ(grid->rowAt(inMerge.y()), 8);
    user.clickCell("fgrd", 8, 2);
    EXPECT_EQ(grid->columnViewportPosition(0), 0);

    // Setting the cell from code does scroll, down to the last row and then back up. Column 1 is
    // measured because column 0 is one merged cell taller than the view.
    for (const int row : {60, 20}) {
        grid->setCurrent(row, 0);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->cellRect(row, 1))) << row;
    }
}

TEST_F(ControlsTest, ATreeRefusesTakenKeysAndSortsWhenAsked)
{
    tree->setSorted(true);
    // The second node with key 1 and the one whose parent 9 does not exist are left out without
    // stopping the rest.
    tree->setNodes({{"1", "나"}, {"2", "b"}, {"1", "twice"}, {"3", "orphan", "9"}, {"4", "leaf", "1"}});
    EXPECT_FALSE(tree->add({"2", "twice"}));
    EXPECT_TRUE(tree->add({"5", "가"}));
    EXPECT_THAT(tree->childKeys(), ElementsAre("2", "5", "1"));
    EXPECT_THAT(tree->path("4"), ElementsAre("나", "leaf"));

    tree->select("4");
    tree->remove("1");
    // Removing a node takes its children along, here the selected leaf, so the selection ends up
    // empty.
    EXPECT_EQ(tree->count(), 2);
    EXPECT_FALSE(tree->selectedKey());
}

TEST_F(ControlsTest, ANodeClickComesFromTheMouseAndTheKeysButNotFromFocusOrCode)
{
    QStringList clicked;
    QObject::connect(tree, &Tree::nodeClicked, [&](const QString& key) { clicked.append(key); });
    tree->setNodes({{"a", "a"}, {"b", "b"}, {"c", "c"}});
    grid->setFocus();
    user.press(Qt::Key_Tab);
    EXPECT_TRUE(tree->hasFocus());
    EXPECT_FALSE(tree->selectedKey());

    tree->select("b");
    user.clickNode("tv", "b");
    user.press(Qt::Key_Down);
    // The second press finds no node below c and must not report c again.
    user.press(Qt::Key_Down);
    EXPECT_THAT(clicked, ElementsAre("b", "c"));
}

TEST_F(ControlsTest, AClickThatSlipsBelongsToTheNodeItSelected)
{
    const QSignalSpy clicks(tree, &Tree::nodeClicked);
    tree->setNodes({{"a", "a"}, {"b", "b"}});
    const auto slip = [&](QPoint from, QPoint to) {
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, to);
    };
    const QPoint a = tree->visualRect(tree->indexOf("a")).center();
    const QPoint b = tree->visualRect(tree->indexOf("b")).center();
    // Press and release hit different nodes; the press counts. The second slip starts below the
    // last node, so it selects and reports nothing.
    slip(a, b);
    slip(b + QPoint(0, 100), b);
    EXPECT_EQ(tree->selectedKey(), "a");
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "a");
}

TEST_F(ControlsTest, ALongNodeFarDownCanBeScrolledToItsEnd)
{
    std::vector<TreeNode> nodes;
    for (int row = 0; row < 100; ++row)
        nodes.push_back({QString::number(row), QString(row == 95 ? 80 : 1, u'가')});
    tree->setNodes(nodes);
    settleEvents();
    tree->verticalScrollBar()->setValue(tree->verticalScrollBar()->maximum());
    EXPECT_GT(tree->columnWidth(0), tree->fontMetrics().horizontalAdvance(tree->text("95")));
}

TEST_F(ControlsTest, ALongNodeAtTheLowerEdgeDoesNotMakeTheScrollBarComeAndGo)
{
    std::vector<TreeNode> nodes;
    for (int row = 0; row < 30; ++row)
        nodes.push_back({QString::number(row), QString(row == 8 ? 80 : 1, u'가')});
    // A horizontal bar takes height and can push the long row 8 out of view. If the width followed
    // the visible rows, the bar would then vanish and bring the row back. Trying a hundred heights
    // puts the row right on that edge.
    for (int height = 60; height < 160; ++height) {
        tree->resize(tree->width(), height);
        tree->setNodes(nodes);
        settleEvents();
        // The spy starts after the layout has settled, so a further range change means it is still
        // swinging.
        const QSignalSpy changes(tree->horizontalScrollBar(), &QScrollBar::rangeChanged);
        settleEvents();
        ASSERT_EQ(changes.size(), 0) << height;
    }
}

TEST_F(ControlsTest, AGridWithoutColumnsCanBeShownAndClicked)
{
    auto* bare = add<Grid>(&form, "bare", {0, 0, 1500, 1500});
    bare->show();
    QTest::mouseClick(bare->viewport(), Qt::LeftButton);
    // There is no cell to make current, so the row stays at -1.
    EXPECT_EQ(bare->row(), -1);
}

TEST_F(ControlsTest, CutOffCaptionsAreNoticed)
{
    auto* label = add<Label>(&form, "lbl", "가", {0, 0, 300, 240});
    label->show();
    EXPECT_THAT(user.cutOffTexts(), ElementsAre());
    label->setText("가나다라");
    EXPECT_THAT(user.cutOffTexts(), ElementsAre("lbl: 가나다라"));
    label->sizeToText(true, true);
    EXPECT_THAT(user.cutOffTexts(), ElementsAre());
}

} // namespace
