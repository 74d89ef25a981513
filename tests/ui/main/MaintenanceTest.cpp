/*
 * Drives the hidden maintenance buttons of the main window and the forms they open, then compares
 * whole rows of the game file with what was there before. Most tests select an item by its code,
 * press a button and work in the form through the returned Driver. The global CurrentItemCode is
 * set to another item in places, to show that the tools act on the item shown and not on that
 * number. Forms may stay open while the selection changes, and several tests depend on which item
 * such a form still belongs to.
 */
#include "app/State.h"
#include "support/ProgramTest.h"

#include <QComboBox>
#include <QPushButton>

namespace {

// Row n of the editor's grid holds column n of Items. The sword's 111 is its 24th value and so
// stands in row 24. Grid column 0 is the label, 1 the loaded value and 2 the one being edited.
enum EditorRow { CodeRow = 1, NameRow, EnglishRow, PriceRow = 24 };
constexpr int Edited = 2;

class MaintenanceTest : public ProgramTest {
protected:
    MaintenanceTest()
    {
        // Without keys, as a converted file is. No two columns of the sword hold the same value.
        for (const QString table : {"Items", "Monsters"})
            game.sql(
                QString("CREATE TABLE Copy AS SELECT * FROM %1; DROP TABLE %1; ALTER TABLE Copy RENAME TO %1")
                    .arg(table));
        game.sql(
            "INSERT INTO Items VALUES (40, '장검', 'Knight''s', 30, 7, 8, 3, '무기', 'a', 'b', 'c', 2, 101, 102,"
            " 103, 104, 105, 106, 107, 4, 108, 109, 110, 111, 112, 113, 9, 'd', 11, '헬스', 'e', 'f',"
            " 'one' || char(13, 10) || 'two');"
            "INSERT INTO Items (CodeNo, Name, Grade) VALUES (31, '단검', 9);"
            "INSERT INTO Recipes VALUES (5, 9, 60, '레시피-장검', 1, 1), (6, 9, 60, '강철', 2, 1200)");
    }

    // The program is started and its list filled only on the first call, so later calls change the
    // selection in the same window and leave open forms alone.
    void select(int codeNo)
    {
        if (!main.isOpen())
            start().click("cmdSearch(0)");
        main.clickNode("tvResult", QString::number(codeNo) + "_");
    }

    Driver press(const QString& button, const QString& opens = {})
    {
        // The buttons are not visible, so the click goes straight to the widget and not through
        // the Driver. Without a form name the result is an empty Driver, as for a form that is
        // already open.
        EXPECT_FALSE(main.shows(button));
        main.find<QPushButton>(button)->click();
        return opens.isEmpty() ? Driver() : window(opens);
    }

    QStringList items(const QString& columns = "*") const
    {
        return game.sql("SELECT " + columns + " FROM Items ORDER BY rowid");
    }
};

} // namespace

TEST_F(MaintenanceTest, ANewItemStartsAsACopyOfTheShownOneAndGetsTheNextCode)
{
    select(40);
    CurrentItemCode = 31;
    const Driver form = press("cmdAddNew", "frmNewItems");
    EXPECT_EQ(form.text("cboGrade") + form.text("cboHands") + form.text("cboSpeed"), "B양손느림");
    EXPECT_EQ(form.find<QComboBox>("cboOreB")->findText("매직카오스"), 11);
    form.type("txtName", "새검");
    form.type("txtPrice1", "27,500");
    form.click("cmdApply");

    EXPECT_FALSE(form.isOpen());
    // The highest code is 40, so the copy gets 41. The typed 27,500 is stored without its
    // separator, and every other column must equal the sword's.
    EXPECT_EQ(items().last(), items().first().replace("40|장검", "41|새검").replace("|111|", "|27500|"));
}

