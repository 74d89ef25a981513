/*
 * Tests here store a few rows in the game database, select an item in the main window and compare
 * what its tabs then show about sellers, loot, equal weapons and abilities. Data goes in through
 * game.sql and setPrice and comes out through main, whose grids give a row as its cells joined by
 * bars. Rows have to be stored before selectItem, so a test that changes a row selects the item
 * again. The expected texts include the padding of the cells, so a blank beside a word counts.
 */
#include "support/ProgramTest.h"

#include <QLabel>
#include <QTabWidget>

namespace {

class SheetTabsTest : public ProgramTest {
protected:
    /// The title, the description and the eight line labels, joined by "|".
    QString panel(const QString& colour) const
    {
        // The order fixes the sections a caller can cut out: 0 is the title, 1 the description,
        // and 2 to 9 are the labels 0 to 7.
        QStringList texts{main.text("lblTitle" + colour), main.text("lblComt" + colour)};
        for (int label = 0; label < 8; ++label)
            texts.append(main.text(QString("lblDual%1(%2)").arg(colour).arg(label)));
        return texts.join(u'|');
    }

    bool hasPicture(const QString& name) const { return !main.find<QLabel>(name)->pixmap().isNull(); }
};

// Ten empty texts have nine bars between them.
const QString EmptyPanel = "|||||||||";

} // namespace

TEST_F(SheetTabsTest, MerchantsAskTaxedPricesAndSortBelowTheSevenSigns)
{
    game.sql(
        "INSERT INTO Items (Name, Grade, Price1) VALUES ('검', 4, 900), ('명검', 3, 900), ('돌', 6, 333);"
        "INSERT INTO Trader (Name, NPC, [Window], Tax, Locations, Villages, Jobs) VALUES"
        " ('검', '레온', 1, 5, '기란', '하늘', '상인'), ('검', '레온', 2, NULL, '리온', '하늘', '상인'),"
        " ('검', '쟌느', 1, 15, '디온', '가람', '상인'), ('명검', '레온', 1, 0, '기란', '하늘', '상인'),"
        " ('돌', '레온', 1, 0, '기란', '하늘', '상인');"
        "INSERT INTO SSQ (Name, Type, ancientadena) VALUES ('검', 1, NULL), ('검', 2, 1500), ('명검', 7, 5)");
    // The rate of the town and the merchant's own tax are added, and 10.5 counts as 10: 900 plus
    // 15% is 1,035, and 333 plus 10% is 366.3, shown as 366.
    setPrice("기란성", 10.5);
    // Without a rate for the town, the merchant's own 15 is the whole surcharge, which gives 1,035
    // again.
    setPrice("디온성", {});

    selectItem("검");
    EXPECT_THAT(main.rows("fgrdShop"),
                ElementsAre("1|| 마몬의 상인| | 1,500 ||", "2|| 여명(황혼)의 사제| |  ||",
                            "3| 가람| 상인| 쟌느| 1,035 |1|", "4| 하늘| 상인| 레온| 900 |2|",
                            "5| 하늘| 상인| 레온| 1,035 |1|"));
    selectItem("명검");
    // A type without a name is shown as its bare number, here 7. The merchant who has 명검 is not
    // listed.
    EXPECT_THAT(main.rows("fgrdShop"), ElementsAre("1|| 7| | 5 ||"));
    selectItem("돌");
    EXPECT_EQ(main.cell("fgrdShop", 1, 4), " 366 ");
}

