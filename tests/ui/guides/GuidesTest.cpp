/*
 * Checks the guide windows, which pair a tree of recipes, rewards or places with a price grid. A
 * click on a node that has counts fills the count column, and prices times counts give the
 * subtotals and the total. The helpers read names and amounts back out of the tree texts and add
 * them up, so the count tables are compared with a second source and not with themselves. Further
 * tests cover which prices a save may write, and the node remembered in the settings.
 */
#include "app/Settings.h"
#include "support/ProgramTest.h"
#include "text/Amount.h"
#include "text/Strings.h"

namespace {

// Columns of fgrdPrice in their order, so the values serve directly as column numbers.
enum Column { Kind, Name, Price, Count, Subtotal };

class GuidesTest : public ProgramTest {
protected:
    Driver openGuide(const QString& name) { return open("mnu" + name, "frm" + name); }
};

QString nameOf(const Tree* tree, const QString& key)
{
    // Node texts carry the amount in brackets after the name: "X (12" would give X here and 12 in
    // firstAmount().
    return GetField(tree->text(key), " (", 1);
}

/// The keys that lie so many levels below a node.
QStringList keysBelow(const Tree* tree, const QString& key, int levels)
{
    // Zero levels means the node itself. A branch that ends too early adds nothing.
    if (levels == 0)
        return {key};
    QStringList keys;
    for (const QString& child : tree->childKeys(key))
        keys += keysBelow(tree, child, levels - 1);
    return keys;
}

double firstAmount(const Tree* tree, const QString& key)
{
    return LeadingNumber(GetField(tree->text(key), " (", 2));
}

/// How many of a material the leaves under a node add up to.
double leafSum(const Tree* tree, const QString& key, const QString& material)
{
    // The node's own amount counts when its name matches, and the sums of its children are added
    // on top.
    double sum = nameOf(tree, key) == material ? firstAmount(tree, key) : 0;
    for (const QString& child : tree->childKeys(key))
        sum += leafSum(tree, child, material);
    return sum;
}

/// Clicks `key` and expects the counts of `units` times what the tree shows under `recipe`.
void expectCountsOfTree(const Driver& guide, const QString& key, const QString& recipe, double units = 1)
{
    QStringList expected;
    for (const QString& name : guide.column("fgrdPrice", Name)) {
        // Name cells begin with a space, which has to go before they can match a tree text.
        const double count = units * leafSum(guide.tree("tvTree"), recipe, name.trimmed());
        // The grid shows a material that is not needed as an empty cell and not as 0.
        expected.append(count == 0 ? QString() : FormatAmount(count, "#,### "));
    }
    guide.clickNode("tvTree", key);
    EXPECT_EQ(guide.column("fgrdPrice", Count), expected) << key;
}

} // namespace

TEST_F(GuidesTest, EveryTreeIsWholeKeepsItsKeysAndHasRoomForItsTexts)
{
    const struct {
        QString name;
        int nodes;
        QStringList keys;
    } cases[] = {
        {"Coins",
         540,
         {"악마의지팡이_베레스의블러드드래곤_블러드바실리스크_블러드드레바눌_블러드메두사",
          "골드웜_골드나이트", "NPC_2급_더닝_블러드서큐버스", "승급_로열_동전앨범", "보상_로열A"}},
        {"Reagents",
         162,
         {"기본재료_주재료_웜의피", "보상_소모품_쏜즈네크로플라즘", "보상_레시피_둠부츠_미드나잇오일",
          "보상_레시피_쉬르노엔의건틀렛"}},
        {"Agit", 47, {"디온_디온성마을_저항군의아지트", "오렌_산적단산채_산적단산채"}},
        {"Quests", 32, {"잠들지못한망자를위해_보상", "꿈속의속삭임_하_보상", "4개의잔"}},
    };
    useSample();
    for (const auto& [name, nodes, keys] : cases) {
        const Driver guide = openGuide(name);
        EXPECT_EQ(guide.tree("tvTree")->count(), nodes);
        for (const QString& key : keys)
            guide.clickNode("tvTree", key);
        EXPECT_THAT(guide.cutOffTexts(), IsEmpty()) << name;
    }
}