TEST_F(MaintenanceTest, AnExistingNameIsOverwrittenOnlyOnYes)
{
    start();
    const QStringList before = items();
    for (const auto answer : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Yes}) {
        // Checked at the top of each round, so the rounds for Cancel and Yes prove that the answer
        // before them wrote nothing.
        EXPECT_EQ(items(), before);
        const Driver form = press("cmdAddNew", "frmNewItems");
        form.type("txtName", " 장검");
        boxes.answer(answer);
        form.click("cmdApply");
        const auto question = boxes.take();
        EXPECT_EQ(question.text, "장검 : 있는데이타입니다.  수정하시겠습니까 ??");
        EXPECT_EQ(question.defaultButton, QMessageBox::No);
        EXPECT_FALSE(form.isOpen());
    }
    // The blank before the name is ignored in the comparison but kept in the row. The code stays
    // 40, while the fields left empty in the form replace the old values.
    EXPECT_THAT(items("CodeNo, Name, Grade, Hands, Price1"),
                ElementsAre("40| 장검|-1|0|0", "31|단검|9|NULL|NULL"));
}

TEST_F(MaintenanceTest, ANewItemThatCannotBeSavedStaysOpenUntilTheUserGivesUp)
{
    select(31);
    const Driver form = press("cmdAddNew", "frmNewItems");
    // Grade 9 and the missing hands of this item match no entry, so both boxes stay empty.
    EXPECT_EQ(form.text("cboGrade") + form.text("cboHands"), "");
    form.type("txtName", "새검");
    form.type("txtFee", "1e999");
    form.click("cmdApply");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);

    // No answer was set for this question, and the form has to survive it. Only the Yes set for
    // the second one lets it close.
    form.press(Qt::Key_Escape);
    ASSERT_TRUE(form.isOpen());
    boxes.answer(QMessageBox::Yes);
    form.click("cmdCancel");
    EXPECT_THAT(boxes.takeTexts(), ElementsAre("종료합니다.", "종료합니다."));
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(items().size(), 2);
}

TEST_F(MaintenanceTest, TheEditorSavesToTheItemItLoaded)
{
    select(40);
    QStringList expected = items();
    const Driver editor = press("cmdEditInfo", "frmEditMain");
    // The grid lacks the last column, the note of two lines, so the row must go on with the note's
    // first word.
    EXPECT_TRUE(expected.first().startsWith(editor.column("fgrd", Edited).join(u'|') + "|one"));
    select(31);
    // The editor is open already. Pressing again with item 31 selected must not load that item
    // into it, as the save below still goes to item 40.
    press("cmdEditInfo");

    editor.edit("fgrd", CodeRow, Edited, "31");
    editor.edit("fgrd", EnglishRow, Edited, "1,250");
    editor.typeInCell("fgrd", PriceRow, Edited, "1,250");
    editor.click("cmdApply");
    // The edited code is ignored. The same 1,250 stays as typed in the text column but becomes the
    // number 1250 in the price column.
    expected.first().replace("Knight's", "1,250").replace("|111|", "|1250|");
    EXPECT_EQ(items(), expected);
    EXPECT_THAT(editor.row("fgrd", PriceRow), ElementsAre(" 상점 판매가", "111", "1,250"));

    editor.typeInCell("fgrd", NameRow, Edited, "버림");
    editor.press(Qt::Key_Escape);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(items(), expected);
}

TEST_F(MaintenanceTest, TheEditorWritesNothingAfterAFailedLoadAndStaysOpenAfterAFailedSave)
{
    select(40);
    const QStringList before = items();
    auto lock = game.lock();
    Driver editor = press("cmdEditInfo", "frmEditMain");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    lock.reset();
    // The load failed, so the editor has no item to save to. OK then only closes it and must not
    // write its empty cells over the row.
    editor.click("cmdOK");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(items(), before);

    editor = press("cmdEditInfo", "frmEditMain");
    game.sql("DELETE FROM Items WHERE CodeNo = 40");
    editor.click("cmdOK");
    EXPECT_EQ(boxes.takeError(), Error::NoCurrentRecord);
    EXPECT_TRUE(editor.isOpen());
}

