#pragma once

#include "rules/Shots.h"
#include "ui/common/Window.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

#include <set>

namespace calculators {

class ShotPriceFrame;

/// The frame of both shot calculators: the fifteen products with their prices and profits, and below them a
/// question about a count, which each window answers in its own way.
class ShotCalculator : public Window {
protected:
    /// What the lower half asks, and how its answer is laid out. Lengths are in twips.
    struct Question {
        QString count;
        QString prompt;
        int (*batches)(const Shot& shot, int count);
        QString crystalHeader;
        QString oreHeader;
        QString costHeader;
        /// Of the result columns. A tenth adds the expected profit.
        std::vector<int> widths;
    };

    ShotCalculator(const QString& name, int height, Question question);

    void calculateFor(int count);

private:
    void Form_Load() override;
    void SetGrid();
    void SetResultGrid();
    void LoadPrices();
    void CalcProfits();
    void cmdSave_Click();
    void cmdCalc_Click();

    /// As the window shows them now, for the product in that row of `fgrdInfo`.
    ShotPrices shownPrices(int row) const;
    bool isSalePriceKnown(int row) const;
    QStringList resultTexts(int row, int count) const;

    Question m_question;
    Grid* fgrdInfo;
    ShotPriceFrame* fraPrices;
    QLineEdit* txtMP;
    QLineEdit* txtCount;
    Grid* fgrdSS;

    bool m_pricesRead = false;
    std::set<int> m_typedRows;
};

} // namespace calculators