TEST_F(GuidesTest, TheCountTablesAgreeWithTheTrees)
{
    const Driver coins = openGuide("Coins");
    const QStringList promotions{"승급_2", "승급_1"};
    for (const QString& key : promotions + keysBelow(coins.tree("tvTree"), "보상", 2))
        expectCountsOfTree(coins, key, key);

    const Driver reagents = openGuide("Reagents");
    const Tree* tree = reagents.tree("tvTree");
    QHash<QString, QString> recipes;
    for (const QString& key : keysBelow(tree, "등급별", 2)) {
        // Rewards name their recipe by its text and not by its key, so the texts are kept here for
        // the lookup below.
        recipes.insert(tree->text(key), key);
        expectCountsOfTree(reagents, key, key);
    }
    for (const QString& key : keysBelow(tree, "보상", 3))
        expectCountsOfTree(reagents, tree->parentKey(key), recipes[nameOf(tree, key)],
                           firstAmount(tree, key));
}

TEST_F(GuidesTest, OtherNodesKeepTheCountsAndAddUpTheEditedPrices)
{
    setPrice("블러드메두사", 2'000'000);
    setPrice("골드와이번", 12.5);
    const Driver coins = openGuide("Coins");
    coins.clickNode("tvTree", "악마의지팡이");
    EXPECT_THAT(coins.column("fgrdPrice", Subtotal),
                ElementsAre("4,000,000,000 ", "16,900 ", " ", " ", " ", " "));
    // 4,000,000,000 + 16,900, a sum beyond the signed 32-bit range.
    EXPECT_EQ(coins.text("txtTotal"), "4,000,016,900 ");
    EXPECT_FALSE(coins.isEditable("fgrdPrice", 1, Count));

    // Only a text that is not a number keeps its fraction in the cell.
    coins.clickNode("tvTree", "보상_로열A");
    coins.edit("fgrdPrice", 4, Price, "0.25원");
    coins.typeInCell("fgrdPrice", 5, Price, "0.25원");
    coins.clickNode("tvTree", "승급_3");
    // 승급_3 has no counts of its own, so the title and counts of the node before it stay, and the
    // total is worked out again with the edited prices.
    EXPECT_EQ(coins.text("lblTitle"), "보상 A 타입");
    EXPECT_EQ(coins.text("txtTotal"), "600,000,006 ");

    coins.edit("fgrdPrice", 1, Price, "1e999");
    coins.clickNode("tvTree", "승급_2");
    EXPECT_EQ(boxes.takeError(), Error::Overflow);
    // The total and the subtotals are blanked on an overflow, including the row of a price that
    // was fine.
    EXPECT_EQ(coins.text("txtTotal") + coins.cell("fgrdPrice", 4, Subtotal), "");
}

TEST_F(GuidesTest, OpeningAddsMissingRowsAndSavingStoresEveryPrice)
{
    setPrice("웜의피", 700);
    setPrice("라버스톤", 800);
    const Driver reagents = openGuide("Reagents");
    // Opening has added the row with a null price, which shows as a blank and not as 0.
    EXPECT_EQ(storedPrice("유황"), "NULL");
    EXPECT_THAT(reagents.row("fgrdPrice", 10), ElementsAre("촉매", " 유황", " ", "", " "));

    // Clearing a price that was read counts as typing 0, so the stored 800 is replaced.
    reagents.edit("fgrdPrice", 2, Price, "");
    reagents.typeInCell("fgrdPrice", 10, Price, "1,500");
    reagents.click("cmdRecipe");
    EXPECT_EQ(storedPrice("웜의피"), "700");
    EXPECT_EQ(storedPrice("라버스톤"), "0");
    // This row was left blank and is stored as 0 as well, because its price had been read.
    EXPECT_EQ(storedPrice("퀵실버"), "0");
    EXPECT_EQ(storedPrice("유황"), "1500");
}

