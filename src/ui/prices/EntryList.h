#pragma once

#include "data/PriceFile.h"
#include "ui/controls/Controls.h"
#include "ui/controls/Grid.h"

namespace prices {

/// What a window keeps for each name.
enum class Ledger {
    /// Beside the store price the user types the market price, which a save stores.
    Prices,
    /// Beside the held count the user types an addition, which a save adds to the stored count.
    Holdings,
};

/// A list of the price or the holdings window. A row may start with some descriptions, and goes on with a
/// name, a figure to read, an entry to type and a narrow spacer.
class EntryList : public Grid {
public:
    struct Design {
        Ledger ledger = Ledger::Prices;
        /// Those in front of the name.
        std::vector<GridColumn> descriptions;
        const char* nameHeader = "";
        int nameWidth = 0;
        int figureWidth = 0;
        int entryWidth = 0;
        /// Those behind the spacer.
        std::vector<GridColumn> trailing;
    };
    struct Entry {
        QStringList descriptions;
        QString name;
        Number storePrice;
    };
    /// Of holdings. A price save always writes every row.
    enum Writes { ChangedRows, EveryRow };

    using Grid::Grid;

    void setUp(const Design& design, const QString& editorName);

    int nameColumn() const { return m_nameColumn; }
    int entryColumn() const { return m_nameColumn + 2; }
    /// Empty for a filler row.
    QString nameAt(int row) const { return text(row, m_nameColumn).trimmed(); }
    double figureAt(int row) const;
    /// Also in every other row of that name, whose old price a save would store over this one.
    void setPrice(int row, const QString& price);

    /// Lists the entries with what is stored for them; part of the caller's operation. When that cannot be
    /// read it throws and the list stays as it is, since a save would store a price that was left empty as 0.
    void fill(const std::vector<Entry>& entries, QProgressBar* bar);
    /// Refuses without a server and reports what stops it. True when there were rows and all are stored.
    bool save(QProgressBar* bar = nullptr, Writes writes = ChangedRows);

private:
    int figureColumn() const { return m_nameColumn + 1; }
    void saveRow(PriceFile& prices, int row, Writes writes);

    Ledger m_ledger = Ledger::Prices;
    int m_nameColumn = 0;
};

/// An amount as the lists show it: a lone blank for 0, and nothing for Null or without a row.
QString cellText(std::optional<Number> amount);

/// Runs `list` when the option is chosen. While `failed` says so, a further click on it tries again.
void onChoice(OptionButton* option, const std::function<void()>& list, const bool& failed);

} // namespace prices
