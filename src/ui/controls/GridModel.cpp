/*
 * Serves the cells to Qt's views and announces the changes made to them. Fixed rows are ordinary
 * entries at the start of `rows`, so row numbers count them, and sorting has to step over them.
 * Colours and alignment are worked out at each request from the cell's own setting first, then
 * from its column or the grid. The methods that change the content keep every row they touch as
 * long as `columns`.
 */
#include "ui/controls/GridModel.h"

#include "text/Number.h"
#include "text/Strings.h"

#include <array>
#include <numeric>

namespace {

// What one cell contributes to a sort, worked out once per cell. The integer `prefix` settles most
// pairs cheaply, which works only while its order agrees with `CompareText`. `text` is a view, so
// the cell's string must outlive the key.
struct SortKey {
    quint64 prefix;
    QStringView text;
    std::optional<double> number;

    int compare(const SortKey& other) const
    {
        // Gives -1, 0 or 1: for 2 against 10 it is 0 - 1 = -1.
        if (number && other.number)
            return (*number > *other.number) - (*number < *other.number);
        if (prefix != other.prefix)
            return prefix < other.prefix ? -1 : 1;
        return CompareText(text, other.text);
    }
};

} // namespace

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    if (!has(row, column))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cell(row, column).text;
    case Qt::BackgroundRole:
        return backColour(row, column);
    case Qt::ForegroundRole:
        return textColour(row, column);
    case Qt::TextAlignmentRole:
        return alignment(row, column).toInt();
    case Qt::FontRole:
        return cell(row, column).bold ? programFont(9, true) : QVariant();
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The last fixed row names the columns: with two fixed rows that is row 1.
    const bool named = orientation == Qt::Horizontal && role == Qt::DisplayRole && fixedRows > 0;
    return named ? data(index(fixedRows - 1, section), role) : QVariant();
}

QColor GridModel::backColour(int row, int column) const
{
    // 0 means no colour of its own. Opaque black is not 0, because its alpha bits are set.
    if (const QRgb own = cell(row, column).back)
        return own;
    // With one fixed row, row 1 stays plain and row 2 is banded. The band comes before the fixed
    // colour, so a fixed column is banded along with its row.
    if (banded && (row - fixedRows) % 2 != 0)
        return Colour::Band;
    return isFixed(row, column) ? fixedBack : cellBack;
}

QColor GridModel::textColour(int row, int column) const
{
    const QRgb own = cell(row, column).fore;
    return own != 0 ? QColor(own) : Colour::Black;
}

Qt::Alignment GridModel::alignment(int row, int column) const
{
    // The names in a fixed column are data, and line up as data does.
    const GridColumn& layout = columns[column];
    Align align = cell(row, column).align.value_or(row < fixedRows ? layout.fixedAlign : layout.align);
    if (align == Align::General)
        align = ParseNumber(cell(row, column).text) ? Align::RightCentre : Align::LeftCentre;

    constexpr std::array horizontal{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    constexpr std::array vertical{Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // Relies on the order of `Align`, three vertical places for each horizontal one. `RightCentre`
    // is 8 - 1 = 7, so 7 / 3 = 2 picks the right and 7 % 3 = 1 the middle. `General` must be
    // resolved before this, as it would give -1.
    const int place = static_cast<int>(align) - static_cast<int>(Align::LeftTop);
    return horizontal[place / 3] | vertical[place % 3];
}

void GridModel::setColumns(std::vector<GridColumn> layout)
{
    beginResetModel();
    columns = std::move(layout);
    // Adds missing fixed rows but never drops a row. Cells that remain keep their text, apart from
    // row 0, which takes the headers.
    rows.resize(std::max<size_t>(rows.size(), fixedRows));
    for (Row& row : rows)
        row.cells.resize(columns.size());
    for (size_t column = 0; fixedRows > 0 && column < columns.size(); ++column)
        rows.front().cells[column].text = columns[column].header;
    endResetModel();
}

void GridModel::append(const std::vector<QStringList>& texts)
{
    if (texts.empty())
        return;
    // Qt wants the last row inclusive: three lines added to four rows are rows 4 to 6. An empty
    // list would put the last before the first, hence the early return.
    beginInsertRows({}, rowCount(), rowCount() + static_cast<int>(texts.size()) - 1);
    for (const QStringList& line : texts) {
        auto& cells = rows.emplace_back().cells;
        cells.resize(columns.size());
        // A short line leaves its remaining cells empty, and texts beyond the last column are
        // dropped.
        for (int column = 0; column < columnCount() && column < line.size(); ++column)
            cells[column].text = line[column];
    }
    endInsertRows();
}

void GridModel::remove(int first, int count)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    rows.erase(rows.begin() + first, rows.begin() + first + count);
    endRemoveRows();
}

void GridModel::sortDataRows(int firstColumn, int lastColumn, GridSort kind)
{
    // Also keeps the unsigned subtraction for `order` below from wrapping round when there are
    // fewer rows than fixed rows.
    if (rowCount() <= fixedRows)
        return;

    const size_t keysPerRow = lastColumn - firstColumn + 1;
    std::vector<SortKey> keys;
    keys.reserve(rows.size() * keysPerRow);
    // Fixed rows get keys too, so that a row's number leads straight to them: with two keys per
    // row, row 3 has keys 6 and 7.
    for (const Row& row : rows) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const QString& text = row.cells[column].text;
            keys.push_back(
                {TextOrderPrefix(text), text, kind == GridSort::Generic ? ParseNumber(text) : std::nullopt});
        }
    }
    std::vector<size_t> order(rows.size() - fixedRows);
    std::iota(order.begin(), order.end(), fixedRows);
    // Stable, so rows with equal keys keep the order they had before.
    std::ranges::stable_sort(order, [&](size_t left, size_t right) {
        for (size_t key = 0; key < keysPerRow; ++key) {
            if (const int sign = keys[left * keysPerRow + key].compare(keys[right * keysPerRow + key]))
                return sign < 0;
        }
        return false;
    });

    // Rows move only after sorting, because the keys look into their texts. The second vector
    // keeps a row from being overwritten before it has moved.
    std::vector<Row> sorted;
    for (const size_t row : order)
        sorted.push_back(std::move(rows[row]));
    std::ranges::move(sorted, rows.begin() + fixedRows);
    // Reported as changed contents and not as moved rows, so a view's current index keeps its row
    // number and does not follow its old row.
    emit dataChanged(index(fixedRows, 0), index(rowCount() - 1, columnCount() - 1));
}
