#pragma once

#include "app/UserSettings.h"
#include "ui/controls/Tree.h"

#include <functional>

struct KeyAndText {
    QString key;
    QString text;
};
using OutlineReading = std::function<KeyAndText(const QStringList& fields, const QString& parentKey)>;

/// The nodes of a resource that `ReadOutline` reads, parents first.
std::vector<TreeNode> readTree(const QString& path, const OutlineReading& read);
/// For lines that hold a key and a text, or one field that is both.
std::vector<TreeNode> readTree(const QString& path);

/// Without a selection, the setting stays as it is.
void rememberNode(const Tree* tree, const TextSetting& setting);
/// Selects the remembered node, without a click, and returns its key; nothing when the tree lacks it.
std::optional<QString> selectRememberedNode(Tree* tree, const TextSetting& setting);
