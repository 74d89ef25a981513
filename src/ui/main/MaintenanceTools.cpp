/*
 * Puts the buttons for editing game data on the main window and carries out what they ask for. The
 * item buttons work on m_item, the copy that setItem last received, so setItem must follow each
 * change of the shown item. Deletion runs here directly, while editing hands the item's code or
 * recipe to another window.
 */
#include "ui/main/MaintenanceTools.h"

#include "app/Databases.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Controls.h"
#include "ui/dualsword/frmSoulCrystal.h"
#include "ui/main/ConfirmLoss.h"
#include "ui/main/frmEditMain.h"
#include "ui/main/frmNewItems.h"
#include "ui/main/frmRecipeEdit.h"

namespace hub {
namespace {

template <typename Form>
void openOnItem(int codeNo)
{
    // The code is set before open(), so the form already has it when it opens.
    Form* form = windowOf<Form>();
    form->iCodeNo = codeNo;
    form->open();
}

void Command1_Click()
{
    withDatabase([] {
        GameDb game(ReadWrite);
        backFillMonsters(game);
    });
}

} // namespace

MaintenanceTools::MaintenanceTools(QWidget* parent)
    : QObject(parent)
{
    const auto button = [parent](const char* name, const char* caption, int row, int left = 12030,
                                 int width = 1095) {
        // Rows are 405 apart, so row 6 lies at 2550 + 405 * 6 = 4980.
        auto* hidden = add<QPushButton>(parent, name, caption, {left, 2550 + 405 * row, width, 375});
        hidden->hide();
        return hidden;
    };
    button("cmdCrystal", "결정값", 0);
    onClick(button("cmdEditInfo", "정보수정", 1), [this] { openOnItem<frmEditMain>(m_item.codeNo); });
    onClick(button("cmdAddNew", "신규입력", 2), [this] { openOnItem<frmNewItems>(m_item.codeNo); });
    onClick(button("cmdDelete", "삭제", 3), [this] { cmdDelete_Click(); });
    cmdEditRecipe = button("cmdEditRecipe", "레시피편집", 4);
    cmdEditRecipe->setEnabled(false);
    onClick(cmdEditRecipe, [this] { cmdEditRecipe_Click(); });
    button("cmdShowPR", "+", 5, 12030, 375);
    onClick(button("cmdShowSoulOreInfo", "+", 5, 12435, 375), showWindow<frmSoulCrystal>);
    onClick(button("Command1", "몬스터", 6), Command1_Click);
}

void MaintenanceTools::setItem(const std::optional<Item>& item)
{
    m_item = item.value_or(Item());
    cmdEditRecipe->setEnabled(m_item.hasRecipe());
}

void MaintenanceTools::cmdDelete_Click()
{
    // Kept apart because m_item.codeNo is zeroed below, before the code goes out with the signal.
    const int codeNo = m_item.codeNo;
    if (codeNo == 0)
        return;
    std::optional<Item> stored;
    // Read afresh, so the question names the item as it is stored now. An item already gone, or a
    // failed read, ends the method without a question.
    withDatabase([&] { stored = itemByCode(GameDb(), codeNo); });
    if (!stored || !confirmLoss(stored->name + "  <<--   삭제합니다 .???"))
        return;

    const bool deleted = withDatabase([&] {
        GameDb game(ReadWrite);
        deleteItem(game, codeNo);
    });
    if (!deleted)
        return;
    // Zero makes a second click return at once. It is set only after the deletion has succeeded.
    m_item.codeNo = 0;
    CurrentItemCode = 0;
    if (auto* editor = findWindow<frmEditMain>())
        editor->itemDeleted(codeNo);
    emit itemDeleted(codeNo);
}

void MaintenanceTools::cmdEditRecipe_Click() const
{
    auto* editor = windowOf<frmRecipeEdit>();
    editor->iRecipeNo = m_item.recipe;
    editor->lblTitle->setText(m_item.name);
    editor->open();
}

} // namespace hub
