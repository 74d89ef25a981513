#pragma once

#include "text/Number.h"
#include "ui/common/Window.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

namespace calculators {

/// Prices and totals the fixed materials of one quest. What the user types over them is never saved.
class QuestCalculator : public Window {
protected:
    struct Material {
        /// The part of the quest that asks for it.
        QString heading;
        QString name;
        int amount;
        Number presetPrice;
    };
    /// Lengths are in twips.
    struct Quest {
        QString caption;
        QString panelCaption;
        int level;
        QSize windowSize;
        QSize gridSize;
        /// The header of the headings' column, and its width; 0 hides it.
        QString headingHeader = " ";
        int headingWidth = 0;
        int nameWidth;
        std::vector<Material> materials;
    };

    QuestCalculator(const QString& name, Quest quest);

private:
    void Form_Load() override;
    void SetGrid();
    void LoadPrices();
    void cmdCalc_Click();
    /// Rewrites a cell as a whole amount. An endless number stays as typed, for the total to refuse.
    void roundCell(int row, int column);

    Quest m_quest;
    Grid* fgrd;
    QLineEdit* txtTotal;
};

} // namespace calculators
