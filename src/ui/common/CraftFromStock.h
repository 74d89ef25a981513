#pragma once

#include "rules/Crafting.h"

#include <QString>

#include <vector>

struct MaterialNeed {
    QString name;
    double amount = 0;
};

/// What is missing for one craft, as a cell shows it; empty when nothing is.
QString shortageText(const StockLine& line);

enum class CraftOutcome { Crafted, ShortOfMaterials, NotCrafted };

/// Checks the stored holdings, asks under `title`, and takes one craft's materials off them. A shortage and
/// any failure have been reported when it returns. A name without a row is given one.
CraftOutcome craftFromStock(const QString& title, const std::vector<MaterialNeed>& needs);
