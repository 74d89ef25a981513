/*
 * These tests cover the smiths of the trader window: forging dual swords, adding abilities,
 * exchanging weapons and unsealing. The number that ends a smith's node key selects the dual
 * swords of that type, and the links switch the same window to the other services. Clicking a row
 * fills the card and the material lines, so needs() always speaks of the row clicked last.
 */
#include "TraderTest.h"

TEST_F(TraderTest, EachSmithTypeAsksItsOwnMaterials)
{
    // The four swords have the same 1500 and 7, so differences in the materials come from the
    // type. The 900.4 and the 900000000 test the fee's rounding and its size.
    game.sql(
        "INSERT INTO DualSword VALUES ('일', 1, '갑', '을', 1500, 7, 900, '없음'), ('이', 2, '갑', '을', 1500, 7, 900.4, '없음'),"
        " ('삼', 3, '갑', '을', 1500, 7, 900000000, '없음'), ('사', 4, '갑', '을', 1500, 7, 900, '명중이 증가');"
        "INSERT INTO Items (Name, Grade, Type1, Hands, Attack_P, Crystal) SELECT Name, 3, '이도류', 2, 1200, 0 FROM DualSword;"
        "INSERT INTO DualSword (Name, Type) VALUES ('유령', 4)");
    setPrice("고다드성", 12.5);
    setPrice("아덴성", 10);
    // The fee is the stored amount times the whole percent: 900.4 times 12 is 10,804.8, shown as
    // 10,805, and 900,000,000 times 10 no longer fits into 32 bits. Types 1 and 4 take no adena.
    const std::pair<QString, QStringList> smiths[]{
        {"대장장이-수마리-1", {"결정체-D그레이드|x 1,500"}},
        {"대장장이-힐다-2", {"정화의 돌|x 1,500", "아데나|x 10,805  (12%)"}},
        {"대장장이-더닝-3",
         {"결정체-C그레이드|x 1,500", "이도류 제작 인지|x 7", "아데나|x 9,000,000,000  (10%)"}},
        {"MammonSmith-4-4", {"이도류 제작 인지|x 7", "고대의 아데나|x 1,500"}},
    };
    for (const auto& [key, materials] : smiths) {
        visit(key);
        npc.clickCell("fgrd3", 1, 1);
        EXPECT_EQ(needs(), QStringList({"갑|x 1", "을|x 1"}) + materials);
    }
    // The loop ended with 사, so this is its card. Zero crystals read as blank and missing shots as
    // X.
    EXPECT_TRUE(card().startsWith(
        "사|이도류 / 양손|공격력 : 1200|마법력 : |정령탄소모 : X |마정탄소모 : X |결정체 : |"))
        << card();
    EXPECT_TRUE(card().endsWith("명중이 증가하는 기능이 부여된다.  PvP시 가해지는 데미지가 증가한다."))
        << card();

    EXPECT_THAT(npc.rows("fgrd3"), ElementsAre("1| 사|B|", "2| 유령|X|"));
    npc.clickCell("fgrd3", 2, 1);
    EXPECT_EQ(card(), "");
    // 유령 has no row in Items, and the materials of 사 must not stay beside its empty card.
    EXPECT_FALSE(npc.shows("pic2"));
}

TEST_F(TraderTest, AbilitiesAreSplitByStageAndOnlyTownsTakeAFee)
{
    // The third ability stays NULL for all five weapons and is listed as a name ending in a
    // hyphen.
    game.sql(
        "INSERT INTO Items (Name, Grade, SoulOre) VALUES ('넷', 4, 4), ('일곱', 4, 7), ('열', 4, 10), ('열하나', 2, 11), ('열넷', 1, 14);"
        "UPDATE Items SET Type = '무기', SoulOreR = '헬스', SoulOreG = '앵거', Notes = '셋 중 하나';"
        "INSERT INTO SoulOre VALUES ('일곱-헬스', '붉은집혼석', 7, 306, 0, '튼튼하다'), ('열하나-앵거', '초록집혼석', 11, 1157, 0, NULL)");
    setPrice("아덴성", 10);
    visit("대장장이-더닝-3");
    // DualSword has no rows, so no list shows until a link is clicked.
    EXPECT_THAT(lists(), IsEmpty());
    npc.click("lblDialSmith2");
    // This smith takes stages 7 and 10, and the next one takes 11. The weapons of stages 4 and 14
    // appear at neither.
    EXPECT_THAT(npc.column("fgrd1", 2),
                ElementsAre(" 열-", " 열-앵거", " 열-헬스", " 일곱-", " 일곱-앵거", " 일곱-헬스"));
    npc.clickCell("fgrd1", 6, 2);
    // At stage 7 the fee is 9,180 for each percent, so 10% is 91,800.
    EXPECT_THAT(needs(), ElementsAre("일곱|x 1", "붉은집혼석-단계7|x 1", "젬스톤-C그레이드|x 306",
                                     "아데나|x 91,800  (10%)"));
    EXPECT_TRUE(card().startsWith("일곱|헬스|") && card().endsWith("|튼튼하다")) << card();
    npc.clickCell("fgrd1", 5, 2);
    EXPECT_EQ(card(), "");

    visit("MammonSmith-4-4");
    npc.click("lblDialSmith2");
    EXPECT_EQ(npc.column("fgrd1", 3).join(u' '), "11 11 11");
    npc.clickCell("fgrd1", 2, 2);
    EXPECT_THAT(needs(), ElementsAre("열하나|x 1", "초록집혼석-단계11|x 1", "젬스톤-A그레이드|x 1,157"));
    // The ability's note is NULL. Neither the weapon's own note nor the one from the last card may
    // fill the gap.
    EXPECT_EQ(npc.text("lblNotes"), "");
}

