/*
 * Shows a recipe as two trees of materials, where a material that has a recipe of its own opens
 * into its ingredients. showRecipe stores the request in the window, empties the trees and has
 * them filled again. The lines are read for the requested success rate, joined with holdings and
 * expanded; materials further down use their 100 % recipe. Both trees get the same nodes and keys
 * and differ only in whether the text includes accumulated amounts.
 */
#include "ui/recipes/frmRecipeTree.h"

#include "app/Databases.h"
#include "data/Items.h"
#include "data/Recipes.h"
#include "rules/Goods.h"
#include "rules/MaterialTree.h"
#include "text/Amount.h"
#include "text/Strings.h"
#include "ui/common/Handlers.h"
#include "ui/common/Pictures.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Tree.h"

namespace {

constexpr int SureSuccess = 100;

bool isScrollName(const QString& name)
{
    return GetField(name, "-", 1) == u"레시피";
}

/// A holding that cannot be read counts as 0.
int heldCount(const PriceFile& prices, const QString& name)
{
    int held = 0;
    guarded([&] { held = prices.holding(name).whole(); }, ignoreError);
    return held;
}

std::vector<Ingredient> withHoldings(const std::vector<RecipeLine>& lines, const PriceFile& prices)
{
    std::vector<Ingredient> ingredients;
    for (const RecipeLine& line : lines) {
        // A scroll name counts as a scroll on the first line, or on a later one that the line
        // itself marks as such. Its holding is looked up under a name that includes the success
        // rate, while the ingredient keeps the plain name.
        const bool scroll = isScrollName(line.name) && (ingredients.empty() || line.isScroll());
        const QString heldAs = scroll ? scrollName(line.name, line.success) : line.name;
        ingredients.push_back({.name = line.name, .amount = line.amount, .held = heldCount(prices, heldAs)});
    }
    return ingredients;
}

/// The lines of a material's 100 % recipe. A lookup that fails finds nothing.
std::vector<RecipeLine> sureRecipeOf(const GameFile& game, const QString& name)
{
    // Stays empty when the item is not found, has no recipe or cannot be read. The material then
    // has no ingredients to show below it.
    std::vector<RecipeLine> lines;
    guarded(
        [&] {
            if (const auto item = itemByName(game, name); item && item->hasRecipe())
                lines = recipeLines(game, item->recipe, SureSuccess);
        },
        ignoreError);
    return lines;
}

/// The names from the root down, joined by "_". One inside a name is escaped, so no two paths share a key.
QString keyOf(const QString& parentKey, QString name)
{
    // Backslashes must be doubled first. In the other order "a_b" would become a\\_b, which is
    // also the key of a child "b" under a parent named a\. As written it becomes a\_b, and the two
    // stay apart.
    name.replace(u'\\', "\\\\").replace(u'_', "\\_");
    return parentKey.isEmpty() ? name : parentKey + "_" + name;
}

QString nodeText(const QString& title, const Ingredient& ingredient, const std::vector<double>& accumulated)
{
    // The holding comes first, the needed amount last and the accumulated amounts between them.
    // Holding 3, accumulated 20 and need 5 give "( 3 / 20 / 5 )"; with no accumulated amounts it
    // is "( 3 / 5 )".
    QStringList counts{FormatAmount(ingredient.held, "#,##0")};
    for (const double amount : accumulated)
        counts.append(FormatAmount(amount, "#,##0"));
    counts.append(ingredient.amount.text());
    return title + " ( " + counts.join(" / ") + " )";
}

/// The nodes of both trees, parents first.
struct TreeNodes {
    std::vector<TreeNode> plain;
    std::vector<TreeNode> accumulated;

