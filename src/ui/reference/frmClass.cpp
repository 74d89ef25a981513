/*
 * Offers races and classes in a tree and shows the clicked one as a card, a grid of skills with an
 * SP subtotal after each section, and a panel with the current skill's description.
 * tvTree_NodeClick runs inside the caller's withDatabase and reads class and skills before it
 * changes the screen. Card and description panel both change height with their texts, so both ways
 * end in Form_Resize, which gives the grid the room between them.
 */
#include "ui/reference/frmClass.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/common/Trees.h"
#include "ui/controls/Grid.h"
#include "ui/controls/Tree.h"

namespace {

// The same order as in skillRow and in the columns of layOutGrid; a new column needs its place in
// all three.
enum Column { SkillName, LearnLevel, SkillLevel, Mp, Hp, Sp, Type, ScrollBarRoom, Description };

constexpr int StatusHeight = 675;
// Compared with a trimmed cell in fgrd_EnterCell, so it must not begin or end with a blank.
const QString SubtotalCaption = "소     계";

QStringList skillRow(const ClassSkill& skill)
{
    return {" " + skill.name.trimmed(),
            skill.learnLevel.text(),
            skill.skillLevel.text(),
            FormatAmount(skill.mp, "#,##"),
            FormatAmount(skill.hp, "#,##"),
            FormatAmount(skill.sp, "#,## "),
            skill.type,
            {},
            skill.description};
}

QStringList subtotalRow(const SkillSection& section)
{
    return {QString(19, u' ') + SubtotalCaption, " ", " ", " ", " ", FormatAmount(section.sp, "#,## ")};
}

} // namespace

frmClass::frmClass()
    : Window("frmClass", "종족별 직업 & 스킬", Sizable, 12270, 8310)
{
    tvTree = add<Tree>(this, "tvTree", {0, 0, 3405, 6675});
    // Made first, so that the card covers it once it has moved there.
    proBar = add<ProgressBar>(this, "proBar", {3450, 2700, 8595, 75});
    proBar->show();
    picDialogue = add<reference::ClassCard>(this, "picDialogue", {3450, 0, 8595, 2685});
    fgrd = add<Grid>(this, "fgrd", {3450, 2790, 8595, 3255});
    lblStatus = add<Panel>(this, "lblStatus", {3450, 6090, 8595, StatusHeight});
    lblStatusT = add<Label>(lblStatus, "lblStatusT", {60, 30});
    setTextColour(lblStatusT, Colour::Link);
    lblStatu = add<Label>(lblStatus, "lblStatu", {1440, 30, 7065});
    lblStatu->wrap();
    add<StatusBar>(this, "staBar");

    on(tvTree, &Tree::nodeClicked,
       [this](const QString& key) { withDatabase([&] { tvTree_NodeClick(key); }); });
    on(fgrd, &Grid::cellChanged, [this] { fgrd_EnterCell(); });
    // A new list's first cell is current already, so a click on it changes no cell.
    on(fgrd, &Grid::cellClicked, [this] { fgrd_EnterCell(); });
}

void frmClass::Form_Load()
{
    placeOverMain(12285);
    layOutGrid();
    FillTree();

    // The remembered node is opened as if it were clicked. If that fails, card and grid are hidden
    // until a later click succeeds and shows them again.
    const auto key = selectRememberedNode(tvTree, Setting::ClassNodes);
    if (key && !withDatabase([&] { tvTree_NodeClick(*key); }, ignoreError)) {
        picDialogue->hide();
        fgrd->hide();
    }
}

void frmClass::Form_Unload()
{
    rememberNode(tvTree, Setting::ClassNodes);
}

void frmClass::Form_Resize()
{
    // The panel goes to the bottom edge first, because the grid's height is taken from the panel's
    // new place. It stops at 0 when card and panel leave no room.
    const int bottom = contentBottom();
    extendDownTo(tvTree, bottom);
    lblStatus->move(lblStatus->x(), bottom - lblStatus->height());
    fgrd->resize(fgrd->width(), std::max(0, lblStatus->y() - px(30) - fgrd->y()));
}

void frmClass::layOutGrid()
{
    using enum Align;
    // The columns before the description add up to 8590 of the grid's 8595 twips, so the
    // description lies beyond the right edge. It is kept there for fgrd_EnterCell to read.
    fgrd->setColumns({
        {.header = "스킬명", .width = 2940, .align = LeftCentre, .merges = true},
        {.header = "습득레벨", .width = 800, .align = Centre, .merges = true},
        {.header = "스킬레벨", .width = 800, .align = Centre},
        {.header = "MP", .width = 800, .align = Centre},
        {.header = "HP", .width = 800, .align = Centre},
        {.header = "SP", .width = 1300, .align = RightCentre},
        {.header = "타입", .width = 900, .align = Centre},
        {.width = 250, .align = LeftBottom},
        {.header = "설명", .width = 480, .clips = true},
    });
    fgrd->setFixedBack(Colour::Header);
    fgrd->setList({});
}

void frmClass::FillTree()
{
    tvTree->setNodes(readTree(":/ui/reference/classes.txt"));
}

void frmClass::tvTree_NodeClick(const QString& key)
{
    const GameDb game;
    const auto found = classByName(game, key);
    listSkills(skillsOfClass(game, key));
    if (found) {
        picDialogue->showClass(*found, pictureOr(key + ".gif"));
        // A card 2200 twips high puts the grid at 2260 and the bar at 1990. The bar takes its
        // place from the grid, and Form_Resize comes last because the grid's height depends on
        // where it now starts.
        fgrd->move(fgrd->x(), picDialogue->height() + px(60));
        proBar->move(proBar->x(), fgrd->y() - px(270));
        Form_Resize();
    }
    picDialogue->show();
    fgrd->show();
}

void frmClass::listSkills(const std::vector<ClassSkill>& skills)
{
    if (skills.empty()) {
        fgrd->setList({});
        return;
    }

    Progress progress(proBar, skills.size());
    std::vector<QStringList> rows;
    std::vector<int> subtotalRows;
    for (const SkillSection& section : skillSections(skills)) {
        for (const ClassSkill& skill : section.skills) {
            rows.push_back(skillRow(skill));
            progress.step();
        }
        // Noted before the subtotal is added, when the size is still the index it will get. With
        // one header row and three skills in the first section, that is row 4.
        subtotalRows.push_back(fgrd->fixedRows() + static_cast<int>(rows.size()));
        rows.push_back(subtotalRow(section));
    }
    fgrd->setDataRows(rows);
    for (const int row : subtotalRows)
        fgrd->paintRow(row, Colour::Band);
}

void frmClass::fgrd_EnterCell()
{
    const QString name = fgrd->text(fgrd->row(), SkillName).trimmed();
    if (!fgrd->isOnDataCell() || name == SubtotalCaption)
        return;

    // The description starts under the end of the name, and its blanks carry the first line past it.
    lblStatusT->setText(name + " :");
    const int left = lblStatusT->x() + lblStatusT->width() - px(280);
    // The width is set before the text, so that the text wraps to it and the height read below is
    // the right one.
    lblStatu->setGeometry(left, lblStatu->y(), lblStatus->width() - left - px(260), lblStatu->height());
    lblStatu->setText("      " + fgrd->text(fgrd->row(), Description));

    // The panel grows with a long description but never falls under StatusHeight. Form_Resize then
    // moves it up from the bottom edge and shortens the grid.
    lblStatus->resize(lblStatus->width(), std::max(px(StatusHeight), lblStatu->y() + lblStatu->height() + 1));
    Form_Resize();
}
