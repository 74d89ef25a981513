/*
 * Holds one recipe as up to two blocks of lines and shows the chosen one in a grid, beside a panel
 * with the recipe's facts. showRecipe stores the item and blocks, copies the chosen block into the
 * cells and then calls the derived page's recompute, which reads those cells. Choosing the other
 * variant repeats the last two steps. A derived constructor has to call setFooter, because that is
 * where the panel and grid are laid out.
 */
#include "ui/recipes/RecipePage.h"

#include "text/Amount.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Layouts.h"
#include "ui/recipes/frmRecipeTree.h"

namespace recipes {

namespace {

// Shorter blocks are padded with blank rows: 3 lines give 7 blank ones, while 12 lines stay 12.
// Code that walks the grid must therefore expect rows without a name.
constexpr size_t FewestLineRows = 10;

QString rateOf(const std::vector<MaterialLine>& block)
{
    // The first line's rate stands for the whole block. An empty block gives an empty text,
    // without the percent sign.
    return block.empty() ? QString() : block.front().success.text() + "%";
}

QString textIfPositive(Number number)
{
    return number.value() > 0 ? number.text() : QString();
}

} // namespace

RecipePage::RecipePage(Design design)
    : m_design(std::move(design))
{
    addPanel();
    addGrid();
}

void RecipePage::addPanel()
{
    m_panel = add<Panel>(this, m_design.panelName);
    const auto fact = [this](const char* caption, Label* value) {
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return Layout::row({new Label(caption, m_panel), {value, 1}}, 0);
    };
    const auto addOption = [this](int index) {
        auto* option = add<OptionButton>(m_panel, indexed("optRecipe" + m_design.suffix, index), "");
        // Checked before the handler is connected, so building the page cannot reach showBlock. At
        // that point the grid does not exist yet and recompute is still pure virtual.
        option->setChecked(index == 0);
        on(option, &OptionButton::selected, [this] { showBlock(); });
        return option;
    };
    lblSkillLevel = addLabel("lblSkillLevel");
    lblSkillSuccess = addLabel("lblSkillSuccess");
    lblSkillMP = addLabel("lblSkillMP");
    lblSkillProduce = addLabel("lblSkillProduce");
    lblSkillSee = addLabel("lblSkillSee", "재료보기 :");
    // The option with index 1 stands for the first block and the one with index 0, checked at the
    // start, for the second.
    m_firstOption = addOption(1);
    m_secondOption = addOption(0);
    auto* cmdRecipeTree = add<QPushButton>(m_panel, indexed("cmdRecipeTree", m_design.index), "R");
    cmdRecipeTree->setFixedWidth(px(375));
    onClick(cmdRecipeTree, [this] { cmdRecipeTree_Click(); });

    layOut(m_panel,
           Layout::column({
               fact("스킬레벨 :", lblSkillLevel),
               fact("성공확률 :", lblSkillSuccess),
               fact("소모 MP :", lblSkillMP),
               fact("생성수량 :", lblSkillProduce),
               Layout::stretch(),
               lblSkillSee,
               m_firstOption,
               m_secondOption,
               Layout::stretch(),
               Layout::row({Layout::stretch(), cmdRecipeTree}),
           }),
           60);
    m_panel->setMinimumWidth(px(1515));
}

Label* RecipePage::addLabel(const QString& name, const QString& caption)
{
    return add<Label>(m_panel, name + m_design.suffix, caption);
}

void RecipePage::addGrid()
{
    using enum Align;
    m_grid = add<Grid>(this, m_design.gridName);
    m_grid->setFixed(1, 2);
    // The columns must keep the order of the Column enum, which is used as the cell index. The
    // first has no width: it carries each line's order number, which amountAt can read although
    // the user does not see it.
    m_grid->setColumns({
        {.width = 0, .align = LeftBottom},
        {.header = "재료 리스트", .width = 3530, .align = LeftBottom},
        {.header = "수량", .width = 800, .align = RightBottom},
        {.header = m_design.valueHeader, .width = 1100, .align = RightBottom},
        {.header = m_design.resultHeader, .width = 1200, .align = RightBottom},
    });
    m_grid->setHeight(0, 240);
    m_grid->setUsualHeight(300);
    m_grid->setBanded();
}

void RecipePage::setFooter(QLayout* footer)
{
    layOut(this, Layout::column({{Layout::row({m_panel, {m_grid, 1}}, 45), 1}, footer}, 60), 45);
}

void RecipePage::showRecipe(const Item& item, RecipeBlocks blocks)
{
    setRecipe(item, std::move(blocks));
    showBlock();
}

void RecipePage::clear()
{
    setRecipe({}, {});
    // Copies the empty block without recompute, so no outcome is written for a page that has no
    // recipe.
    copyBlock();
}

void RecipePage::setRecipe(const Item& item, RecipeBlocks blocks)
{
    m_item = item;
    fg = std::move(blocks);
    lblSkillLevel->setText(textIfPositive(item.skillLevel));
    lblSkillMP->setText(textIfPositive(item.mpRecipe));
    lblSkillProduce->setText(textIfPositive(item.produce));

    // With a single block the option buttons are hidden, and chosenBlock falls back to the first
    // block although the second option is checked.
    const bool hasChoice = !fg.second.empty();
    m_firstOption->setText(rateOf(fg.first));
    m_secondOption->setText(rateOf(hasChoice ? fg.second : fg.first));
    lblSkillSee->setVisible(hasChoice);
    m_firstOption->setVisible(hasChoice);
    m_secondOption->setVisible(hasChoice);
    // Checking the option would otherwise run showBlock from here. showRecipe would then draw
    // twice, and clear would end up calling recompute.
    const QSignalBlocker callerRedraws(m_secondOption);
    m_secondOption->setChecked(true);
}

void RecipePage::showBlock()
{
    // The cells must be filled first, since recompute reads its input from them.
    copyBlock();
    recompute();
}

void RecipePage::copyBlock()
{
    std::vector<QStringList> rows;
    for (const MaterialLine& line : chosenBlock())
        rows.push_back({QString::number(line.order), " " + line.name, FormatAmount(line.amount, "#,### "),
                        FormatAmount(line.*m_design.value, "#,### ")});
    // Only ever lengthens the list, since the larger of the two sizes is taken.
    rows.resize(std::max(rows.size(), FewestLineRows));
    m_grid->setDataRows(rows);
    lblSkillSuccess->setText(rateOf(chosenBlock()));
}

void RecipePage::cmdRecipeTree_Click() const
{
    // Rate, MP and skill level are read back from the labels, so the tree opens for the variant on
    // show; a label of "75%" is passed on as 75.
    frmRecipeTree::showRecipe({
        .number = m_item.recipe,
        .success = ToInt32(LeadingNumber(lblSkillSuccess->text())),
        .mp = ToInt32(LeadingNumber(lblSkillMP->text())),
        .itemName = m_item.name,
        .skillLevel = LeadingNumber(lblSkillLevel->text()),
    });
}

const std::vector<MaterialLine>& RecipePage::chosenBlock() const
{
    return m_secondOption->isChecked() && !fg.second.empty() ? fg.second : fg.first;
}

double RecipePage::unitsPerCraft() const
{
    // The label is blank when the recipe's yield is not positive, so callers must cope with a
    // result below 1.
    return LeadingNumber(lblSkillProduce->text());
}

std::vector<int> RecipePage::namedRows() const
{
    std::vector<int> rows;
    for (int row = 1; row < m_grid->rows(); ++row) {
        if (!nameAt(row).isEmpty())
            rows.push_back(row);
    }
    return rows;
}

QString RecipePage::nameAt(int row) const
{
    // Trimming removes the space that copyBlock puts before each name, so the result can serve as
    // a database key.
    return m_grid->text(row, Name).trimmed();
}

double RecipePage::amountAt(int row, Column column) const
{
    return ReadAmount(m_grid->text(row, column));
}

} // namespace recipes
