#pragma once

#include "ui/controls/GridModel.h"

#include <QRect>

/// What follows from a grid's cells: its merges, and widths and heights that leave no text cut off.
struct GridLayout {
    /// Pixels between a cell's text and each of its side edges.
    static constexpr int Padding = 2;
    static constexpr int WrapFlags = Qt::TextWordWrap;

    struct Options {
        QFont font;
        /// In twips.
        int usualRowHeight = 0;
        bool wraps = false;
    };

    GridLayout() = default;
    GridLayout(const GridModel& model, const Options& options);

    /// The designed widths, widened where text needs it. Columns with room to spare make up for that as far
    /// as is needed to stay within `available` pixels.
    std::vector<int> widthsWithin(int available) const;

    /// Each as the columns (x) and rows (y) that it covers.
    std::vector<QRect> merges;
    /// In pixels, as are the widths.
    std::vector<int> rowHeights;
    std::vector<int> designedWidths;
    /// 0 for a column without text.
    std::vector<int> neededWidths;
};
