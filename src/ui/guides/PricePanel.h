#pragma once

#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"
#include "ui/guides/Guide.h"

namespace guides {

/// A guide's price grid with its title, buttons and total. The controls lie directly in the window, which
/// owns them and this.
class PricePanel : public QObject {
public:
    static constexpr int Width = 7095;

    PricePanel(QWidget* window, int left, PriceList list);

    void SetGrid();
    /// Reads this server's prices, giving each item a price row if it has none.
    void loadPrices();
    /// Shows the node's title and counts and adds up. A node that has none leaves those of the node before.
    void showNeedsOf(const QString& key);

private:
    void cmdCalc_Click();
    void cmdRecipe_Click();
    QString nameAt(int row) const;
    bool isPriceKnown(int row) const;

    const PriceList m_list;
    QHash<QString, Needs> m_needs;
    int m_lastLoadedRow = 0;
    Grid* fgrdPrice;
    Label* lblTitle;
    QLineEdit* txtTotal;
};

} // namespace guides
