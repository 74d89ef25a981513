/*
 * Here the trader window is tested for those who sell or offer things rather than forge them:
 * merchants, luxury traders, priests, gatekeepers, fishermen, the Olympiad and the manor. A test
 * stores goods and rates, visits a node of the tree, and clicks a cell to fill the card and its
 * material lines, which card() and needs() read back. The window stays open between visits, so
 * what one click leaves behind could show up in the next card. That is why many tests click a rich
 * row first and a poor one after it.
 */
#include "TraderTest.h"

#include "app/State.h"

#include <QDir>

TEST_F(TraderTest, MerchantPricesCarryBothTaxesAndRoundDown)
{
    game.sql(
        "INSERT INTO Items (Name, Grade, Price1, Type, Type1, Defence, Crystal, Weight) VALUES"
        " ('방패', 5, 3333, '방어구', '방패', 47, 1250, 1380);"
        "INSERT INTO Items (Name, Grade, Price1) VALUES ('물약', 6, 100), ('덤', 1, 0), ('비매품', 4, NULL);"
        "INSERT INTO Trader (Name, NPC, Window, Tax) VALUES ('방패', '레온', 1, 9), ('유령', '레온', 1, 0),"
        " ('물약', '레온', 1, NULL), ('덤', '레온', 1, 0), ('비매품', '레온', 1, 0)");
    // The 6.5 counts as 6 and is added to the merchant's 9: 3,333 plus 15% is 3,832.95, cut to
    // 3,832. A NULL tax adds nothing, so 100 becomes 106.
    setPrice("고다드성", 6.5);
    visit("상인-레온");
    EXPECT_EQ(npc.text("lblDialogue2"), "마법사용 장비를 산다.");
    // 유령 is unknown to Items and is listed all the same. A price of 0 and a missing one both leave
    // the cell blank.
    EXPECT_THAT(npc.rows("fgrd"), ElementsAre("1| 방패|D|3,832 |", "2| 유령|||", "3| 물약||106 |",
                                              "4| 덤|S| |", "5| 비매품|C||"));

    npc.clickCell("fgrd", 1, 1);
    // The number in brackets is the taxed price for one crystal: 3,832 / 1,250 is 3.07.
    EXPECT_EQ(card(), "방패|방패|방어력 : 47|방어성공 : 20|회피: -8|결정체 : 1,250   (3.07)|무게 : 1,380");
    npc.clickCell("fgrd", 2, 1);
    EXPECT_EQ(card(), "");

    npc.click("lblDialogue2");
    // The merchant's rows all have window 1, so the second dialogue has nothing to list and shows
    // one blank row.
    EXPECT_THAT(npc.rows("fgrd"), ElementsAre("||||"));
    npc.click("lblDialogue1");
    visit("고다드성마을");
    npc.click("lblDialogue2");
    // After moving to a node that is no merchant, the click must not empty the list: the five rows
    // are still there.
    EXPECT_EQ(npc.rows("fgrd").size(), 5);
}

TEST_F(TraderTest, AFamilySharesItsPictureAndLongTextsGetRoom)
{
    // The statements build on one another: 150 zero bytes give 300 digits, the update turns them
    // into 600 characters with room to wrap, and the last one puts every item on sale.
    game.sql(
        "INSERT INTO Items (Name, Notes) VALUES ('부적-아주아주아주아주아주아주아주아주긴이름-둘', hex(zeroblob(150)));"
        "UPDATE Items SET Notes = replace(Notes, '0', '글 ');"
        "INSERT INTO Trader (Name, NPC, Window) SELECT Name, '자카', 1 FROM Items");
    visit("부적판매인-자카");
    QDir().mkpath(IconPath);
    // The picture is named after the part before the first hyphen. Its width of 5 tells it from
    // other pictures, and without the file the check below would mean nothing.
    ASSERT_TRUE(QPixmap(5, 5).save(IconPath + "부적_i00.jpg", "PNG"));
    npc.clickCell("fgrd", 1, 1);
    EXPECT_EQ(npc.find<QLabel>("picDual(0)")->pixmap().width(), 5);
    EXPECT_THAT(npc.cutOffTexts(), IsEmpty());
    EXPECT_LT(npc.find("lblTitle")->geometry().bottom(), npc.find("lblType")->y());
}

