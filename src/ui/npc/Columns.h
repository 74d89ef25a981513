#pragma once

// The kinds of column that the window's lists are made of. Widths are in twips.

#include "ui/controls/Grid.h"

namespace npc {

inline GridColumn nameColumn(int width, const QString& header = "아이템")
{
    return {header, width, Align::LeftBottom};
}

inline GridColumn amountColumn(int width, const QString& header)
{
    return {header, width, Align::RightBottom};
}

/// For a row number, a level or a letter.
inline GridColumn narrowColumn(const QString& header = " ")
{
    return {header, 400, Align::CentreBottom};
}

inline GridColumn hiddenColumn()
{
    return {" ", 0, Align::LeftBottom};
}

/// Ends every list, as room for the scroll bar.
inline GridColumn marginColumn()
{
    return {.width = 250};
}

} // namespace npc
