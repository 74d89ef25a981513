#pragma once

#include "text/Number.h"

#include <QHash>

class PriceFile;

namespace dualsword {

/// The castle taxes and the prices of the smiths' materials, as one opening of the calculator knows them.
class SmithPrices {
public:
    /// Reports nothing: a value that cannot be read stays unknown.
    void load();

    /// Null when it is unknown.
    Number tax(const QString& castle) const { return vCastles.value(castle); }
    /// 0 when it is unknown.
    double price(const QString& material) const;

    /// Stores the price and, once it is committed, uses it; a crystal's goes to the whole program. One that
    /// could not be kept throws before anything is written.
    void save(PriceFile& prices, const QString& material, double price);

private:
    QHash<QString, Number> vCastles;
    qint64 iStampPrice = 0;
    qint64 iStonePrice = 0;
    double fAncientAdena = 0;
};

} // namespace dualsword
