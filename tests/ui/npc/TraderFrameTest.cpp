/*
 * These tests look at the trader window as a whole: its tree, the controls a role shows, the node
 * it remembers, unreadable files and resizing. The first walks through the complete sample, while
 * the others visit a few chosen nodes. Locks on the game and price files stand for files that
 * cannot be read, and where a lock is taken decides which step fails.
 */
#include "TraderTest.h"

#include "app/Settings.h"

#include <QSet>

TEST_F(TraderTest, EveryNpcAndLinkOfTheSampleListsSomethingThatFits)
{
    useSample();
    visit("Etc");
    const Tree* tree = npc.tree("tvTree");
    EXPECT_EQ(tree->count(), 268);

    QSet<QString> seen;
    const auto lookAtPage = [&] {
        // An ASSERT leaves just this lambda, so the walk goes on with the next node after a
        // failure.
        ASSERT_THAT(lists(), testing::Not(IsEmpty()));
        const QString list = lists().first();
        npc.grid(list)->setRow(1);
        EXPECT_TRUE(npc.grid(list)->isOnDataCell()) << list << " is empty";
        // Many NPCs have the same goods, whose cards need only one look.
        for (int row = 1; row < npc.grid(list)->rows(); ++row) {
            // The running number is cut off, as it differs between NPCs. For fgrd the name alone
            // counts, so the same goods at another price are not opened again.
            const QString goods = list + npc.row(list, row).mid(1, list == "fgrd" ? 1 : -1).join(u'|');
            if (seen.contains(goods))
                continue;
            seen << goods;
            npc.clickCell(list, row, npc.grid(list)->cols() - 2 - (list == "fgrd5" ? 1 : 0));
            EXPECT_THAT(npc.cutOffTexts(), IsEmpty()) << goods;
        }
    };

    QStringList keys = tree->childKeys();
    // The list works as a queue: children are appended and the first key is taken. Nodes with
    // children are passed over, so a page is visited for leaves alone.
    while (!keys.isEmpty()) {
        const QString key = keys.takeFirst();
        keys += tree->childKeys(key);
        if (!tree->childKeys(key).isEmpty())
            continue;
        SCOPED_TRACE(key.toStdString());
        visit(key);
        EXPECT_THAT(npc.cutOffTexts(), IsEmpty());
        lookAtPage();
        // The region collects the places of the links seen so far on this page, and a new link may
        // not overlap them.
        QRegion taken;
        for (const QString& link : links()) {
            SCOPED_TRACE(link.toStdString());
            EXPECT_FALSE(taken.intersects(npc.find(link)->geometry()));
            taken += npc.find(link)->geometry();
            npc.click(link);
            lookAtPage();
        }
    }
}

TEST_F(TraderTest, EachRoleShowsItsOwnControlsAndNoOthers)
{
    useSample();
    // Expected names are the lists, then the links, then the two picture boxes. The two nodes
    // named 베로나 show that the role decides, not the name.
    const std::pair<QString, QString> pages[]{
        {"MammonSmith-4-4",
         "fgrd3 lblDialSmith1 lblDialSmith2 lblDialSmith3 lblDialSmith4 lblDialSmith5 pic2"},
        {"대장장이-더닝-3", "fgrd3 lblDialSmith1 lblDialSmith2 pic2"},
        {"게이트키퍼-타티아나", "fgrd7 lblGateKeeper1 lblGateKeeper2 lblGateKeeper3 pic2"},
        {"게이트키퍼-베로나", "fgrd7 lblGateKeeper1 lblGateKeeper2 pic2"},
        {"상인-베로나", "fgrd lblDialogue1 lblDialogue2"},
        {"상인-길라두치", "fgrd2 pic2 picWon"},
        {"장원관리인", "fgrd9"},
        {"올림피아드운영자", "fgrd8 pic2"},
        {"낚시조합원-클로", "fgrd lblFishing1 lblFishing2 lblFishing3"},
        {"루운성마을-황혼의사제", "fgrd5 pic2"},
        {"없음-트위티", "fgrd"},
        {"MammonTrader", "fgrd5 pic2"},
        {"기란성마을", "fgrd5 pic2"},
    };
    for (const auto& [key, controls] : pages) {
        visit(key);
        EXPECT_EQ((lists() + links() + shown("pic2|picWon")).join(u' '), controls) << key;
        EXPECT_EQ(npc.shows("picINFO"), key != "장원관리인");
    }
}

TEST_F(TraderTest, TheLastNodeComesBackAndAFailureOnOpeningIsSilent)
{
    Setting::TraderNodes.save("no such node");
    npc = open("mnuTrader", "frmTrader");
    // An unknown node selects nothing, and closing the window must not overwrite the stored value.
    EXPECT_THAT(lists() + links(), ElementsAre("fgrd", "fgrd2"));
    EXPECT_EQ(
        npc.tree("tvTree")->childKeys().join(u' '),
        "Etc Olympiad SSQ 고다드성 글루디오성 기란성 디온성 루운성 리온 슈트가르트 아덴성 오렌성 인나드릴성");
    npc.close();
    EXPECT_EQ(Setting::TraderNodes.get(), "no such node");

    visit("디온성마을-황혼의사제");
    npc.close();
    // The file is locked before the window opens, so the goods of the remembered node cannot be
    // read. The node is still selected and its list still shows.
    const auto held = game.lock();
    npc = open("mnuTrader", "frmTrader");
    EXPECT_EQ(npc.tree("tvTree")->selectedKey(), "디온성마을-황혼의사제");
    EXPECT_THAT(lists(), ElementsAre("fgrd5"));
}

TEST_F(TraderTest, AnUnreadableFileNeverLeavesThePreviousGoods)
{
    game.sql("INSERT INTO Items (Name, Price1) VALUES ('검', 100);"
             "INSERT INTO Trader (Name, NPC, Window) VALUES ('검', '레온', 1)");
    setPrice("고다드성", 10);
    // The program starts before the lock is taken, so the lock meets the visit and not the start.
    start();
    const auto heldPrices = prices.lock();
    visit("상인-레온");
    // Without the rate the bare price of 100 is shown instead of 110, and no error is expected.
    EXPECT_THAT(npc.column("fgrd", 3), ElementsAre("100 "));

    const auto heldGame = game.lock();
    visit("상인-르네");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    EXPECT_THAT(npc.rows("fgrd"), ElementsAre("||||"));
}

TEST_F(TraderTest, HeightsFollowTheWindow)
{
    visit("MammonSmith-4-4");
    npc->resize(900, px(9000));
    // The resize has to be processed before sizes are measured.
    settleEvents();
    EXPECT_EQ(npc.find("tvTree")->height(), px(9000 - 60 - 290));
    EXPECT_EQ(npc.find("picINFO")->height(), px(9000 - 720 - 290));
    EXPECT_EQ(npc.find("fgrd9")->size(), QSize(px(8595), px(9000 - 720 - 290)));
    // This height does not depend on the window. The list below it starts at 6000 and takes the
    // rest, 9000 - 6000 - 290 = 2710.
    EXPECT_EQ(npc.find("fgrd10")->height(), px(6000 - 720 - 60));
    EXPECT_EQ(npc.find("fgrd11")->geometry(), QRect(px(3480), px(6000), px(4755), px(9000 - 6000 - 290)));
}
