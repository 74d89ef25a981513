#pragma once

#include "data/Database.h"

struct Holding {
    QString name;
    Number count;
};

/// The user's prices, tax rates and holdings on one server. Where a name has several rows, the first counts.
/// Lookups stay cheap however many one operation makes.
class PriceFile : public Database {
public:
    PriceFile(QString path, OpenMode mode, int server);

    /// Null when the name has no row or no value, or the file has no prices for this server.
    Number price(const QString& name) const;
    /// For callers that tell the cases apart: nothing without a row, and `requirePriceColumn`'s errors.
    std::optional<Number> findPrice(const QString& name) const;
    /// Throws TableNotFound or ItemNotFound when the file has no prices for this server.
    void requirePriceColumn() const;
    /// The name as its row spells it, which may differ in case; as it is given when there is no row.
    QString nameAsPriced(const QString& name) const;
    /// Adds a row that holds only the name, unless the name has one.
    void ensurePriceRow(const QString& name);
    /// Throws Overflow, before anything is written, for a price that is not finite, and for one of the
    /// `baseGoods` that start-up could not read back.
    void savePrice(const QString& name, double price);

    bool hasHoldingsTable() const;
    /// Creates `MyItem` unless it is there. Without it, every function below throws TableNotFound.
    void CreateHoldingsTable();
    /// Null when the name has no row or no value, or there is no column for this server.
    Number holding(const QString& name) const;
    /// Nothing when the name has no row.
    std::optional<Number> findHolding(const QString& name) const;
    QString nameAsHeld(const QString& name) const;
    /// Every row that holds more than 0, by name.
    std::vector<Holding> holdings() const;
    void ensureHoldingRow(const QString& name);
    /// Stores `ToInt32` of the count, so one that does not fit throws before anything is written.
    void saveHolding(const QString& name, double count);
    /// Stores all of the counts or, when one fails, none.
    void saveHoldingsTogether(const std::vector<Holding>& holdings);

private:
    QString m_priceColumn;
    QString m_holdingColumn;
};