TEST_F(TraderTest, ALuxuryCardKeepsNothingOfTheOneBefore)
{
    game.sql(
        "INSERT INTO Items (Name, Grade) VALUES ('새물건', 4);"
        "INSERT INTO Trader (Name, NPC, Window) VALUES ('다크스크리머', '길라두치', 1), ('새물건', '길라두치', 1)");
    // 1,075 times this price is 2,150,000,000,000, far beyond 32 bits, so the sum has to be worked
    // out in a wider type.
    setPrice("결정체-C그레이드", 2'000'000'000);
    setPrice("결정체-D그레이드", 20);
    visit("상인-길라두치");
    EXPECT_THAT(npc.rows("fgrd2"), ElementsAre("1| 다크스크리머||", "2| 새물건|C|"));

    npc.clickCell("fgrd2", 1, 1);
    EXPECT_EQ(
        npc.text("lblWon"),
        "1,075  x  2,000,000,000  =  2,150,000,000,000\r\n5,375  x  20  =  107,500\r\n\r\n2,150,000,107,500");
    // 다크스크리머 has no row in Items yet, so the materials stay hidden while the sum is shown.
    EXPECT_FALSE(npc.shows("pic2"));

    npc.clickCell("fgrd2", 2, 1);
    EXPECT_EQ(npc.text("lblWon"), "");
    // 새물건 is in the opposite position: its materials show, but without counts, since those of the
    // previous card must not remain.
    EXPECT_THAT(needs(), ElementsAre("결정체-C그레이드|", "결정체-D그레이드|"));

    game.sql("INSERT INTO Items (Name) VALUES ('다크스크리머')");
    npc.clickCell("fgrd2", 1, 1);
    EXPECT_THAT(needs(), ElementsAre("결정체-C그레이드|x 1,075", "결정체-D그레이드|x 5,375"));
}

TEST_F(TraderTest, ASevenSignsCardHasItsOwnSellersPrice)
{
    game.sql(
        "INSERT INTO Items (Name) VALUES ('주문서');"
        "INSERT INTO SSQ VALUES ('주문서', 2, 9000, 0, 70), ('주문서', 1, 1500, 3, 400), ('유령', 1, 5, 0, 1)");
    setPrice("기란성", 1.5);
    setPrice("디온성", 0.5);
    visit("기란성마을-여명의사제");
    EXPECT_THAT(npc.rows("fgrd5"), ElementsAre("1| 주문서|1,500 |3 |", "2| 유령|||"));
    npc.clickCell("fgrd5", 1, 1);
    // The priest takes the row of type 1. The adena is five times the stored value: 400 gives
    // 2,000, and the 1 of 유령 gives 5. A count of 0 blank scrolls drops that line.
    EXPECT_THAT(needs(), ElementsAre("고대의 아데나|x 1,500 ", "빈주문서|x 3 ", "아데나|x 2,000 "));
    npc.clickCell("fgrd5", 2, 1);
    EXPECT_THAT(needs(), ElementsAre("고대의 아데나|x 5 ", "아데나|x 5 "));

    visit("디온성마을-여명의사제");
    npc.clickCell("fgrd5", 1, 1);
    // The same goods cost no adena in this town, so one of the three lines is missing.
    EXPECT_EQ(needs().size(), 2);
    visit("MammonTrader");
    npc.clickCell("fgrd5", 1, 1);
    // This seller takes the row of type 2, and its stored 70 is not asked for.
    EXPECT_THAT(needs(), ElementsAre("고대의 아데나|x 9,000 "));
}

TEST_F(TraderTest, AGatekeeperTeleportsUntaxedAndTakesDiamonds)
{
    game.sql(
        "INSERT INTO Items (Name, Weight, Notes) VALUES ('귀환-오크마을', 1200, '돌아간다');"
        "INSERT INTO Teleport VALUES ('타티아나', 1, '성', 8100), ('타티아나', 3, '숲', 0), ('워피', 1, '굴', 1)");
    setPrice("고다드성", 10);
    visit("게이트키퍼-타티아나");
    // With a rate of 10 set for the town, the fare is still the stored 8,100.
    EXPECT_THAT(npc.rows("fgrd7"), ElementsAre("1| 성|8,100 |"));
    npc.click("lblGateKeeper3");
    EXPECT_THAT(npc.rows("fgrd7"), ElementsAre("1| 숲| |"));

    npc.click("lblGateKeeper2");
    npc.clickCell("fgrd4", 4, 1);
    // This list needs no rows of its own. A matching row in Items adds weight and notes, and
    // without one, as for the next row, the card is just the name.
    EXPECT_EQ(card(), "귀환-오크마을|무게 : 1200|돌아간다");
    EXPECT_THAT(needs(), ElementsAre("디멘션 다이아몬드|x 5"));
    npc.clickCell("fgrd4", 5, 1);
    EXPECT_EQ(card(), "귀환-드워프마을");
    EXPECT_LT(npc.find("lblTitle")->height(), 20) << "a title that fits stays on one line";
    EXPECT_THAT(needs(), ElementsAre("디멘션 다이아몬드|x 8"));
}

TEST_F(TraderTest, TheFishingTablesKeepNothingOfTheLastRod)
{
    game.sql("INSERT INTO Items (Name, Type, Weight) VALUES ('낚싯대', '무기', 1000);"
             "INSERT INTO Trader (Name, NPC, Window) VALUES ('낚싯대', '클로', 1)");
    visit("낚시조합원-클로");
    npc.clickCell("fgrd", 1, 1);
    npc.click("lblFishing3");
    npc.clickCell("fgrd6", 29, 3);
    // The rod filled the card first, so an empty card proves that the click on the table cleared
    // it.
    EXPECT_EQ(card(), "");
    EXPECT_EQ(npc.rows("fgrd6").at(28), "4| 익스팬드 드워븐 크래프트|8|20,000 |82,000 |");
    EXPECT_EQ(npc.grid("fgrd6")->rowSpan(22, 1), 8);

    npc.click("lblFishing1");
    // The rod is clicked once more to fill the card again before the other table is tried.
    npc.clickCell("fgrd", 1, 1);
    npc.click("lblFishing2");
    npc.clickCell("fgrd6", 3, 1);
    EXPECT_EQ(npc.rows("fgrd6").at(2), "3| 어획의증표 (25)| 상급물고기기름 (1)|");
    EXPECT_TRUE(card().startsWith("어획의증표 x25|무게 : 0|낚시꾼의 증표.")) << card();
    EXPECT_EQ(npc.text("lblName(6)"), "");
    EXPECT_THAT(needs(), ElementsAre("상급물고기기름|x 1"));
}

TEST_F(TraderTest, TheOlympiadAndTheManorNeedNoRowsAndNoServer)
{
    chooseServer(0);
    start();
    // Starting without a server brings up messages, which are taken away here because they are not
    // the subject.
    boxes.take();
    visit("올림피아드운영자");
    npc.clickCell("fgrd8", 21, 1);
    EXPECT_EQ(card(), "하거인의비전서");
    EXPECT_THAT(needs(), ElementsAre("노블레스 게이트 패스|x 5,000"));

    visit("장원관리인");
    // The second visit must not append the table again: the last row is still number 54.
    visit("장원관리인");
    EXPECT_EQ(npc.rows("fgrd9").last(), "54| 개량대왕코바|85 |1,200 |2,750 | 금속실| 강화금속판|");
}
