/*
 * Turns a grid's cells into pixel geometry. The constructor walks the cells row by row:
 * `mergeFrom` finds the span that starts at a cell, `coveredUntil` keeps later steps out of it,
 * and measuring the text then raises `rowHeights` and `neededWidths`. `widthsWithin` fits those
 * results to an available width and changes none of them, so a resize can ask again without new
 * measuring.
 */
#include "ui/controls/GridLayout.h"

#include "text/Number.h"

#include <QFontMetricsF>
#include <QHash>

#include <array>
#include <map>
#include <numeric>

namespace {

// Padding on both sides plus the grid line at the right edge: 2 * 2 + 1 = 5 pixels.
constexpr int CellMargins = 2 * GridLayout::Padding + 1;

/// Measures thousands of cells in no time, by remembering the advance of each character.
class TextMeter {
public:
    explicit TextMeter(const QFont& font)
        : m_metrics(font)
        , m_advances(advancesOf(font))
    {
    }

    /// Of the longest line.
    int width(QStringView text)
    {
        double longest = 0;
        double line = 0;
        for (const QChar c : text) {
            // A new entry starts at 0, which stands for "not measured yet". A character whose
            // advance really is 0 is measured again each time.
            double& advance = m_advances[c];
            if (advance == 0)
                advance = m_metrics.horizontalAdvance(c);
            line = c == u'\n' ? 0 : line + advance;
            longest = std::max(longest, line);
        }
        return qCeil(longest);
    }

    /// Wider than `width` where a word is.
    QSize wrapped(const QString& text, int width) const
    {
        return m_metrics.boundingRect(QRectF(0, 0, width, 0), GridLayout::WrapFlags, text)
            .toAlignedRect()
            .size();
    }

private:
    static QHash<QChar, double>& advancesOf(const QFont& font)
    {
        // Entries of a `std::map` stay in place when others are added, so the references held by
        // two meters at once remain valid.
        static std::map<QString, QHash<QChar, double>> byFont;
        return byFont[font.key()];
    }

    QFontMetricsF m_metrics;
    QHash<QChar, double>& m_advances;
};

/// The cells that show as one with the cell at `row` and `column`, which is the first of them.
/// A merge never crosses from the fixed rows into the data.
QRect mergeFrom(const GridModel& model, int row, int column, const std::vector<int>& coveredUntil)
{
    QRect span(column, row, 1, 1);
    const QString& text = model.cell(row, column).text;
    if (text.isEmpty())
        return span;

    // `coveredUntil[c]` is the first row of column `c` below the earlier spans. Without this test
    // a cell could end up in two spans.
    const auto joins = [&](int r, int c) { return r >= coveredUntil[c] && model.cell(r, c).text == text; };
    while (model.rows[row].merges && span.right() + 1 < model.columnCount() && joins(row, span.right() + 1))
        span.setRight(span.right() + 1);

    const auto joinsRow = [&](int r) {
        for (int c = span.left(); c <= span.right(); ++c) {
            if (!model.columns[c].merges || !joins(r, c))
                return false;
        }
        return true;
    };
    const int end = row < model.fixedRows ? std::min(model.fixedRows, model.rowCount()) : model.rowCount();
    while (span.bottom() + 1 < end && joinsRow(span.bottom() + 1))
        span.setBottom(span.bottom() + 1);
    return span;
}

int sum(const std::vector<int>& sizes, int first, int last)
{
    return std::accumulate(sizes.begin() + first, sizes.begin() + (last + 1), 0);
}

} // namespace

GridLayout::GridLayout(const GridModel& model, const Options& options)
    : neededWidths(model.columns.size())
{
    for (const GridColumn& column : model.columns)
        designedWidths.push_back(px(column.width));
    for (const GridModel::Row& row : model.rows)
        rowHeights.push_back(px(row.height.value_or(options.usualRowHeight)));

    QFont bold = options.font;
    bold.setBold(true);
    std::array meters{TextMeter(options.font), TextMeter(bold)};
    const auto makeRoom = [&](const GridModel::Cell& cell, const QRect& span) {
        const int first = span.left();
        const int width = sum(designedWidths, first, span.right());
        const int height = sum(rowHeights, span.top(), span.bottom());
        if (cell.text.isEmpty() || width == 0 || height == 0 || model.columns[first].clips)
            return;

        TextMeter& meter = meters[cell.bold];
        int needed = meter.width(cell.text) + CellMargins;
        const bool breaks = needed > width || cell.text.contains(u'\n');
        if (options.wraps && breaks && span.top() >= model.fixedRows && !ParseNumber(cell.text)) {
            const QSize lines = meter.wrapped(cell.text, width - CellMargins);
            // Only the span's last row grows. Lines of 40 pixels in two rows of 17 add 40 + 1 - 34
            // = 7, where the 1 is the grid line.
            rowHeights[span.bottom()] += std::max(0, lines.height() + 1 - height);
            // Never less than the designed width: `widthsWithin` then finds no spare room here and
            // keeps the width for which the lines were counted.
            needed = std::max(width, lines.width() + CellMargins);
        }
        // A span over several columns does not tell which of them should grow.
        if (span.width() == 1)
            neededWidths[first] = std::max(neededWidths[first], needed);
    };

    std::vector<int> coveredUntil(model.columns.size());
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            if (row < coveredUntil[column])
                continue;
            const QRect span = mergeFrom(model, row, column, coveredUntil);
            // A span over rows 2 to 4 stores 5, so its columns are next looked at in row 5. Going
            // row by row also leaves `merges` ordered by top row, on which the header's painting
            // relies.
            std::fill_n(coveredUntil.begin() + column, span.width(), span.bottom() + 1);
            if (span.size() != QSize(1, 1))
                merges.push_back(span);
            makeRoom(model.cell(row, column), span);
        }
    }
}

std::vector<int> GridLayout::widthsWithin(int available) const
{
    std::vector<int> widths(designedWidths.size());
    std::ranges::transform(designedWidths, neededWidths, widths.begin(), std::ranges::max);

    // Columns without text at the right end may lie out of view.
    int used = static_cast<int>(widths.size());
    while (used > 0 && neededWidths[used - 1] == 0)
        --used;
    // A column with no needed width reports no spare room, so it keeps its designed width instead
    // of shrinking to nothing.
    const auto spare = [&](int column) {
        return neededWidths[column] == 0 ? 0 : widths[column] - neededWidths[column];
    };

    // Takes one pixel at a time from the column with the most spare room, the leftmost on a tie.
    // Widths 100 and 80 with needs 60 and 50 become 85 and 75 for 160 pixels. Once no column has
    // spare room, the result stays wider than `available`.
    for (int excess = sum(widths, 0, used - 1) - available; excess > 0 && used > 0; --excess) {
        int roomiest = 0;
        for (int column = 1; column < used; ++column)
            roomiest = spare(column) > spare(roomiest) ? column : roomiest;
        if (spare(roomiest) == 0)
            break;
        --widths[roomiest];
    }
    return widths;
}
