/*
 * Sorts a recipe's lines and divides them in two by success rate.
 */
#include "rules/RecipeBlocks.h"

#include "text/Strings.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int OrderWhenNone = 10;

bool comesBefore(const MaterialLine& left, const MaterialLine& right)
{
    const auto place = [](const MaterialLine& line) {
        // Lines without a rate sort before those with one.
        return std::tuple(!line.success.isNull(), line.success.value(), line.order);
    };
    return place(left) != place(right) ? place(left) < place(right) : CompareText(left.name, right.name) < 0;
}

} // namespace

RecipeBlocks RecipeBlocks::split(std::vector<MaterialLine> lines)
{
    for (MaterialLine& line : lines) {
        // Must precede the sort, or lines without an order would come first.
        if (line.order == 0)
            line.order = OrderWhenNone;
    }
    std::ranges::stable_sort(lines, comesBefore);

    RecipeBlocks blocks;
    // After sorting, the front line has the lowest rate. Without lines the loop never reads it.
    for (const MaterialLine& line : lines)
        (line.success == lines.front().success ? blocks.first : blocks.second).push_back(line);
    return blocks;
}