TEST_F(SheetTabsTest, ADualSwordListsTheSmithsOfItsType)
{
    game.sql(
        "INSERT INTO Items (Name, Grade, Type1) VALUES ('둘', 3, '이도류'), ('넷', 1, '이도류'), ('없다', 5, '이도류');"
        "INSERT INTO DualSword (Name, Type) VALUES ('둘', 2), ('둘', 1), ('넷', 4);"
        "INSERT INTO Trader (Name, NPC) VALUES ('없다', '레온')");
    selectItem("둘");
    // 둘 is stored with the types 2 and 1, and the smiths of one type are listed: 힐다, whose node
    // key in SmithsTest ends in 2, but not 수마리, whose key ends in 1.
    EXPECT_THAT(main.rows("fgrdShop"),
                ElementsAre("1| 고다드성마을| 대장장이| 힐다|||", "2| 루운성마을| 대장장이| 빈센즈|||",
                            "3| 아덴성마을| 대장장이| 윌버트|||"));
    selectItem("넷");
    EXPECT_THAT(main.rows("fgrdShop"), ElementsAre("1| 마몬의대장장이| ||||"));
    selectItem("없다");
    // The merchant row for 없다 must not stand in for the missing dual sword row, so one blank row
    // remains.
    EXPECT_THAT(main.rows("fgrdShop"), ElementsAre("||||||"));
}

TEST_F(SheetTabsTest, EachKindOfItemMatchesItsOwnLootTexts)
{
    // Five texts are built for every name that does not begin with a: the bare name, two endings
    // and two recipes. The last five texts probe the search pattern. For a_%!* just 큰A_%!* may
    // match, so case and a prefix do not matter, while ab%!* would slip in if the underscore were
    // a wildcard, a_b!* if the percent sign were one, and a_%!b if the star were one.
    game.sql(
        "INSERT INTO Items (Name, Type, Type1) VALUES ('강철', '재료', NULL), ('탄', '정탄', NULL),"
        " ('귀환', '기타', '주문서'), ('크리스', '무기', NULL), ('활', '무기', NULL), ('장검', '무기', NULL),"
        " ('창', '무기', NULL), ('a_%!*', '기타', NULL);"
        "INSERT INTO MonsterItem (Items) SELECT replace(column1, '@', Name) FROM Items, (VALUES ('@'),"
        " ('@대'), ('@엣지'), ('레시피-@(100%)'), ('레시피-@(60%)')) WHERE Name NOT GLOB 'a*';"
        "INSERT INTO MonsterItem (Items) VALUES ('큰A_%!*'), ('ab%!*'), ('a_b!*'), ('a_%*'), ('a_%!b')");
    // The four weapons differ in nothing but their names, so the name alone has to decide which
    // endings and recipes belong to them.
    const std::pair<QString, QString> cases[] = {
        {"강철", " 강철 레시피-강철(100%)"},
        {"탄", " 레시피-탄(100%) 탄"},
        {"귀환", " 귀환"},
        {"크리스", " 레시피-크리스(100%) 레시피-크리스(60%) 크리스 크리스엣지"},
        {"활", " 레시피-활(100%) 활 활대"},
        {"장검", " 장검"},
        {"창", " 레시피-창(100%) 레시피-창(60%) 창 창대 창엣지"},
        {"a_%!*", " 큰A_%!*"},
    };
    for (const auto& [item, texts] : cases) {
        selectItem(item);
        // Cells begin with a blank, so joining with an empty string still keeps the texts apart.
        EXPECT_EQ(main.column("fgrdItem", 1).join(""), texts);
    }
}

TEST_F(SheetTabsTest, DropsComeBeforeSpoilsByLevelAndMerge)
{
    game.sql(
        "INSERT INTO Items (Name) VALUES ('창'), ('돌');"
        "INSERT INTO MonsterItem VALUES ('곰', 3, 2, '창'), ('곰', 10, 1, '창'), ('여우', 9, 1, '창'), ('쥐', NULL, 5, '창날')");
    selectItem("창");
    // Kind 1 reads as 드랍 and kind 2 as 스포일, while 5 has no word and stays a number. Levels are
    // compared as numbers: 9 comes before 10, which an order by text would reverse.
    EXPECT_THAT(main.rows("fgrdItem"), ElementsAre("5| 창날|| 쥐||", "드랍| 창|9| 여우||",
                                                   "드랍| 창|10| 곰||", "스포일| 창|3| 곰||"));
    main.clickCell("fgrdItem", 1, 3);
    // The two 드랍 rows share one cell in the first column, and the click before must not split it.
    EXPECT_EQ(main.grid("fgrdItem")->rowSpan(2, 0), 2);
    selectItem("돌");
    EXPECT_THAT(main.rows("fgrdItem"), ElementsAre("|||||"));
}

