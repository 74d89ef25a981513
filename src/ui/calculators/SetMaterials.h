#pragma once

#include "ui/controls/Controls.h"

#include <set>

class Grid;
class PriceFile;

namespace calculators {

class SetSheet;

/// The lower half of the set calculator: the materials of the sheet's ticked parts with their prices and
/// holdings, what they come to, and the buttons that save and craft.
class SetMaterials {
public:
    SetMaterials(QWidget* window, const SetSheet& sheet);
    Q_DISABLE_COPY_MOVE(SetMaterials)

    void initGrid();
    /// Puts the button bar's lower edge there, in pixels, and gives the list the room above it.
    void reachDownTo(int bottom);
    /// Lists the materials anew, so edits that were not saved are lost.
    void redraw();

private:
    void addButtonBar(QWidget* window);
    void readStoredFigures();
    void readFigure(const PriceFile& prices, int row, int column);
    double figureToSave(const PriceFile& prices, int row, int column);
    QString nameAt(int row) const;
    double amountAt(int row, int column) const;

    void cmdMyItem_Click();
    void showCrystalValue();
    void cmdSave_Click();
    void cmdSaveM_Click();
    void cmdMake_Click();

    const SetSheet& m_sheet;
    Label* lblCrystal;
    Grid* fgrdMyItem;
    Panel* lblStatus = nullptr;
    QPushButton* cmdMake = nullptr;
    Label* lblPrice = nullptr;
    Label* lblMyItem = nullptr;
    Label* lblTotal = nullptr;

    /// The price and holding cells, as row and column, whose lookup succeeded.
    std::set<std::pair<int, int>> m_readCells;
};

} // namespace calculators
