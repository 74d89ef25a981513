#pragma once

// What one guide is made of. The window that shows it is the same for all.

#include "app/UserSettings.h"
#include "ui/controls/Tree.h"

#include <QHash>

namespace guides {

/// Items of one kind, by the names of their price rows.
struct MaterialGroup {
    QString kind;
    QStringList names;
};

/// The price grid of a guide.
struct PriceList {
    /// Without it, the column of kinds is hidden.
    QString kindHeader;
    QString nameHeader;
    /// Without any, the grid is blank and there is nothing to load, save or add up.
    std::vector<MaterialGroup> groups;
    /// The resource that `readNeeds` reads; empty when no node needs anything.
    QString needsFile;
    /// In twips.
    int height = 2025;
};

struct Guide {
    QString windowName;
    QString caption;
    /// The resource that `readGuideTree` reads.
    QString treeFile;
    /// Holds the key of the node that was selected when the window last closed.
    std::optional<TextSetting> rememberedNode;
    std::optional<PriceList> prices;
    QStringList information;
};

/// What one node takes.
struct Needs {
    QString title;
    /// One cell text for each row of the price grid.
    QStringList counts;
};

std::vector<TreeNode> readGuideTree(const QString& path);

/// By node key.
QHash<QString, Needs> readNeeds(const QString& path);

} // namespace guides
