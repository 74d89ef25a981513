/*
 * Shows one item as a grid of columns, with each stored value beside a copy to edit, and writes
 * the edited copies back. ItemRows drives both directions: LoadItem puts each entry's column into
 * the row at the entry's position, and typedValues walks the same table to read the rows back.
 * m_loadedCode joins the two, since it is set only after a load has found the item, and applying
 * without it writes nothing.
 */
#include "ui/main/frmEditMain.h"

#include "app/Databases.h"
#include "text/Amount.h"
#include "ui/common/CellEditor.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Layouts.h"

namespace {

enum Column { Caption, Stored, Edited };
// How a row's edited text goes back: Never leaves the column out of the save, AsText passes the
// text as typed, and AsNumber passes it through ReadAmount and RequireFinite.
enum class Saved { Never, AsText, AsNumber };

struct ItemRow {
    const char* label;
    const char* column;
    Saved saved;
};

// The order here is the order of the grid rows, with the first entry in row 1 below the header. A
// new entry adds both a row on the screen and, unless it is Never, a column to the save. CodeNo is
// Never because the update finds the item by that code.
constexpr auto ItemRows = std::to_array<ItemRow>({
    {" 코드", "CodeNo", Saved::Never},
    {" 명칭", "Name", Saved::AsText},
    {" 영문명칭", "NameE", Saved::AsText},
    {" 레시피-MP소모", "MP_Recipe", Saved::AsNumber},
    {" 레시피-스킬레벨", "SkillLevel", Saved::AsNumber},
    {" 레시피-생산량", "Produce", Saved::AsNumber},
    {" 등급 (1-S,2-A,3-B,4-C,5-D,6-무급)", "Grade", Saved::AsNumber},
    {" Type As String", "Type", Saved::AsText},
    {" Type1 As String", "Type1", Saved::AsText},
    {" Type2 As String", "Type2", Saved::AsText},
    {" Type3 As String", "Type3", Saved::AsText},
    {" 착용", "Hands", Saved::AsNumber},
    {" 물리 공격력", "Attack_P", Saved::AsNumber},
    {" 마법공격력", "Attack_M", Saved::AsNumber},
    {" 방어력", "Defence", Saved::AsNumber},
    {" MP소모 (활)", "MP_Down", Saved::AsNumber},
    {" MP증가", "MP_Up", Saved::AsNumber},
    {" 정령탄", "Soulshots", Saved::AsNumber},
    {" 마정탄", "Spiritshots", Saved::AsNumber},
    {" 공격속도 (0없음1매우빠름 2빠름 3보통 4느림 5매우느림)", "Speed", Saved::AsNumber},
    {" 이도 제작 수수료", "Fee", Saved::AsNumber},
    {" 결정체", "Crystal", Saved::AsNumber},
    {" 무게", "Weight", Saved::AsNumber},
    {" 상점 판매가", "Price1", Saved::AsNumber},
    {" 상점 매입가", "Price2", Saved::AsNumber},
    {" 봉인해제비용", "UnSeal", Saved::AsNumber},
    {" 레시피 번호", "Recipe", Saved::AsNumber},
    {" 세트아이템", "Sets", Saved::AsText},
    {" 집혼레벨", "SoulOre", Saved::AsNumber},
    {" 붉은집혼", "SoulOreR", Saved::AsText},
    {" 초록집혼", "SoulOreG", Saved::AsText},
    {" 파란집혼", "SoulOreB", Saved::AsText},
});

} // namespace

frmEditMain::frmEditMain()
    : Window("frmEditMain", "수정", Fixed, 9240, 9570)
{
    fgrd = add<Grid>(this, "fgrd");
    CellEditor::attach(fgrd, "txtData", {.kind = Editing::Text});
    txtNotes = add<hub::NotesBox>(this, "txtNotes");
    txtNotes->setFixedHeight(px(900));
    auto* cmdOK = add<QPushButton>(this, "cmdOK", "확인");
    auto* cmdCancel = add<QPushButton>(this, "cmdCancel", "취소");
    auto* cmdApply = add<QPushButton>(this, "cmdApply", "적용");
    layOut(this, Layout::column(
                     {{fgrd, 1}, txtNotes, Layout::row({Layout::stretch(), cmdOK, cmdCancel, cmdApply})}));

    // A failed save keeps the window open, so that the typed values are not lost.
    onClick(cmdOK, [this] {
        if (cmdApply_Click())
            close();
    });
    onClick(cmdCancel, [this] { close(); });
    onClick(cmdApply, [this] { cmdApply_Click(); });
    setCancelButton(cmdCancel);
}

// After the reset cmdApply_Click reports success without writing, so the OK button simply closes
// the window. Another item's code changes nothing here.
void frmEditMain::itemDeleted(int codeNo)
{
    if (m_loadedCode == codeNo)
        m_loadedCode.reset();
}

void frmEditMain::Form_Load()
{
    SetGrid();
    if (iCodeNo != 0)
        withDatabase([this] { LoadItem(); });
}

void frmEditMain::SetGrid()
{
    using enum Align;
    // The header row and the first two columns are fixed, which leaves Edited as the one column
    // that is not.
    fgrd->setFixed(1, 2);
    fgrd->setColumns({
        {.header = "아이템 명칭", .width = 2200, .align = LeftBottom},
        {.header = "저장", .width = 2200, .align = RightBottom},
        {.header = "수정", .width = 2200, .align = RightBottom},
    });
    for (const ItemRow& item : ItemRows)
        fgrd->addRow({item.label});
}

void frmEditMain::LoadItem()
{
    const auto record = itemRecord(GameDb(), iCodeNo);
    if (!record)
        return;

    // Each row is guarded by itself, so a column that cannot be read does not keep the later ones
    // from loading.
    for (int row = 1; const ItemRow& item : ItemRows) {
        guarded(
            [&] {
                fgrd->setTexts(row, {item.label, record->text(item.column), record->text(item.column)});
            },
            ignoreError);
        fgrd->paintRow(row, row % 2 == 1 ? Colour::Band : Colour::White);
        ++row;
    }
    guarded([&] { txtNotes->setText(record->text("Notes")); }, ignoreError);
    // Reached only when the item was found. Saving uses this code and not iCodeNo, which
    // itemDeleted leaves alone.
    m_loadedCode = iCodeNo;
}

bool frmEditMain::cmdApply_Click()
{
    // typedValues is evaluated before updateItem is entered, so a value that makes it throw stops
    // the save before a column is written.
    return !m_loadedCode || withDatabase([this] {
        GameDb game(ReadWrite);
        updateItem(game, *m_loadedCode, typedValues());
    });
}

ItemValues frmEditMain::typedValues() const
{
    ItemValues values{{"Notes", txtNotes->text()}};
    // The row advances for every entry, even for one that is not saved. CodeNo uses up row 1
    // without adding a value, so Name is read from row 2, where LoadItem put it.
    for (int row = 1; const ItemRow& item : ItemRows) {
        const QString text = fgrd->text(row++, Edited);
        if (item.saved == Saved::AsText)
            values.push_back({item.column, text});
        else if (item.saved == Saved::AsNumber)
            values.push_back({item.column, RequireFinite(ReadAmount(text))});
    }
    return values;
}