TEST_F(SheetTabsTest, WeaponsOfOneTierStandTogetherAndDualSwordsApart)
{
    // Equal means the same grade and the same crystal count. 큰검 misses 창 by one crystal, 명검 by its
    // grade, 쌍검 is a dual sword and 방패 is no weapon.
    game.sql("INSERT INTO Items (Name, Type, Type1, Grade, Crystal, Attack_P, Attack_M, Soulshots) VALUES"
             " ('창', '무기', '창', 4, 500, 1200, 0, 2), ('검', '무기', NULL, 4, 500, 90, 45, NULL),"
             " ('쌍검', '무기', '이도류', 4, 500, 1, 1, 1), ('큰검', '무기', '검', 4, 501, 1, 1, 1),"
             " ('명검', '무기', '검', 3, 500, 1, 1, 1), ('방패', '방어구', '방패', 4, 500, 1, 1, 1),"
             " ('막대', '무기', '검', 6, 0, 1, 1, 1), ('가지', '무기', '검', 0, 0, 1, 1, 1),"
             " ('목검', '무기', '검', 5, NULL, 1, 1, 1)");
    selectItem("창");
    EXPECT_THAT(main.rows("fgrdEqual"), ElementsAre("1| 검||90 |45 | | |", "2| 창|창|1,200 | |2 | |"));
    selectItem("쌍검");
    EXPECT_THAT(main.column("fgrdEqual", 1), ElementsAre(" 쌍검"));
    selectItem("목검");
    // In SQL a NULL does not equal a NULL, so a plain comparison of crystals would lose even the
    // selected weapon itself.
    EXPECT_THAT(main.column("fgrdEqual", 1), ElementsAre(" 목검"));
    for (const char* other : {"방패", "막대", "가지"}) {
        selectItem(other);
        EXPECT_THAT(main.rows("fgrdEqual"), ElementsAre("|||||||")) << other;
    }
}

TEST_F(SheetTabsTest, AbilityCostsFollowTheBlueStageAndLeaveNothingBehind)
{
    game.sql(
        "INSERT INTO Items (Name, SoulOre, SoulOreR, SoulOreG, SoulOreB) VALUES ('검', 7, '힘', '꾀', '빛'), ('막대', 4, '힘', '꾀', '빛');"
        "INSERT INTO SoulOre (Name, soulorelv, gemstone, Notes) VALUES ('검-힘', 6, 1200, '세다'),"
        " ('검-꾀', 6, NULL, NULL), ('검-빛', 5, 97, '밝다'), ('막대-힘', 4, 1, '')");
    selectItem("검");
    // The fee is the same for red and green, although their rows say stage 6 with 1,200 gemstones
    // and with none. It goes by the blue row's stage 5: 2,910 for each percent, times 5, is
    // 14,550.
    EXPECT_EQ(panel("R"),
              "검-힘|세다|검|x 1|붉은집혼석 - 단계 5|x 1|젬스톤-C그레이드|x 1,200|아데나|x 14,550  (5%)");
    EXPECT_EQ(panel("G"), "검-꾀||검|x 1|초록집혼석 - 단계 5|x 1|젬스톤-C그레이드|x |아데나|x 14,550  (5%)");
    EXPECT_TRUE(hasPicture("picDualB(0)"));

    const std::pair<QString, QString> stages[] = {
        {"10", "젬스톤-B그레이드|x 97|아데나|x 169,500  (5%)"},
        {"11", "젬스톤-A그레이드|x 97||"},
        {"4", "|x 97|아데나|x   (5%)"},
        {"13", "젬스톤-S그레이드|x 97||"},
        {"14", "|x 97||"},
    };
    for (const auto& [stage, lastLines] : stages) {
        game.sql("UPDATE SoulOre SET soulorelv = " + stage + " WHERE Name = '검-빛'");
        selectItem("검");
        // Section 6 is label 4, so the last four labels are compared: gemstone, its count, adena
        // and the fee. Stage 4 keeps the adena line without an amount, and from stage 11 on the
        // line is gone along with its picture.
        EXPECT_EQ(panel("B").section(u'|', 6), lastLines);
        EXPECT_EQ(hasPicture("picDualB(3)"), lastLines.contains("아데나")) << stage;
    }

    game.sql("DELETE FROM SoulOre WHERE Name = '검-빛'");
    selectItem("검");
    EXPECT_EQ(panel("B"), EmptyPanel);
    // Without a blue row the fee falls to that of stage 7, which is the weapon's own SoulOre:
    // 9,180 times 5 is 45,900.
    EXPECT_EQ(main.text("lblDualR(7)"), "x 45,900  (5%)");

    selectItem("막대");
    // 막대 has a red row, but its own SoulOre of 4 leaves the panel empty. The texts and pictures of
    // 검 have to go as well.
    EXPECT_EQ(panel("R"), EmptyPanel);
    EXPECT_FALSE(hasPicture("picDualR(0)"));
}

