/*
 * Lists recipes by the three combo boxes and saves what the user types beside them. The boxes work
 * by index: ListRecipes turns each index into a part of the filter, and the settings remember the
 * same indexes between sessions. Choosing in a box lists nothing by itself; the search button
 * does, and so does a successful save of holdings, whose stored counts have changed.
 */
#include "ui/prices/RecipeListPage.h"

#include "app/Databases.h"
#include "data/ListedGoods.h"
#include "rules/Grades.h"
#include "ui/common/Handlers.h"

namespace prices {

namespace {

struct Choice {
    const char* caption;
    /// As the game data has it.
    const char* stored;
};

// The position here is also the position in the combo box, by which ListRecipes takes the stored
// text. Caption and stored text can differ: 마방 looks for 액세서리.
constexpr Choice Types[]{
    {"전체", nullptr},    {"무기", "무기"}, {"방어", "방어"},
    {"마방", "액세서리"}, {"기타", "기타"}, {"정탄", "정탄"},
};
constexpr int HighestLevel = 9;

QComboBox* addFilter(QWidget* bar, const QString& name, const QString& caption, int left)
{
    auto* label = add<Label>(bar, {}, caption, {0, 180, 0, 330});
    // The caption's width is known only once the label exists, so it is moved afterwards to end 90
    // twips before the list: at 600 for a list at 690.
    label->move(px(left - 90) - label->width(), label->y());
    auto* list = add<QComboBox>(bar, name, {left, 180, 915, 330});
    label->setBuddy(list);
    return list;
}

} // namespace

RecipeListPage::RecipeListPage(const Design& design)
    : m_design(design)
{
    auto* bar = add<QGroupBox>(this, {}, {0, 0, design.width, 675});
    cboGrade = addFilter(bar, "cboGrade", "등급", 690);
    cboType = addFilter(bar, "cboType", "종류", 2550);
    cboLevel = addFilter(bar, "cboLevel", "스킬레벨", 4770);
    cboGrade->addItems(gradeChoices());
    for (const Choice& type : Types)
        cboType->addItem(type.caption);
    // With this entry first, the index is the level itself: 0 for all, 9 for level 9.
    cboLevel->addItem("전체");
    for (int level = 1; level <= HighestLevel; ++level)
        cboLevel->addItem(QString::number(level));
    onClick(add<QPushButton>(bar, "cmdSearch", "보기", {6270, 165, 1245, 375}), [this] { ListRecipes(); });

    // The list ends 45 twips above the button: with a buttonTop of 4485 it is 3700 high and ends
    // at 4440.
    fgrdRecipe = add<EntryList>(this, "fgrdRecipe", {0, 740, design.width, design.buttonTop - 785});
    fgrdRecipe->setUp(design.list, "txtDataR");

    const Place progress{0, design.buttonTop + 180, design.width - 1230, 150};
    ProgBar2 = add<ProgressBar>(this, "ProgBar2", progress);
    ProgBar = add<ProgressBar>(this, "ProgBar", progress);
    onClick(add<QPushButton>(this, "cmdApply", "저장", {design.width - 1125, design.buttonTop, 1095, 375}),
            [this] { cmdApply_Click(); });
}

void RecipeListPage::restoreFilters()
{
    cboGrade->setCurrentIndex(m_design.grade.get());
    cboType->setCurrentIndex(m_design.type.get());
    cboLevel->setCurrentIndex(m_design.level.get());
}

// Positions are stored, not texts, so a new order of the entries would give a remembered setting
// another meaning.
void RecipeListPage::rememberFilters() const
{
    m_design.grade.save(cboGrade->currentIndex());
    m_design.type.save(cboType->currentIndex());
    m_design.level.save(cboLevel->currentIndex());
}

void RecipeListPage::ListRecipes()
{
    if (!requireServer(ServerNeededTo::List))
        return;
    withDatabase([this] {
        RecipeListFilter filter{.type = Types[cboType->currentIndex()].stored,
                                .level = cboLevel->currentIndex()};
        if (cboGrade->currentIndex() > 0)
            filter.grade = gradeName(cboGrade->currentIndex());
        std::vector<EntryList::Entry> entries;
        for (const ListedRecipe& recipe : listedRecipes(GameDb(), filter))
            entries.push_back(
                {{recipe.grade, recipe.type, recipe.level.text()}, recipe.name, recipe.storePrice});
        fgrdRecipe->fill(entries, ProgBar2);
        fgrdRecipe->sortRows(0, fgrdRecipe->entryColumn() - 1);
    });
}

void RecipeListPage::cmdApply_Click()
{
    if (fgrdRecipe->save(ProgBar) && m_design.list.ledger == Ledger::Holdings)
        ListRecipes();
}

} // namespace prices
