/*
 * Checks two windows on monsters. The search window finds them by name or by location filters and
 * gathers areas and drops for a name across its levels. The detail window opens from a row of the
 * item sheet and keeps to one name at one level. Both write CurrentItemCode, and the detail window
 * is reused from one double-click to the next, so a test can keep its Driver.
 */
#include "app/State.h"
#include "support/ProgramTest.h"

#include <QComboBox>

namespace {

class MonstersTest : public ProgramTest {
protected:
    MonstersTest()
    {
        // One name holds a quote and a bracket, which mean something in SQL and in patterns. 뜬소문
        // has a location and 유령 a drop, but neither has a row in Monsters.
        game.sql(
            "INSERT INTO Monsters VALUES"
            " (1, '늑대', 10, 1800, 0, '선공', '몬스터', NULL), (2, '늑대', 25, 90, 7, '선공', '보스', '동물'),"
            " (3, '왕''늑대[', 81, 1, 1, '', '레이드', ''), (4, '허깨비', 0, 1, 1, '', '몬스터', '');"
            "INSERT INTO MonsterLoc VALUES"
            " ('왕''늑대[', 81, '레이드', '디온', '결투장'), ('늑대', 10, '몬스터', '기란', '악마섬'),"
            " ('늑대', 25, '보스', '기란', '기란성'), ('늑대', 10, '몬스터', '기란', '결투장'),"
            " ('허깨비', 0, '몬스터', '아덴', '아덴성'), ('뜬소문', 80, '몬스터', '루운', '루운항구');"
            "INSERT INTO MonsterItem VALUES"
            " ('늑대', 10, 1, '장검'), ('늑대', 25, 1, '장검'), ('늑대', 25, 3, '가죽'), ('늑대', 10, NULL, '뼈'),"
            " ('유령', 30, 2, '장검');"
            "INSERT INTO Items (CodeNo, Name, Type, Grade) VALUES (500, '장검', '무기', 6)");
    }

    Driver openSearch() { return open("mnuMonsters", "frmMonsters"); }
    static QString hits(const Driver& search) { return search.tree("tvResult")->childKeys().join(u' '); }

    /// Double-clicks a row of the item sheet's monster list.
    Driver askFor(int row)
    {
        main.doubleClickCell("fgrdItem", row, 3);
        return window("frmMonsters2");
    }
};

} // namespace

TEST_F(MonstersTest, NamesAreSearchedAsTypedAndAFailureIsNotAMiss)
{
    const Driver search = openSearch();
    // Surrounding blanks are cut and the rest may stand anywhere in the name, so 늑대 also finds 3_.
    // A question mark stands for one character, while the quote and the bracket are taken
    // literally.
    for (const auto& [typed, expected] : std::initializer_list<std::pair<QString, QString>>{
             {"  ", "1_ 2_ 3_ 4_"}, {" 늑대 ", "1_ 2_ 3_"}, {"허?비", "4_"}, {"'늑대[", "3_"}}) {
        search.type("txtSeek(0)", typed);
        search.press(Qt::Key_Return);
        EXPECT_EQ(hits(search), expected) << typed;
    }

    search.type("txtSeek(0)", "용");
    search.click("cmdSearch(0)");
    EXPECT_EQ(boxes.take().text, "찾는 데이타가 존재하지 않습니다.");

    game.sql("DROP TABLE Monsters");
    for (const char* button : {"cmdSearch(0)", "cmdSearch(1)"}) {
        search.click(button);
        EXPECT_EQ(boxes.takeError(), Error::TableNotFound);
    }
    // Neither the miss nor the two failures cleared the hit of the last successful search.
    EXPECT_EQ(hits(search), "3_");
}

TEST_F(MonstersTest, FiltersPickLocationsAndListEachOfTheirMonstersOnce)
{
    const Driver search = openSearch();
    const auto find = [&](const char* level, const char* kind, const char* region, const char* area) {
        search.choose("cboLevel", level);
        search.choose("cboType", kind);
        search.choose("cboRegion", region);
        search.choose("cboArea", area);
        search.click("cmdSearch(1)");
        return hits(search);
    };
    EXPECT_EQ(find("전체", "전체", "전체", "전체"), "3_ 1_ 2_");
    // The level picks locations, and monsters are then taken by the location's name: 늑대 at level
    // 10 fits 1~10 and brings in 2_, which is level 25.
    EXPECT_EQ(find("1~10", "전체", "전체", "전체"), "1_ 2_");
    EXPECT_EQ(find("81~", "전체", "전체", "전체"), "3_");
    // 뜬소문 at level 80 gives a location but no monster, so the list is emptied without a message.
    // The last search below matches no location at all, which brings a message and leaves 2_
    // standing.
    EXPECT_EQ(find("71~80", "전체", "전체", "전체"), "");
    // The area outweighs the region: 3_ is at the 결투장 of 디온, yet it is listed with 기란 chosen.
    EXPECT_EQ(find("전체", "전체", "기란", "결투장"), "3_ 1_ 2_");
    EXPECT_EQ(find("전체", "전체", "디온", "전체"), "3_");
    EXPECT_EQ(find("전체", "보스", "전체", "전체"), "2_");
    EXPECT_THAT(boxes.takeTexts(), IsEmpty());

    EXPECT_EQ(find("11~20", "전체", "아덴", "전체"), "2_");
    EXPECT_EQ(boxes.take().icon, QMessageBox::Information);
    EXPECT_EQ(search.find<QComboBox>("cboArea")->count(), 40);
}

