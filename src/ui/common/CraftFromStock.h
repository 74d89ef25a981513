#pragma once

#include <QString>

#include <vector>

struct MaterialNeed {
    QString name;
    double amount = 0;
};

enum class CraftOutcome { Crafted, ShortOfMaterials, NotCrafted };

/// Checks the stored holdings, asks under `title`, and takes one craft's materials off them. A shortage and
/// any failure have been reported when it returns. A name without a row is given one.
CraftOutcome craftFromStock(const QString& title, const std::vector<MaterialNeed>& needs);