    void add(const MaterialNode& node, const QString& title, const QString& parentKey = {})
    {
        // The key is built from the plain name and not from the title, which may carry a success
        // rate for a root.
        const QString key = keyOf(parentKey, node.ingredient.name);
        // A node is stored before the recursion reaches its children, which keeps parents ahead of
        // them in both lists.
        plain.push_back({key, nodeText(title, node.ingredient, {}), parentKey});
        accumulated.push_back({key, nodeText(title, node.ingredient, node.accumulated), parentKey});
        for (const MaterialNode& child : node.children)
            add(child, child.ingredient.name, key);
    }
};

/// Only a scroll that heads the recipe shows its rate.
TreeNodes treeNodes(const std::vector<MaterialNode>& roots, int success)
{
    TreeNodes nodes;
    for (const MaterialNode& root : roots) {
        const QString& name = root.ingredient.name;
        // Comparing addresses tests for the first position, so a later root with the same name is
        // not taken for the head. This needs the loop to go by reference.
        nodes.add(root, &root == &roots.front() && isScrollName(name) ? scrollName(name, success) : name);
    }
    return nodes;
}

} // namespace

void frmRecipeTree::showRecipe(const Recipe& recipe)
{
    auto* window = windowOf<frmRecipeTree>();
    window->iSuccess = recipe.success;
    window->iMps = recipe.mp;
    window->iRecipeNo = recipe.number;
    window->sName = recipe.itemName;
    window->Label4->setText("Lv." + PlainNumber(recipe.skillLevel));
    window->open();
    // SetScreen can return without filling the trees, so they are emptied first and cannot keep
    // the previous recipe's nodes.
    window->ClearScreen();
    window->SetScreen();
}

frmRecipeTree::frmRecipeTree()
    : Window("frmRecipeTree", "레시피 정보", Fixed, 11385, 8295)
{
    Image1 = add<PictureBox>(this, "Image1", {120, 90, 480, 480});
    Image1->setPixmap(placeholderPicture());
    Label1 = add<Label>(this, "Label1", {690, 90});
    Label1->setBold(11.25);
    Label2 = add<Label>(this, "Label2", {690, 390});
    Label3 = add<Label>(this, "Label3", {690, 600});
    Label4 = add<Label>(this, "Label4", {120, 600, 480});
    Label4->setAlignment(Qt::AlignCenter);
    addLegend();

    tvTree2 = add<Tree>(this, "tvTree2", {60, 900, 4785, 6825});
    tvTree = add<Tree>(this, "tvTree", {4890, 900, 6405, 6825});
    onClick(add<QPushButton>(this, "Command1", "종료", {10260, 7800, 1035, 375}), [this] { close(); });
}

void frmRecipeTree::addLegend()
{
    add<Label>(this, "Label11", "괄호안 숫자 :", {6960, 30});
    // The three legend forms match what nodeText writes for none, one or two accumulated amounts.
    // A change to its order of figures has to be made here too.
    add<Label>(this, "Label5", "( 보유량 / 필요량 )", {8100, 30});
    add<Label>(this, "Label6", "( 보유량 / 누적량 / 필요량 )", {8100, 240});
    add<Label>(this, "Label7", "( 보유량 / 누적량 / 누적량 / 필요량 )", {8100, 450});
    add<Label>(this, "Label8", ".", {8280, 570});
    add<Label>(this, "Label9", ".", {8280, 630});
    add<Label>(this, "Label10", ".", {8280, 690});
}

void frmRecipeTree::ClearScreen()
{
    tvTree->clear();
    tvTree2->clear();
}

void frmRecipeTree::SetScreen()
{
    // A recipe number of 0 means there is nothing to look up, so the labels and picture stay as
    // they are.
    if (iRecipeNo == 0)
        return;
    Label1->setText(sName);
    Label2->setText("소모MP : " + QString::number(iMps));
    Label3->setText("성공확률 : " + QString::number(iSuccess) + "%");

    withDatabase([this] {
        const GameDb game;
        const PriceDb prices;
        // The rate selects which variant's lines are read, so it has to be the one that was on
        // show on the calling page.
        const auto lines = recipeLines(game, iRecipeNo, iSuccess);
        if (lines.empty())
            return;
        Image1->setPixmap(pictureOf(sName));

        // The callback gives expandRecipe the ingredients of a named material, holdings included.
        // It uses both open databases, so the expansion has to happen inside this operation.
        const auto roots = expandRecipe(withHoldings(lines, prices), [&](const QString& name) {
            return withHoldings(sureRecipeOf(game, name), prices);
        });
        const TreeNodes nodes = treeNodes(roots, iSuccess);
        tvTree->setNodes(nodes.accumulated);
        tvTree2->setNodes(nodes.plain);
    });
}
