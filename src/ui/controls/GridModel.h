#pragma once

#include "ui/controls/Look.h"

#include <QAbstractTableModel>

#include <optional>
#include <vector>

/// `General` puts numbers to the right and other text to the left.
enum class Align {
    General,
    LeftTop,
    LeftCentre,
    LeftBottom,
    CentreTop,
    Centre,
    CentreBottom,
    RightTop,
    RightCentre,
    RightBottom,
};

struct GridColumn {
    /// Written into row 0 when the grid has a fixed row.
    QString header;
    /// In twips. 0 hides the column, which keeps its cells.
    int width = 960;
    Align align = Align::General;
    Align fixedAlign = Align::CentreBottom;
    /// Equal cells above one another show as one.
    bool merges = false;
    /// Long text is cut instead of being given room, for a column whose text is shown in full elsewhere.
    bool clips = false;
};

enum class GridSort {
    /// Two numbers compare as numbers, any other pair as text.
    Generic,
    Text,
};

/// Every cell of a `Grid` at the grid's own row and column number. Windows reach it through the grid.
class GridModel : public QAbstractTableModel {
public:
    struct Cell {
        QString text;
        /// 0 leaves the grid's own colour.
        QRgb back = 0;
        QRgb fore = 0;
        bool bold = false;
        std::optional<Align> align;
    };
    struct Row {
        std::vector<Cell> cells;
        /// In twips; none means the grid's usual height.
        std::optional<int> height;
        bool merges = false;
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    bool has(int row, int column) const { return hasIndex(row, column); }
    bool isFixed(int row, int column) const { return row < fixedRows || column < fixedColumns; }
    const Cell& cell(int row, int column) const { return rows[row].cells[column]; }
    QColor backColour(int row, int column) const;
    QColor textColour(int row, int column) const;
    Qt::Alignment alignment(int row, int column) const;

    void setColumns(std::vector<GridColumn> layout);
    void append(const std::vector<QStringList>& texts);
    void remove(int first, int count);
    void sortDataRows(int firstColumn, int lastColumn, GridSort kind);

    std::vector<GridColumn> columns;
    std::vector<Row> rows;
    int fixedRows = 1;
    int fixedColumns = 0;
    QColor cellBack = Colour::White;
    QColor fixedBack = Colour::ButtonFace;
    /// Paints rows 2, 4, 6 and so on, counted from the last fixed row, unless a cell has its own colour.
    bool banded = false;
};
