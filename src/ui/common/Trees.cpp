/*
 * Builds tree nodes from an outline resource and keeps a tree's selection in a setting between
 * uses. The caller's function makes a key and a text of each line, and is given the parent's key
 * to build on.
 */
#include "ui/common/Trees.h"

#include "text/Outline.h"

std::vector<TreeNode> readTree(const QString& path, const OutlineReading& read)
{
    std::vector<TreeNode> nodes;
    for (const OutlineLine& line : ReadOutline(path)) {
        // The parent is an index into the lines already read, which works because each line adds
        // exactly one node and parents come first. A negative index marks a root, whose parent key
        // is empty.
        const QString parentKey = line.parent < 0 ? QString() : nodes[line.parent].key;
        const auto [key, text] = read(line.fields, parentKey);
        nodes.push_back({key, text, parentKey});
    }
    return nodes;
}

std::vector<TreeNode> readTree(const QString& path)
{
    return readTree(path, [](const QStringList& fields, const QString&) {
        // With a single field, first and last are the same, so it serves as both.
        return KeyAndText{fields.first(), fields.last()};
    });
}

void rememberNode(const Tree* tree, const TextSetting& setting)
{
    if (const auto key = tree->selectedKey())
        setting.save(*key);
}

std::optional<QString> selectRememberedNode(Tree* tree, const TextSetting& setting)
{
    const QString key = setting.get();
    return tree->select(key) ? std::optional(key) : std::nullopt;
}
