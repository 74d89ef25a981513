/*
 * Merges recipes into one list of materials, matching them by name alone, so a material keeps the
 * rank it first came with. Removing a recipe erases its amounts but leaves the rows, which
 * materials then skips because they sum to 0. Clearing keeps the column counter, so old column
 * numbers stay retired.
 */
#include "rules/Basket.h"

#include "text/Number.h"
#include "text/Strings.h"

#include <algorithm>

namespace {

/// The common materials stand at any place from 3 to 99 of their recipes, and all rank alike.
int rankOf(int order)
{
    return order > 2 && order < 100 ? 5 : order;
}

} // namespace

int Basket::add(std::span<const Line> recipe)
{
    for (const Line& line : recipe) {
        Row& row = rowOf(line);
        row.price = line.price;
        row.amounts[m_nextColumn] = line.amount;
    }
    std::ranges::stable_sort(m_rows, [](const Row& left, const Row& right) {
        return left.order != right.order ? left.order < right.order : CompareText(left.name, right.name) < 0;
    });
    return m_nextColumn++;
}

void Basket::remove(int column)
{
    for (Row& row : m_rows)
        row.amounts.erase(column);
}

void Basket::clear()
{
    m_rows.clear();
}

std::vector<Basket::Line> Basket::materials() const
{
    std::vector<Line> lines;
    for (const Row& row : m_rows) {
        double sum = 0;
        // Rounds after each recipe, not once at the end: 0.4 and 0.4 give 0, not 1.
        for (const auto& [column, amount] : row.amounts)
            sum = static_cast<double>(ToInt64(sum + amount));
        if (sum > 0)
            lines.push_back({row.order, row.name, sum, row.price});
    }
    return lines;
}

// The reference holds only until the next new row, which may move the others.
Basket::Row& Basket::rowOf(const Line& line)
{
    const auto row = std::ranges::find(m_rows, line.name, &Row::name);
    return row != m_rows.end() ? *row
                               : m_rows.emplace_back(Row{.order = rankOf(line.order), .name = line.name});
}
