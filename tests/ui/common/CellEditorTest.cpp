/*
 * Drives the in-cell editors of a grid by mouse and keyboard on a small two-column form, and
 * checks what ends up in the cells. The first column holds text and the second amounts, with
 * trailing spaces as the program shows them. The same typed text is stored differently depending
 * on the editor's options and on whether Enter, Esc or a loss of focus ends the edit. The last
 * test covers picture loading from the Icons folder.
 */
#include "ui/common/CellEditor.h"
#include "support/ProgramTest.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/common/Window.h"
#include "ui/controls/Controls.h"

namespace {

struct Form : Window {
    Form()
        : Window("frmTest", "", Fixed, 4500, 3000)
    {
        // The grid already exists at this point, because member initialisers run before the
        // constructor body.
        grid->setColumns({{}, {}});
        grid->setDataRows({{"a, b ", "13,000 "}, {"", "7 "}});
    }
    using Window::setCancelButton;

    Grid* grid = add<Grid>(this, "fgrd", {0, 0, 4500, 2000});
    QPushButton* button = add<QPushButton>(this, "cmd", {0, 2100, 900, 300});
};

class CellEditorTest : public ProgramTest {
protected:
    Form* form = showWindow<Form>();
    Driver user{form};
};

TEST_F(CellEditorTest, EnterWalksDownTheColumnAndEscCommits)
{
    CellEditor* box = CellEditor::attach(form->grid, "txt", {.columns = {1}});
    EXPECT_FALSE(user.isEditable("fgrd", 1, 0));
    user.clickCell("fgrd", 1, 1);
    user.press(Qt::Key_Space);
    // The editor drops the thousands separator and the trailing space, so typing starts from a
    // plain number.
    EXPECT_EQ(box->selectedText(), "13000");

    user.type("txt", "12.6");
    // Shift does not turn the direction round; the edit still moves down a row.
    user.press(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(box->selectedText(), "7");
    EXPECT_TRUE(box->hasFocus());
    user.type("txt", "0");
    user.press(Qt::Key_Return);
    // 12.6 is rounded to 13 and 0 becomes a blank. Enter on the last row has nowhere to go, so the
    // editor hides.
    EXPECT_THAT(user.column("fgrd", 1), ElementsAre("13 ", " "));
    EXPECT_TRUE(box->isHidden());

    user.typeInCell("fgrd", 1, 1, "2500");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(user.cell("fgrd", 1, 1), "2,500 ");
    EXPECT_TRUE(form->grid->hasFocus());
}

TEST_F(CellEditorTest, LeavingWritesIntoTheEditedCellByTheWindowsRule)
{
    CellEditor::attach(form->grid, "txt",
                       {.kind = Editing::Decimal, .patternOnLeave = "#,###", .readsAmountOnLeave = true});
    user.typeInCell("fgrd", 1, 1, "10,400개");
    // Leaving by an arrow key applies patternOnLeave to the leading number, so the unit is dropped
    // and no trailing space is added.
    user.press(Qt::Key_Down);
    EXPECT_EQ(form->grid->row(), 2);
    user.typeInCell("fgrd", 2, 1, "1e999");
    // The click has already moved the current cell when the text is written, so the editor must
    // remember the cell it was opened on. 1e999 does not fit a number and is kept as typed.
    user.clickCell("fgrd", 1, 0);
    EXPECT_THAT(user.column("fgrd", 1), ElementsAre("10,400", "1e999"));

    user.typeInCell("fgrd", 2, 1, "1234.5");
    // Enter uses the decimal format with its trailing space and not patternOnLeave.
    user.press(Qt::Key_Return);
    EXPECT_EQ(user.cell("fgrd", 2, 1), "1,234.50 ");

    form->grid->setList({});
    user.press(Qt::Key_Return);
    EXPECT_FALSE(user.shows("txt"));
}

TEST_F(CellEditorTest, TextIsEditedAsItIsAndACancelButtonTakesEsc)
{
    CellEditor* box = CellEditor::attach(form->grid, "txt", {.kind = Editing::Text});
    user.doubleClickCell("fgrd", 1, 0);
    EXPECT_EQ(box->selectedText(), "a, b ");

    QString seen;
    form->setCancelButton(form->button);
    // The handler reads the cell, so this shows that Esc commits the text before the cancel button
    // is clicked.
    onClick(form->button, [&] { seen = form->grid->text(1, 0); });
    user.type("txt", "1000");
    user.press(Qt::Key_Escape);
    EXPECT_EQ(seen, "1000");
}

TEST_F(CellEditorTest, ADropDownListOpensOnTheEntryThatBeginsWithTheCell)
{
    auto* list = add<QComboBox>(form, "cbo");
    list->addItems({"1", "7 up"});
    form->grid->setCurrent(2, 1);
    GridEditOpenText(form->grid, list);
    EXPECT_EQ(list->currentText(), "7 up");
    EXPECT_EQ(list->size(), form->grid->cellRect(2, 1).size());
}

using PicturesTest = FilesTest;

TEST_F(PicturesTest, ANameThatLeadsOutOfTheFolderIsAMissingPicture)
{
    placeholderPicture().save(folder.filePath("Icons/in.jpg"));
    placeholderPicture().save(folder.filePath("out.jpg"));
    TestFile(folder.filePath("Icons/bad.jpg")).overwrite("garbage");
    EXPECT_EQ(loadPicture("in.jpg").size(), QSize(32, 32));
    // The file exists one level above Icons, so an empty picture here means the path was refused,
    // not that nothing was found.
    EXPECT_TRUE(loadPicture("../out.jpg").isNull());
    EXPECT_EQ(errorOf([] { loadPicture("bad.jpg"); }), Error::InvalidPicture);
}

} // namespace