TEST_F(MonstersTest, AHitShowsItsOwnValuesAndTheAreasAndDropsOfAllItsLevels)
{
    const Driver search = openSearch();
    search.click("cmdSearch(0)");
    search.clickNode("tvResult", "1_");
    EXPECT_EQ(search.column("fgrd", 1).join(u'|'), " 10| 1,800| | 선공| 몬스터| ");
    // Areas and drops are collected for levels 10 and 25 alike, so 장검 is listed twice below. There
    // 1 reads 드랍, while 3 and NULL both read 스포일.
    EXPECT_EQ(search.cell("fgrd", 5, 3), " 악마섬\r\n 기란성\r\n 결투장\r\n");
    EXPECT_EQ(search.grid("fgrd")->rowSpan(0, 3), 6);
    EXPECT_THAT(search.rows("fgrd2"), ElementsAre("드랍| 장검", "드랍| 장검", "스포일| 가죽", "스포일| 뼈"));

    search.clickNode("tvResult", "3_");
    EXPECT_THAT(search.rows("fgrd2"), IsEmpty());

    // Without a server the click is refused before anything changes, so title and CurrentItemCode
    // remain those of 3_.
    ServerID = 0;
    search.clickNode("tvResult", "1_");
    EXPECT_EQ(boxes.take().text, "서버 설정후 사용하세요");
    EXPECT_EQ(search.text("lblTitle"), "왕'늑대[");
    EXPECT_EQ(CurrentItemCode, 3);
}

TEST_F(MonstersTest, ALongListOfAreasLeavesTheCaptionsInView)
{
    // The join copies the three 늑대 rows once for each of the six rows, 18 in all, which gives the
    // merged cell 21 areas.
    game.sql("INSERT INTO MonsterLoc SELECT a.* FROM MonsterLoc a, MonsterLoc b WHERE a.Monsters = '늑대'");
    const Driver search = openSearch();
    search.click("cmdSearch(0)");
    const auto standsAtTop = [&](int row, int column) {
        const QModelIndex cell = search.grid("fgrd")->model()->index(row, column);
        return (cell.data(Qt::TextAlignmentRole).toInt() & Qt::AlignTop) != 0;
    };
    search.clickNode("tvResult", "1_");
    EXPECT_TRUE(standsAtTop(0, 2) && standsAtTop(5, 0) && standsAtTop(5, 1));
    // The same cells now serve a monster with one area, so the top alignment must be taken back.
    search.clickNode("tvResult", "3_");
    EXPECT_FALSE(standsAtTop(0, 2) || standsAtTop(5, 0) || standsAtTop(5, 1));
}

TEST_F(MonstersTest, TheItemSheetOpensAMonsterAtOneLevel)
{
    selectItem("장검");
    // Row 2 stands for 늑대 at level 25. Level counts here as well as name, so the areas and drops
    // of level 10 are left out.
    const Driver details = askFor(2);
    EXPECT_EQ(details.column("fgrd", 1).join(u'|'), " 25| 90| 7| 선공| 보스| 동물");
    EXPECT_EQ(details.cell("fgrd", 0, 3), " 기란성\r\n");
    EXPECT_THAT(details.rows("fgrd2"), ElementsAre("드랍| 장검", "스포일| 가죽"));
    // This window stores the level, 25, and not the monster's number, 2, whereas the search window
    // stores the number.
    EXPECT_EQ(CurrentItemCode, 25);

    // 유령 has no row in Monsters, so its values are empty, but its drop is still found by name and
    // level.
    askFor(3);
    EXPECT_EQ(details.text("lblTitle"), "유령");
    EXPECT_EQ(details.column("fgrd", 1).join(""), "");
    EXPECT_THAT(details.rows("fgrd2"), ElementsAre("스포일| 장검"));

    details.doubleClickCell("fgrd2", 0, 1);
    EXPECT_FALSE(details.isOpen());
}

TEST_F(MonstersTest, TheDetailWindowShowsWhatCanBeReadWithoutAMessage)
{
    selectItem("장검");
    // The parts are read independently: without the locations, the values and the drops still
    // appear and the area cell is blank.
    game.sql("DROP TABLE MonsterLoc");
    const Driver details = askFor(1);
    EXPECT_EQ(details.cell("fgrd", 0, 1), " 10");
    EXPECT_EQ(details.cell("fgrd", 0, 3), " ");
    EXPECT_THAT(details.column("fgrd2", 1), ElementsAre(" 장검", " 뼈"));

    // The name comes from the row that was double-clicked, so the title can be shown even with the
    // whole file gone.
    game.remove();
    askFor(3);
    EXPECT_EQ(details.text("lblTitle"), "유령");
    EXPECT_THAT(details.rows("fgrd2"), IsEmpty());
}

TEST_F(MonstersTest, TheSampleFitsBothWindows)
{
    useSample();
    selectItem("청람의검");
    EXPECT_THAT(askFor(1).cutOffTexts(), IsEmpty());

    const Driver search = openSearch();
    search.choose("cboRegion", "고다드");
    search.choose("cboArea", "바르카실레노스주둔지");
    search.click("cmdSearch(1)");
    // On an empty result value(0) yields an empty key where indexing would be out of range.
    search.clickNode("tvResult", search.tree("tvResult")->childKeys().value(0));
    EXPECT_THAT(search.cutOffTexts(), IsEmpty());
}
