/*
 * Shows the parts of one set with their items, pictures and tick boxes, and answers which
 * materials and crystals the ticked parts come to. showSet clears the sheet, then readSet fills
 * the grid from the game database and stores each part's recipe lines by position. Later questions
 * are answered from the grid's cells, hidden columns included, and from those lines. A tick calls
 * m_choiceChanged, but bRedraw holds that call back while code sets the boxes. showSet therefore
 * reports nothing, and its caller must refresh whatever depends on the sheet.
 */
#include "ui/calculators/SetSheet.h"

#include "app/Databases.h"
#include "data/Items.h"
#include "data/Recipes.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Grid.h"

#include <QScopedValueRollback>

namespace calculators {

namespace {

// Sort and Recipe have no width in the grid; they carry the position and the recipe number for the
// code below.
enum Column { Sort, Recipe, Box, Name, SetMark, RecipeMark, Rate, Defence, Crystals, Weight };

constexpr int Boxes = SetMatrix::Positions;

/// The picture slot of each position; slots count row by row through a block of three by three.
constexpr int NoSlot = -1;
// With slot / 3 as the row and slot % 3 as the column, position 1 lands in slot 4, the centre, and
// position 2 in slot 7, the middle of the bottom row.
constexpr std::array<int, SetMatrix::Positions> UsualSlots{4, 7, 1, 6, 8, 5};
constexpr std::array<int, SetMatrix::Positions> OtherSlots{2, 4, 5, 7, 8, NoSlot};

QStringList partRow(const SetPart& part, const std::optional<Item>& item)
{
    // These five cells run from Sort to SetMark, so the later appends must follow the order of
    // Column from RecipeMark on. A part whose item is unknown keeps only these five, and its blank
    // recipe number later denies it a tick box.
    QStringList row{part.sort.text(), {}, {}, " " + part.item.trimmed(), part.completesSet ? "O" : "X"};
    if (item) {
        row[Recipe] = QString::number(item->recipe);
        row << (item->hasRecipe() ? "O" : "X") << (item->hasRecipe() ? part.success.text() + "%" : QString());
        for (const Number figure : {item->defence, item->crystal, item->weight})
            row << FormatAmount(figure, "#,## ");
    }
    return row;
}

} // namespace

SetSheet::SetSheet(QWidget* window, std::function<void()> choiceChanged)
    : m_choiceChanged(std::move(choiceChanged))
{
    auto* picDialogue = add<Panel>(window, "picDialogue", {3450, 0, 8595, 1665});
    lblTitle = add<Label>(picDialogue, "lblTitle", {150, 120});
    lblTitle->setBold(11.25);
    lblClass = add<Label>(picDialogue, "lblClass", {150, 420, 6700, 0});
    lblClass->wrap();
    // Slot 5, for example, is row 1, column 2, and so sits at 8010, 570.
    for (int slot = 0; slot < std::ssize(imgLogos); ++slot)
        imgLogos[slot] = add<PictureBox>(picDialogue, indexed("imgLogos", slot),
                                         {6990 + slot % 3 * 510, 60 + slot / 3 * 510, 480, 480});

    fgrd = add<Grid>(window, "fgrd", {3450, 1710, 8595, 1695});
    on(fgrd, &Grid::cellDoubleClicked, [this] { fgrd_DblClick(); });
    chkAll = add<QCheckBox>(window, "chkAll", {3510, 1732, 210, 210});
    for (int box = 0; box < Boxes; ++box) {
        // The boxes belong to the viewport, not to cells, so replacing the rows leaves them alone;
        // readSet has to show the right ones.
        Check1[box] = add<QCheckBox>(fgrd->viewport(), indexed("Check1", box));
        on(Check1[box], &QCheckBox::toggled, [this] {
            if (bRedraw)
                m_choiceChanged();
        });
    }
    tickAll(true);
    on(chkAll, &QCheckBox::toggled, [this] { chkAll_Click(); });
}

void SetSheet::initGrid()
{
    using enum Align;
    fgrd->setColumns({
        {.header = " ", .width = 0, .align = LeftBottom, .fixedAlign = Centre},
        {.header = " ", .width = 0, .align = LeftCentre, .fixedAlign = Centre},
        {.header = " ", .width = 300, .align = LeftCentre, .fixedAlign = Centre, .clips = true},
        {.header = "구성 아이템", .width = 3300, .align = LeftCentre, .fixedAlign = Centre},
        {.header = "세트", .width = 720, .align = Centre, .fixedAlign = Centre},
        {.header = "레시피", .width = 720, .align = Centre, .fixedAlign = Centre},
        {.header = "성공률", .width = 820, .align = Centre, .fixedAlign = Centre},
        {.header = "방어력", .width = 900, .align = RightCentre, .fixedAlign = Centre},
        {.header = "결정체", .width = 900, .align = RightCentre, .fixedAlign = Centre},
        {.header = "무게", .width = 900, .align = RightCentre, .fixedAlign = Centre},
        {.width = 900},
        {.width = 100},
    });
    fgrd->setUsualHeight(235);
    fgrd->setRows(8);
    fgrd->setFixedBack(Colour::Header);
    fgrd->setSelectionBehavior(Grid::SelectRows);
    fgrd->setHighlight(Grid::Highlight::Always);
    // The boxes stand at fixed places over the first six rows, so the rows must not scroll away
    // beneath them.
    fgrd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fgrd->setAutoScroll(false);

    // The offset is multiplied in whole pixels, as row heights are, so that rounding does not add
    // up. At 15 twips to the pixel, with px(235) at 16, the last box starts 80 pixels or 1200
    // twips down, where 5 x 235 would give only 1175.
    for (int box = 0; box < Boxes; ++box)
        place(Check1[box], {40, toTwips(box * px(235)) + 8, 210, 210});
}

void SetSheet::showSet(const SetPart& head)
{
    m_grade = gradeOfLetter(head.grade);
    // The old set is cleared before the new one is read, so a failed read cannot leave its boxes
    // or recipes behind.
    for (QCheckBox* box : Check1)
        box->hide();
    tickAll(true);
    fgrd->setDataRows({});
    fg = {};

    if (!withDatabase([&] { readSet(GameDb(), head); })) {
        lblTitle->setText({});
        lblClass->setText({});
        showPictures({});
    }
}

void SetSheet::readSet(const GameFile& game, const SetPart& head)
{
    const std::vector<SetPart> parts = partsOfSet(game, head.set, head.success);
    if (parts.empty())
        return;

    std::vector<QStringList> rows;
    for (const SetPart& part : parts)
        rows.push_back(partRow(part, itemByName(game, part.item.trimmed())));
    // Filler rows bring a short set up to six rows. Their Sort cell is not a number, so positionAt
    // gives 0 for them. A set with more than six parts keeps all its rows.
    rows.resize(std::max<size_t>(rows.size(), Boxes), {" "});
    fgrd->setDataRows(rows);

    lblTitle->setText(parts.front().set);
    lblClass->setText(parts.front().comments);
    // Has to follow setDataRows, because showPictures takes the positions from the grid.
    showPictures(parts);
    for (int row = 1; row <= Boxes; ++row) {
        if (positionAt(row) != 0 && fgrd->text(row, Recipe).toInt() > 0) {
            Check1[row - 1]->show();
            // A recipe that cannot be read is passed over, so that the remaining parts still load.
            guarded([&] { readRecipe(game, row); }, ignoreError);
        }
    }
}

void SetSheet::showPictures(const std::vector<SetPart>& parts)
{
    for (PictureBox* picture : imgLogos)
        picture->clear();
    for (int row = 1; row <= std::ssize(parts); ++row) {
        const int position = positionAt(row);
        if (position == 0)
            continue;
        // The last part decides the layout for the whole set. With no parts the loop does not run,
        // so back is not called on an empty list when showSet passes one to clear the pictures.
        if (const int slot = (parts.back().otherLayout ? OtherSlots : UsualSlots)[position - 1];
            slot != NoSlot)
            imgLogos[slot]->setPixmap(pictureOr(itemPictureFile(parts[row - 1].item.trimmed())));
    }
}

void SetSheet::readRecipe(const GameFile& game, int row)
{
    // The cell holds text such as "60%", from which this takes 60.
    const int rate = ToInt32(LeadingNumber(fgrd->text(row, Rate)));
    for (const RecipeLine& line : recipeLines(game, fgrd->text(row, Recipe).toInt(), rate))
        fg.put(positionAt(row), line.orders.value(), line.storedName(), line.amount.value());
}

/// 0 for a filler row, a part beyond the sixth, or one whose position is none of the six.
int SetSheet::positionAt(int row) const
{
    const int position = fgrd->text(row, Sort).toInt();
    return row <= Boxes && SetMatrix::isPosition(position) ? position : 0;
}

std::vector<SetMatrix::Material> SetSheet::materials() const
{
    // From the bottom up, so that the first of two parts in one position decides.
    SetMatrix::Choice chosen;
    for (int row = Boxes; row >= 1; --row) {
        // tickAll ticks hidden boxes too, so the tick alone would let in parts that have no
        // recipe. isHidden is asked rather than isVisible, which would also be false while the
        // window itself is not on screen.
        if (const int position = positionAt(row); position != 0)
            chosen[position - 1] = Check1[row - 1]->isChecked() && !Check1[row - 1]->isHidden();
    }
    return fg.materials(chosen);
}

double SetSheet::crystals() const
{
    double count = 0;
    for (int row = 1; row <= Boxes; ++row) {
        // Unlike materials, this asks for the tick alone, so a part without a recipe adds its
        // crystals although its box is hidden.
        if (Check1[row - 1]->isChecked())
            count += ReadAmount(fgrd->text(row, Crystals));
    }
    return count;
}

void SetSheet::tickAll(bool ticked)
{
    // setChecked emits toggled at once, and the handlers find bRedraw false. One click on chkAll
    // thus leads to one call of m_choiceChanged instead of one for each box. The earlier value
    // comes back when the scope ends, even through an exception.
    const QScopedValueRollback together(bRedraw, false);
    chkAll->setChecked(ticked);
    for (QCheckBox* box : Check1)
        box->setChecked(ticked);
}

void SetSheet::chkAll_Click()
{
    // Set by tickAll rather than by the user, so there is nothing to pass on.
    if (!bRedraw)
        return;
    tickAll(chkAll->isChecked());
    m_choiceChanged();
}

void SetSheet::fgrd_DblClick()
{
    const int row = fgrd->row();
    // Rows past the sixth have no box. A blank RecipeMark means a filler row or an unknown item. A
    // part marked "X" can still be toggled, which changes the crystals through its hidden box.
    if (fgrd->isOnDataCell() && row <= Boxes && !fgrd->text(row, RecipeMark).isEmpty())
        Check1[row - 1]->toggle();
}

} // namespace calculators
