/*
 * Checks the two soul crystal windows: a table of abilities that is built without a database, and
 * a list of weapons read from the game file. The second one sorts its rows, leaves out what has no
 * stage, and reports an empty result differently from a missing file.
 */
#include "support/ProgramTest.h"

#include <QAbstractButton>

using SoulCrystalTablesTest = ProgramTest;

TEST_F(SoulCrystalTablesTest, TheAbilitiesNeedNoFileAndCloseOnADoubleClick)
{
    start();
    // With the file gone, the rows can come only from the program itself.
    game.remove();
    const Driver table = open("mnuSoulCrystalsInfo", "frmSoulCrystal");
    EXPECT_EQ(table.rows("fgrdSSQ").size(), 44);
    EXPECT_EQ(table.grid("fgrdSSQ")->row(), 44);
    // The last row is current, yet the view still begins at the first one.
    EXPECT_EQ(table.grid("fgrdSSQ")->rowAt(0), 1);
    EXPECT_EQ(table.cellColour("fgrdSSQ", 0, 0), Colour::ButtonFace);
    EXPECT_EQ(table.cellColour("fgrdSSQ", 2, 1), Colour::Band);
    // The double click falls on the header, which closes the window just as a data cell would.
    table.doubleClickCell("fgrdSSQ", 0, 1);
    EXPECT_FALSE(table.isOpen());

    main.find<QAbstractButton>("cmdShowSoulOreInfo")->click();
    EXPECT_TRUE(window("frmSoulCrystal").isOpen());
}

TEST_F(SoulCrystalTablesTest, WeaponsAreSortedByGradeThenHighestStageThenType)
{
    // 바 has stage 0 and 사 is not a weapon, so neither may be listed. 마 has no type and still must
    // be.
    game.sql(R"(INSERT INTO Items (Name, Grade, Type, Type1, SoulOre, SoulOreR, SoulOreB) VALUES
        ('가', 5, '무기', '검', 13, NULL, NULL), ('나', 2, '무기', '활', 9, NULL, NULL),
        ('다', 2, '무기', '검', 9, NULL, NULL), ('라', 2, '무기', '활', 13, '앵거', '헬스'),
        ('마', 4, '무기', NULL, 5, NULL, NULL), ('바', 1, '무기', '검', 0, NULL, NULL),
        ('사', 1, '방어구', '방패', 9, NULL, NULL))");
    const Driver list = open("mnuSoulCrystalList", "frmSoulCrysList");
    // The second column is 100 less the stage, so an ascending sort puts stage 13 (87) before
    // stage 9 (91). Type then decides between 다 and 나, whose stages are equal.
    EXPECT_THAT(list.rows("fgrd"), ElementsAre("2|87|활|1|A| 라|활|13| 앵거| | 헬스",
                                               "2|91|검|2|A| 다|검|9| | | ", "2|91|활|3|A| 나|활|9| | | ",
                                               "4|95||4|C| 마||5| | | ", "5|87|검|5|5| 가|검|13| | | "));
    EXPECT_EQ(list.grid("fgrd")->row(), 4);
    EXPECT_EQ(list.cellColour("fgrd", 2, 3), Colour::ButtonFace);
    EXPECT_EQ(list.cellColour("fgrd", 2, 4), Colour::Band);
}

TEST_F(SoulCrystalTablesTest, AnEmptyListIsToldFromAFailedOne)
{
    const Driver list = open("mnuSoulCrystalList", "frmSoulCrysList");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("찾는 데이타가 존재하지 않습니다."));
    EXPECT_EQ(list.grid("fgrd")->rows(), 3);
    list.close();

    game.remove();
    // The window opens even though its query failed, and the error comes in a box of its own.
    EXPECT_TRUE(open("mnuSoulCrystalList", "frmSoulCrysList").isOpen());
    EXPECT_EQ(boxes.takeError(), Error::FileNotFound);
}

TEST_F(SoulCrystalTablesTest, TheSampleFits)
{
    useSample();
    EXPECT_THAT(open("mnuSoulCrystalsInfo", "frmSoulCrystal").cutOffTexts(), IsEmpty());
    EXPECT_THAT(open("mnuSoulCrystalList", "frmSoulCrysList").cutOffTexts(), IsEmpty());
}
