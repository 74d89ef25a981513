#pragma once

#include <QString>

#include <map>
#include <span>
#include <vector>

/// The materials of several recipes together: a matrix with a row for each material and a column of amounts
/// for each recipe.
class Basket {
public:
    struct Line {
        int order = 0;
        QString name;
        double amount = 0;
        /// As the cost page showed it, which may be empty or no number.
        QString price;
    };

    /// Returns the recipe's column, a number that is never given out again. A material takes the price it was
    /// added with last, and of two lines of one name in a recipe the later counts.
    int add(std::span<const Line> recipe);
    void remove(int column);
    void clear();

    /// Every material whose summed amount is above 0: the scrolls, the main materials, then the rest by name.
    std::vector<Line> materials() const;

private:
    struct Row {
        int order = 0;
        QString name;
        QString price;
        std::map<int, double> amounts;
    };

    Row& rowOf(const Line& line);

    std::vector<Row> m_rows;
    /// The order, the name and the price take the columns before it.
    int m_nextColumn = 3;
};