TEST_F(TraderTest, WeaponsAreExchangedUpTheLadderOrWithinTheirTier)
{
    game.sql(
        "INSERT INTO Items (Name, Grade, Type1, Crystal) VALUES ('디2', 5, '검', 3272), ('디1', 5, '활', 3272), ('디쌍', 5, '이도류', 3272),"
        " ('쌍1', 4, '이도류', 1912), ('쌍2', 4, '이도류', 1912), ('씨', 4, '검', 916), ('틈', 4, '검', 2112), ('비', 3, '검', 916);"
        "UPDATE Items SET Type = '무기'");
    // The click is a side effect that the checks rely on: needs() afterwards describes this row.
    const auto candidatesOf = [&](int row) {
        npc.clickCell("fgrd10", row, 3);
        return npc.rows("fgrd11");
    };
    visit("MammonSmith-4-4");
    npc.click("lblDialSmith3");
    EXPECT_EQ(npc.column("fgrd10", 3).join(""), " 틈 씨 쌍1 쌍2 디1 디2 디쌍");
    // 씨 can be had for either of the two plain weapons of grade 5. 디쌍 is a dual sword and is left
    // out.
    EXPECT_THAT(candidatesOf(2), ElementsAre("1| 디1|D|3,272 |", "2| 디2|D|3,272 |"));
    EXPECT_THAT(needs(), ElementsAre("왼쪽의 필요한 아이템중 한개|x 1", "고대의 아데나|x 588,000"));
    EXPECT_THAT(candidatesOf(1), ElementsAre("1| 없음|||"));
    EXPECT_THAT(needs(), IsEmpty());
    // A fee is known for 쌍1 although no weapon can be given for it, so the materials show. For 틈
    // there is neither.
    EXPECT_THAT(candidatesOf(3), ElementsAre("| 없음|||"));
    EXPECT_EQ(needs().value(1), "고대의 아데나|x 1,152,000");

    npc.click("lblDialSmith4");
    EXPECT_EQ(npc.cell("fgrd11", 0, 1), "교환 가능 아이템");
    // An exchange stays within the same grade and crystals, leaves out the weapon itself and costs
    // nothing more. Dual swords have no partner, not even 쌍1 and 쌍2, which are alike.
    EXPECT_THAT(candidatesOf(5), ElementsAre("1|  디2|D|3,272 |"));
    EXPECT_THAT(needs(), ElementsAre("왼쪽의 교환 가능 아이템중 한개|x 1"));
    for (const int row : {3, 7}) {
        EXPECT_THAT(candidatesOf(row), ElementsAre("1| 없음|||"));
        EXPECT_THAT(needs(), IsEmpty());
    }
}

TEST_F(TraderTest, SealedItemsAreListedByGradeWithTheirCost)
{
    game.sql(
        "INSERT INTO Items (Name, Grade, UnSeal, Weight) VALUES ('가', 4, 20, 1), ('다', 2, 1500, 2), ('나', 2, 9, 3), ('라', 1, 0, 4)");
    visit("MammonSmith-4-4");
    npc.click("lblDialSmith5");
    // Grade 2 comes before grade 4, and 라 with a cost of 0 is left out.
    EXPECT_THAT(npc.rows("fgrd12"), ElementsAre("1| 나|A|9 |", "2| 다|A|1,500 |", "3| 가| |20 |"));
    npc.clickCell("fgrd12", 1, 1);
    EXPECT_EQ(card(), "나|무게 : 3");

    // With Items empty, the name and the cost can come just from what the window already holds.
    game.sql("DELETE FROM Items");
    npc.clickCell("fgrd12", 2, 1);
    EXPECT_EQ(card(), "다");
    EXPECT_THAT(needs(), ElementsAre("봉인된 다|x 1", "고대의 아데나|x 1,500"));
}
