/*
 * Lists the stored lines of the recipe iRecipeNo, one grid row for each. All the work happens in
 * Form_Load, so the number must be set before the window loads. The title label is created without
 * a text and is public, for whoever opens the window to fill.
 */
#include "ui/main/frmRecipeEdit.h"

#include "app/Databases.h"
#include "data/Recipes.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"
#include "ui/controls/Layouts.h"

frmRecipeEdit::frmRecipeEdit()
    : Window("frmRecipeEdit", "레시피 정보 편집", Fixed, 8400, 5700)
{
    lblTitle = add<Label>(this, "lblTitle");
    lblTitle->setBold();
    fgrd = add<Grid>(this, "fgrd");
    layOut(this, Layout::column({lblTitle, {fgrd, 1}}));
}

void frmRecipeEdit::Form_Load()
{
    using enum Align;
    fgrd->setColumns({
        {.header = "키값", .width = 800, .align = RightBottom},
        {.header = "레시피번호", .width = 1100, .align = RightBottom},
        {.header = "성공확률", .width = 950, .align = RightBottom},
        {.header = "재료 리스트", .width = 3530, .align = LeftBottom},
        {.header = "소트", .width = 700, .align = RightBottom},
        {.header = "수량", .width = 850, .align = RightBottom},
    });
    fgrd->setBanded();

    // The rows are gathered first and given to the grid in one step, so an error while reading
    // leaves no half-filled list. An empty result still reaches the grid before the message
    // appears.
    withDatabase([this] {
        std::vector<QStringList> rows;
        for (const RecipeLine& line : recipeLines(GameDb(), iRecipeNo))
            rows.push_back({line.id.text(), QString::number(line.codeNo), line.success.text(), line.name,
                            line.orders.text(), line.amount.text()});
        fgrd->setDataRows(rows);
        if (rows.empty())
            informNothingFound();
    });
}
