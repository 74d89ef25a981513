/*
 * Offers two ways to find items, by typed text with filters or by category, and shows the hits in
 * a tree. Both build an ItemFilter and end in list(), which runs the query and fills the tree.
 * Each node's key carries the item's code, and a click on a node sends that code out through
 * itemClicked. Only the typed search emits searched().
 */
#include "ui/main/SearchPanel.h"

#include "app/Databases.h"
#include "app/Settings.h"
#include "rules/Grades.h"
#include "ui/common/Handlers.h"
#include "ui/controls/Tree.h"

namespace hub {
namespace {

// A null type means no restriction by type, and an empty dualSwords leaves that trait open.
struct TypeChoice {
    const char* caption;
    const char* type = nullptr;
    std::optional<bool> dualSwords;
    bool hasGrades = true;
};

// The position in this table is the index in cboType and the value that saveFilters stores, so
// moving an entry changes what a saved setting means.
constexpr auto TypeChoices = std::to_array<TypeChoice>({
    {"전체"},
    {"무기", "무기", false},
    {"이도류", "무기", true},
    {"방어", "방어구"},
    {"마방", "액세서리"},
    {.caption = "재료", .type = "재료", .hasGrades = false},
    {.caption = "기타", .type = "기타", .hasGrades = false},
});

/// Its caption is the `Type1` that it lists.
struct Category {
    const char* caption;
    // Row and column count from 1.
    int row;
    int column;
    // A second category to list along with the caption, or null.
    const char* alsoLists = nullptr;
};

constexpr auto Categories = std::to_array<Category>({
    {"펫", 1, 1},
    {"낚시", 2, 1},
    {"장신구", 1, 3},
    {"마법서", 1, 2},
    {"부적", 2, 2},
    {"설계도", 3, 2},
    {"염료", 3, 1},
    {"정탄", 2, 4, "압축팩"},
    {"주문서", 2, 3},
    {"물약", 1, 4},
    {"화살", 3, 4},
    {"동전", 3, 3},
    {"시약", 4, 3},
    {"이벤트", 4, 2},
    {"재료", 4, 1},
    {"기타", 4, 4},
});

// Code 57 becomes 57_, from which LeadingNumber recovers the code when the node is clicked.
// removeItem has to build the same key to find its node.
QString keyOf(int codeNo)
{
    return QString::number(codeNo) + u'_';
}

} // namespace

SearchPanel::SearchPanel(QWidget* parent)
    : QWidget(parent)
{
    addSearchFrame();
    addCategories();

    tvResult = add<Tree>(this, "tvResult", {30, 2010, 3435, 4065});
    tvResult->setSorted(true);
    tvResult->setRootIsDecorated(false);
    on(tvResult, &Tree::nodeClicked,
       [this](const QString& key) { emit itemClicked(ToInt32(LeadingNumber(key))); });
}

void SearchPanel::addSearchFrame()
{
    auto* Frame2 = add<QFrame>(this, "Frame2", {30, 30, 3435, 855});
    Frame2->setFrameShape(QFrame::StyledPanel);
    txtSeek = add<QLineEdit>(Frame2, "txtSeek(0)", {60, 75, 2445, 330});
    auto* cmdSearch = add<QPushButton>(Frame2, "cmdSearch(0)", "검색", {2550, 75, 825, 330});
    chkRecipe = add<QCheckBox>(Frame2, "chkRecipe", "레시피", {60, 465, 855, 315});
    chkSort = add<QCheckBox>(Frame2, "chkSort", "정렬", {915, 465, 690, 315});
    cboGrade = add<QComboBox>(Frame2, "cboGrade", {1605, 465, 795, 315});
    cboType = add<QComboBox>(Frame2, "cboType", {2430, 465, 945, 315});

    cboGrade->addItems(gradeChoices());
    for (const TypeChoice& choice : TypeChoices)
        cboType->addItem(choice.caption);

    onEnter(txtSeek, [this] { cmdSearch_Click(); });
    onClick(cmdSearch, [this] { cmdSearch_Click(); });
    on(cboType, &QComboBox::currentIndexChanged, [this](int index) {
        if (!TypeChoices.at(index).hasGrades)
            cboGrade->setCurrentIndex(0);
    });
}

void SearchPanel::addCategories()
{
    auto* fraBrowser = add<QFrame>(this, "fraBrowser", {30, 900, 3435, 1065});
    fraBrowser->setFrameShape(QFrame::StyledPanel);
    for (int index = 0; const Category& category : Categories) {
        constexpr std::array lefts{60, 810, 1725, 2640};
        // Row 2, column 4 gives left 2640 and top 45 + 240 * 1 = 285.
        const Place where{lefts.at(category.column - 1), 45 + 240 * (category.row - 1), 0, 240};
        auto* option = add<OptionButton>(fraBrowser, indexed("optBrowser", index++), category.caption, where);
        // The captured reference stays valid for the button's whole life, because Categories is
        // static data.
        on(option, &OptionButton::chosen, [this, &category] {
            // The text, type and grade boxes play no part here; the recipe box alone narrows the
            // category.
            ItemFilter filter{.craftableOnly = chkRecipe->isChecked(), .categories = {category.caption}};
            if (category.alsoLists)
                filter.categories.append(category.alsoLists);
            list(filter, {});
        });
    }
}

void SearchPanel::restoreFilters()
{
    chkRecipe->setChecked(Setting::Recipe.get() == 1);
    cboGrade->setCurrentIndex(Setting::Grade.get());
    // Comes after the grade, since changing to a type without grades resets the grade box to its
    // first entry. In the other order a saved grade would survive beside such a type.
    cboType->setCurrentIndex(Setting::Type.get());
    chkSort->setChecked(Setting::Sort.get() == 1);
}

void SearchPanel::saveFilters() const
{
    Setting::Recipe.save(chkRecipe->isChecked() ? 1 : 0);
    Setting::Sort.save(chkSort->isChecked() ? 1 : 0);
    Setting::Grade.save(cboGrade->currentIndex());
    Setting::Type.save(cboType->currentIndex());
}

void SearchPanel::removeItem(int codeNo)
{
    tvResult->remove(keyOf(codeNo));
}

void SearchPanel::resizeEvent(QResizeEvent*)
{
    extendDownTo(tvResult, height());
}

void SearchPanel::cmdSearch_Click()
{
    SearchItems();
    emit searched();
}

void SearchPanel::SearchItems()
{
    const TypeChoice& choice = TypeChoices.at(cboType->currentIndex());
    ItemFilter filter{
        .typed = txtSeek->text().trimmed(),
        .craftableOnly = chkRecipe->isChecked(),
        .dualSwords = choice.dualSwords,
    };
    if (choice.type)
        filter.type = choice.type;
    // The first entry stands for no grade filter; from there on the index itself is the grade.
    if (cboGrade->currentIndex() > 0)
        filter.grade = cboGrade->currentIndex();
    list(filter, "입력오류");
}

void SearchPanel::list(const ItemFilter& filter, const QString& titleWhenEmpty)
{
    withDatabase([&] {
        const bool showsType = chkSort->isChecked();
        std::vector<TreeNode> nodes;
        for (ItemHeading& item : searchItems(GameDb(), filter)) {
            // In the sorted tree this prefix brings items of the same type1 together.
            if (showsType)
                item.name.prepend("[" + item.type1 + "] ");
            nodes.push_back({keyOf(item.codeNo), std::move(item.name)});
        }

        // A search without hits leaves the earlier results in the tree.
        if (nodes.empty())
            informNothingFound(titleWhenEmpty);
        else
            tvResult->setNodes(std::move(nodes));
    });
}

} // namespace hub
