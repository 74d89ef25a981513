#pragma once

// What NPCs sell. Every list is in stored order.

#include "data/GameFile.h"

class PriceFile;

/// A row of `Trader`: one item in one of a merchant's two sale windows.
struct MerchantOffer {
    QString item;
    QString npc;
    Number window;
    /// In percent, on top of the castle's tax.
    Number surcharge;
    QString domain;
    QString village;
    QString job;
};

std::vector<MerchantOffer> merchantOffersOf(const GameFile& game, const QString& item);
std::vector<MerchantOffer> merchantOffersBy(const GameFile& game, const QString& npc, int window);

/// The tax in percent of a castle such as "기란성". Null when it has none or it cannot be read.
Number castleTax(const PriceFile& prices, const QString& castle);

enum SevenSignsSeller { SevenSignsPriests = 1, MammonMerchant };

/// A row of `SSQ`: one item that is sold for ancient adena.
struct SevenSignsOffer {
    QString item;
    /// A `SevenSignsSeller`, in sound data.
    Number seller;
    Number ancientAdena;
    Number blankScrolls;
    /// Adena for each percent of castle tax.
    Number feeRate;
};

std::vector<SevenSignsOffer> sevenSignsOffersOf(const GameFile& game, const QString& item);
std::vector<SevenSignsOffer> sevenSignsOffersBy(const GameFile& game, SevenSignsSeller seller);
