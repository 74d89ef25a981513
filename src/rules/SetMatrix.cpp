/*
 * Collects amounts into rows that are kept sorted as they arrive, so the totals come out in order
 * without a sort.
 */
#include "rules/SetMatrix.h"

#include "text/Number.h"
#include "text/Strings.h"

#include <algorithm>

void SetMatrix::put(int position, double order, const QString& name, double amount)
{
    auto row = std::ranges::find(m_rows, name, &Row::name);
    if (row == m_rows.end()) {
        const auto next = std::ranges::find_if(m_rows, [&](const Row& other) {
            return other.order != order ? other.order > order : CompareText(other.name, name) > 0;
        });
        row = m_rows.insert(next, {.order = order, .name = name});
    }
    // `at` throws for a position outside 1 to 6; `isPosition` tells beforehand.
    row->amounts.at(position - 1) = amount;
}

std::vector<SetMatrix::Material> SetMatrix::materials(Choice chosen) const
{
    std::vector<Material> needed;
    for (const Row& row : m_rows) {
        qint64 sum = 0;
        for (int column = 0; column < Positions; ++column) {
            // The sum is made whole after every part and not once at the end, which matters for
            // fractional amounts.
            if (chosen[column])
                sum = ToInt64(static_cast<double>(sum) + row.amounts[column]);
        }
        if (sum > 0)
            needed.push_back({row.name, sum});
    }
    return needed;
}