TEST_F(GuidesTest, PricesThatCouldNotBeReadAreNeverZeroed)
{
    for (const char* coin : {"블러드메두사", "골드와이번", "실버유니콘"})
        setPrice(coin, 10);
    start();
    auto held = prices.lock();
    const Driver coins = openGuide("Coins");
    EXPECT_EQ(boxes.takeError(), Error::FileLocked);
    held.reset();

    // A 0 typed by the user is written, unlike the blank of a row that was not read.
    coins.edit("fgrdPrice", 1, Price, "0");
    coins.typeInCell("fgrdPrice", 2, Price, "3");
    coins.press(Qt::Key_Return);
    coins.click("cmdRecipe");
    EXPECT_EQ(storedPrice("블러드메두사"), "0");
    EXPECT_EQ(storedPrice("골드와이번"), "3");
    // Unread and untouched, so the save passes it by and 10 survives.
    EXPECT_EQ(storedPrice("실버유니콘"), "10");
}

TEST_F(GuidesTest, WithoutAServerLoadingAndSavingStopAtTheFirstRow)
{
    chooseServer(0);
    Setting::CoinsNodes.save("승급_2");
    const Driver coins = openGuide("Coins");
    boxes.take();
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
    // The count of 20 comes from the node remembered in the settings, so it is filled in although
    // loading the prices failed.
    EXPECT_THAT(coins.row("fgrdPrice", 1), ElementsAre("", " 블러드메두사", "", "20 ", " "));
    // Loading stopped at the first row: that row was added with a null price, and the second was
    // not reached.
    EXPECT_EQ(storedPrice("블러드메두사") + storedPrice("골드와이번"), "NULLno row");

    coins.click("cmdRecipe");
    EXPECT_EQ(boxes.takeError(), Error::ItemNotFound);
}

TEST_F(GuidesTest, TheSelectedNodeComesBackPriced)
{
    setPrice("화산재", 1000);
    Setting::ReagentsNodes.save("없는키");
    openGuide("Reagents").close();
    // A remembered key that the tree does not know is kept and not replaced by an empty one on
    // closing.
    EXPECT_EQ(Setting::ReagentsNodes.get(), "없는키");

    for (const auto& [name, key] :
         {std::pair("Reagents", "보상_소모품_저주받은뼈"), {"Quests", "4개의잔_보상"}}) {
        const Driver guide = openGuide(name);
        guide.clickNode("tvTree", key);
        guide.close();
        EXPECT_EQ(openGuide(name).tree("tvTree")->selectedKey(), key);
    }
    EXPECT_EQ(Setting::QuestsNodes.get(), "4개의잔_보상");
    // The reopened window shows the title and total of the restored node without another click, so
    // the selection also runs the calculation.
    EXPECT_EQ(window("frmReagents").text("lblTitle"), "저주받은뼈 100개");
    EXPECT_EQ(window("frmReagents").text("txtTotal"), "4,000 ");
}

TEST_F(GuidesTest, TheClanHallAndQuestGuidesNeedNoFile)
{
    start();
    prices.remove();
    game.remove();
    // The quest guide has no price grid at all, so a search for it must come back empty.
    EXPECT_EQ(openGuide("Quests")->findChild<QWidget*>("fgrdPrice"), nullptr);

    const Driver halls = openGuide("Agit");
    EXPECT_FALSE(halls.shows("cmdRecipe") || halls.shows("cmdCalc") || halls.shows("txtTotal"));
    halls.edit("fgrdPrice", 6, Price, "1500");
    halls.clickNode("tvTree", "루운");
    EXPECT_EQ(halls.row("fgrdPrice", 0).join(""), "");
    // The typed price is formatted and survives a change of node, although this guide has no
    // buttons to calculate or save.
    EXPECT_THAT(halls.row("fgrdPrice", 6), ElementsAre("", "", "1,500 ", "", " "));
}