TEST_F(MaintenanceTest, DeleteRemovesOnlyTheShownItemAndItsNode)
{
    select(40);
    const Driver editor = press("cmdEditInfo", "frmEditMain");
    CurrentItemCode = 31;
    // No answer was set, so the question counts as refused and both items remain.
    press("cmdDelete");
    EXPECT_EQ(boxes.take().text, "장검  <<--   삭제합니다 .???");
    EXPECT_EQ(items().size(), 2);

    boxes.answer(QMessageBox::Yes);
    press("cmdDelete");
    boxes.take();
    EXPECT_THAT(main.tree("tvResult")->childKeys(), ElementsAre("31_"));
    EXPECT_EQ(main.text("lblTitle"), "장검");
    EXPECT_THAT(game.sql("SELECT count(*) FROM Recipes"), ElementsAre("2"));

    // No tool reaches the next item that is given the code.
    game.sql("INSERT INTO Items (CodeNo, Name) VALUES (40, '새검')");
    press("cmdDelete");
    editor.click("cmdOK");
    EXPECT_EQ(press("cmdAddNew", "frmNewItems").text("txtName"), "");
    EXPECT_THAT(items("Name"), ElementsAre("단검", "새검"));
}

TEST_F(MaintenanceTest, TheRecipeListLoadsOnce)
{
    game.sql("INSERT INTO Items (CodeNo, Name, Recipe) VALUES (50, '활', 77)");
    select(31);
    EXPECT_FALSE(main.find("cmdEditRecipe")->isEnabled());
    select(40);
    const Driver list = press("cmdEditRecipe", "frmRecipeEdit");
    select(50);
    press("cmdEditRecipe");
    // The title follows the selection, but the rows are still those of recipe 9. Only a newly
    // opened list looks for 77, which has none.
    EXPECT_EQ(list.text("lblTitle"), "활");
    EXPECT_THAT(list.rows("fgrd"), ElementsAre("5|9|60|레시피-장검|1|1", "6|9|60|강철|2|1200"));

    list.close();
    EXPECT_THAT(press("cmdEditRecipe", "frmRecipeEdit").rows("fgrd"), IsEmpty());
    EXPECT_EQ(boxes.take().text, "찾는 데이타가 존재하지 않습니다.");
}

TEST_F(MaintenanceTest, TheBackFillAddsEachUnplacedMonsterOnce)
{
    // Names decide for MonsterLoc: the bear is there at another level and is not added, and the
    // fox comes once with the level of its first row. Monsters goes by name and level, so the wolf
    // at 7 is skipped but the bat at 3 joins the one at 4. New IDs follow the highest, 8, with 9
    // and 10.
    game.sql(
        "INSERT INTO MonsterItem (Monsters, Levels) VALUES ('여우', 12), ('곰', 20), ('여우', 5), ('늑대', 7),"
        " (NULL, 1), ('박쥐', 3);"
        "INSERT INTO MonsterLoc (Monsters, Level) VALUES ('곰', 21), (NULL, 2);"
        "INSERT INTO Monsters (ID, Monsters, Level) VALUES (8, '늑대', 7), (2, '박쥐', 4)");
    start();
    press("Command1");
    // The second run finds all names placed and must add nothing.
    press("Command1");
    EXPECT_THAT(game.sql("SELECT Monsters, Level FROM MonsterLoc WHERE rowid > 2 ORDER BY rowid"),
                ElementsAre("여우|12", "늑대|7", "박쥐|3"));
    EXPECT_THAT(game.sql("SELECT ID, Monsters, Level FROM Monsters WHERE rowid > 2 ORDER BY rowid"),
                ElementsAre("9|여우|12", "10|박쥐|3"));
}

TEST_F(MaintenanceTest, NoTextIsCutOff)
{
    useSample();
    select(game.sql("SELECT CodeNo FROM Items WHERE Name = '청람의검'").first().toInt());
    EXPECT_THAT(press("cmdAddNew", "frmNewItems").cutOffTexts(), IsEmpty());
    EXPECT_THAT(press("cmdEditInfo", "frmEditMain").cutOffTexts(), IsEmpty());
    EXPECT_THAT(press("cmdEditRecipe", "frmRecipeEdit").cutOffTexts(), IsEmpty());
}
