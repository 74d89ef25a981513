/*
 * Checks the amounts that expandRecipe accumulates down a recipe, on chains where each material
 * has a single ingredient.
 */
#include "rules/MaterialTree.h"

#include "support/Printers.h"

using testing::ElementsAre;

namespace {

/// The deepest node of a chain in which each material is made of the next.
MaterialNode endOf(const std::vector<Ingredient>& chain)
{
    // The first link is the root. The callback hands out the next one whatever name it is asked
    // for, which works only while each node has one child.
    size_t next = 1;
    const auto roots = expandRecipe({chain.front()}, [&](const QString&) {
        return next < chain.size() ? std::vector{chain[next++]} : std::vector<Ingredient>{};
    });
    const MaterialNode* node = &roots.front();
    while (!node->children.empty())
        node = &node->children.front();
    return *node;
}

} // namespace

// Amounts are counted from each ancestor, outermost first. 25 강화실 take two batches of 20, so 20 B
// and 60 C; counted from B's own 10, C is 30. On the fourth level 25 is multiplied as it stands.
TEST(MaterialTreeTest, BatchesCountOnTheTopThreeLevelsOnly)
{
    const struct {
        std::vector<Ingredient> chain;
        std::vector<double> accumulated;
    } cases[] = {
        {{{"강화실", 20}, {"B", 10}}, {10}},
        {{{"금속섬유", 21}, {"B", 10}}, {20}},
        {{{"강화실", 40}, {"B", 10}}, {20}},
        {{{"강화실", 25}, {"B", 10}, {"C", 3}}, {60, 30}},
        {{{"금속섬유", 45}, {"강화실", 20}, {"C", 7}}, {21, 7}},
        {{{"A", 3}, {"B", 5}, {"강화실", 5}, {"D", 2}}, {8, 4, 2}},
        {{{"A", 1}, {"B", 1}, {"C", 2}, {"강화실", 25}, {"E", 2}}, {100, 100, 100, 50}},
    };
    for (const auto& [chain, accumulated] : cases)
        EXPECT_EQ(endOf(chain).accumulated, accumulated) << "case of " << chain.size() << " levels";
}

// G gets no node. The last figure is 113 × 127, and each one before it takes in one more level.
TEST(MaterialTreeTest, TheSixthLevelIsTheLastAndItsAmountsAreExact)
{
    const MaterialNode last =
        endOf({{"A", 101}, {"B", 103}, {"C", 107}, {"D", 109}, {"E", 113}, {"F", 127}, {"G", 2}});
    EXPECT_EQ(last.ingredient.name, "F");
    EXPECT_THAT(last.accumulated,
                ElementsAre(1'741'209'542'339, 17'239'698'439, 167'375'713, 1'564'259, 14'351));
}
