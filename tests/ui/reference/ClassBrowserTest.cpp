/*
 * Checks the class window: a tree of classes, a card for the chosen class, its skill list and a
 * status line for the chosen skill. A click on a node loads card and list together, and a click on
 * a list row fills the status line. The last class is remembered in Setting::ClassNodes and
 * restored on opening, so tests that reopen the window depend on what was clicked before.
 */
#include "app/Settings.h"
#include "support/ProgramTest.h"

#include <QLabel>

namespace {

class ClassBrowserTest : public ProgramTest {
protected:
    ClassBrowserTest()
    {
        game.sql("INSERT INTO Class VALUES ('워로드', 'Warlord', '창을 쓴다.', '근접');"
                 "INSERT INTO Skill VALUES"
                 " ('워로드', 40, '함성', 1, 0, 1500, 2000000000, '토글', NULL),"
                 " ('워로드', 20, '베기', 2, 12, 0, 1234, '액티브', '세게 벤다.'),"
                 " ('워로드', 20, '베기', 1, 9, NULL, 0, '액티브', '벤다.'),"
                 " ('워로드', 0, '걷기', 1, NULL, NULL, 0, NULL, NULL),"
                 " ('워로드', NULL, ' 숨 ', 1, NULL, NULL, NULL, '패시브', NULL),"
                 " ('워로드', 40, '돌진', 1, 1, 1, 2000000000, '액티브', NULL),"
                 " ('엘프', 1, '날램', 1, 0, 0, 5, '패시브', NULL)");
    }

    Driver openBrowser() { return open("mnuClass", "frmClass"); }
};

const QString Subtotal = "                   소     계| | | | |";

} // namespace

TEST_F(ClassBrowserTest, SkillsAreListedByLearnLevelWithSubtotals)
{
    const Driver browser = openBrowser();
    browser.clickNode("tvTree", "워로드");
    EXPECT_EQ(browser.text("lblTitle"), "워로드 (Warlord)");
    EXPECT_EQ(browser.text("lblType"), "                  근접");
    // Learn levels NULL and 0 share one group and one subtotal. Within a group skills go by name,
    // then by skill level, whatever their stored order. The last subtotal, 2 × 2,000,000,000, is
    // beyond 32 bits.
    EXPECT_THAT(browser.rows("fgrd"),
                ElementsAre(" 숨||1||||패시브||", " 걷기|0|1||| |||", Subtotal + " |||",
                            " 베기|20|1|9|| |액티브||벤다.", " 베기|20|2|12||1,234 |액티브||세게 벤다.",
                            Subtotal + "1,234 |||", " 돌진|40|1|1|1|2,000,000,000 |액티브||",
                            " 함성|40|1||1,500|2,000,000,000 |토글||", Subtotal + "4,000,000,000 |||"));
    EXPECT_EQ(browser.cellColour("fgrd", 6, 8), Colour::Band);
    EXPECT_EQ(browser.cellColour("fgrd", 5, 0), Colour::White);
    EXPECT_EQ(browser.grid("fgrd")->rowSpan(4, 0), 2);

    browser.clickCell("fgrd", 1, 0);
    EXPECT_EQ(browser.text("lblStatusT"), "숨 :");
    browser.clickCell("fgrd", 5, 2);
    // Moves from the second 베기 row to the subtotal below it, which has no skill to describe, so
    // the status line keeps its text.
    browser.press(Qt::Key_Down);
    EXPECT_EQ(browser.text("lblStatusT") + browser.text("lblStatu"), "베기 :      세게 벤다.");

    // Neither of these has a card of its own.
    browser.clickNode("tvTree", "엘프");
    EXPECT_THAT(browser.column("fgrd", 5), ElementsAre("5 ", "5 "));
    browser.clickNode("tvTree", "오크");
    // 오크 has no skills either, so the list's first row is hidden, while title and status stay from
    // the earlier clicks.
    EXPECT_TRUE(browser.grid("fgrd")->isRowHidden(1));
    EXPECT_EQ(browser.text("lblTitle"), "워로드 (Warlord)");
    EXPECT_EQ(browser.text("lblStatusT"), "베기 :");
}

TEST_F(ClassBrowserTest, LongTextsTakeTheirRoomFromTheList)
{
    const QString text = QString("아주 긴 설명이다. ").repeated(70);
    game.sql("UPDATE Class SET Class = '" + text + "'; UPDATE Skill SET skillcomments = '" + text.left(300)
             + "'");
    const Driver browser = openBrowser();
    browser.clickNode("tvTree", "워로드");
    browser.clickCell("fgrd", 2, 2);

    EXPECT_THAT(browser.cutOffTexts(), IsEmpty());
    const QWidget* list = browser.find("fgrd");
    // The list begins below the card and ends above the status line, so whatever either gains in
    // height must be taken from the list.
    EXPECT_EQ(list->y(), browser.find("picDialogue")->height() + px(60));
    EXPECT_EQ(list->y() + list->height() + px(30), browser.find("lblStatus")->y());
}

TEST_F(ClassBrowserTest, TheLastClassIsRestoredAndOnlyAClickReportsAFailure)
{
    // The tree has no such class. Opening finds nothing to restore, and closing must not overwrite
    // the remembered name.
    Setting::ClassNodes.save("없는직업");
    openBrowser().close();
    EXPECT_EQ(Setting::ClassNodes.get(), "없는직업");

    Driver browser = openBrowser();
    browser.clickNode("tvTree", "워로드");
    browser.close();
    browser = openBrowser();
    EXPECT_EQ(browser.text("lblTitle"), "워로드 (Warlord)");
    browser.close();

    auto lock = game.lock();
    browser = openBrowser();
    // The locked file makes restoring 워로드 fail silently and hides the list. Clicking the same node
    // is the user's own request, so that failure is reported.
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());
    EXPECT_FALSE(browser.shows("fgrd"));
    browser.clickNode("tvTree", "워로드");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);

    lock.reset();
    browser.clickNode("tvTree", "워로드");
    EXPECT_TRUE(browser.shows("fgrd") && browser.shows("picDialogue"));
}

TEST_F(ClassBrowserTest, TheSampleFillsTheWholeTree)
{
    useSample();
    const Driver browser = openBrowser();
    const Tree* tree = browser.tree("tvTree");
    EXPECT_EQ(tree->count(), 94);
    EXPECT_THAT(tree->childKeys(), ElementsAre("휴먼", "엘프", "다크엘프", "오크", "드워프"));
    EXPECT_EQ(tree->path("포츈시커").join(u'/'), "드워프/드워븐파이터/스캐빈져/바운티헌터/포츈시커");
    // A class that the tree lacked could not be chosen at all.
    for (const QString& name : game.sql("SELECT Name FROM Class"))
        EXPECT_TRUE(tree->contains(name)) << name;

    browser.clickNode("tvTree", "워로드");
    browser.clickCell("fgrd", 2, 0);
    EXPECT_THAT(browser.cutOffTexts(), IsEmpty());
    EXPECT_FALSE(browser.find<QLabel>("imgLogos")->pixmap().isNull());
    browser.clickNode("tvTree", "드레드노트");
    // No picture is found for 드레드노트, so the one shown for 워로드 has to be cleared.
    EXPECT_TRUE(browser.find<QLabel>("imgLogos")->pixmap().isNull());
}