TEST_F(SheetTabsTest, TheSampleFitsAndSoDoesALongAbility)
{
    useSample();
    // A row in SoulOre is found by the weapon's name, a hyphen and the ability, so the longer
    // ability name has to go into both tables.
    game.sql(
        "UPDATE SoulOre SET Name = Name || ' 그리고 아주 긴 능력 이름', Notes = Notes || ' ' || Notes WHERE Name GLOB '청람의검-*' AND orecolor = '붉은집혼석';"
        "UPDATE Items SET SoulOreR = SoulOreR || ' 그리고 아주 긴 능력 이름' WHERE Name = '청람의검'");
    for (const char* item : {"스톰브링거", "새벽별의검", "청람의검"}) {
        selectItem(item);
        EXPECT_NE(main.text("lblComtR"), "");
        EXPECT_THAT(main.cutOffTexts(), IsEmpty());
        EXPECT_FALSE(main.find("lblTitleR")->geometry().intersects(main.find("lblComtR")->geometry()));
        EXPECT_LT(main.find("lblComtR")->geometry().bottom(), main.find("picDualR(0)")->y());
    }
}

TEST_F(SheetTabsTest, ALongDescriptionPushesTheLinesDownAndThePageScrolls)
{
    const QString notes =
        QString("공격 시 일정 확률로 대상의 방어력을 낮추고 자신의 체력을 회복한다. ").repeated(6);
    game.sql(
        "INSERT INTO Items (Name, SoulOre, SoulOreR, SoulOreG, SoulOreB) VALUES ('검', 5, '힘', '꾀', '빛');"
        "INSERT INTO SoulOre (Name, soulorelv, gemstone, Notes) VALUES ('검-힘', 5, 97, '"
        + notes + "'), ('검-꾀', 5, 97, '짧다'), ('검-빛', 5, 97, '짧다')");
    selectItem("검");
    main.find<QTabWidget>("tabMain")->setCurrentWidget(main.find("picTab(3)"));
    EXPECT_THAT(main.cutOffTexts(), IsEmpty());
    EXPECT_LT(main.find("lblComtR")->geometry().bottom(), main.find("picDualR(0)")->y());
    // The descriptions of green and blue are short, yet their lines must move down as far as the
    // red ones so that the three panels stay level.
    for (const char* colour : {"R", "G", "B"})
        EXPECT_EQ(main.find(QString("lblDual%1(7)").arg(colour))->y(), main.find("lblDualR(7)")->y());
}
